/*
 * Chooses between two folders by testing the first for writing, with file system errors taken as
 * codes instead of exceptions.
 */
#include "fokuszolo/programmappa.h"

#include <unistd.h>

namespace fokuszolo {

bool MappaIrhato(const std::filesystem::path& mappa) {
    std::error_code hiba;
    return std::filesystem::is_directory(mappa, hiba) && ::access(mappa.c_str(), W_OK) == 0;
}

std::filesystem::path ProgramMappa(const std::filesystem::path& programFajlMappa,
                                   const std::filesystem::path& felhasznaloMappa,
                                   const std::function<bool(const std::filesystem::path&)>& irhato) {
    // An empty first folder goes straight to the fallback, without asking irhato.
    if (!programFajlMappa.empty() && irhato(programFajlMappa)) return programFajlMappa;
    std::error_code hiba;
    std::filesystem::create_directories(felhasznaloMappa, hiba);
    return felhasznaloMappa;
}

}  // namespace fokuszolo
