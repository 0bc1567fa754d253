/*
 * Chooses the settings folder; an empty program folder goes straight to the per-user one without
 * calling the check.
 */
#include "fokuszolo/programmappa.h"

namespace fokuszolo {

std::filesystem::path ProgramMappa(const std::filesystem::path& programFajlMappa,
                                   const std::filesystem::path& felhasznaloMappa,
                                   const std::function<bool(const std::filesystem::path&)>& irhato) {
    if (!programFajlMappa.empty() && irhato(programFajlMappa)) return programFajlMappa;
    std::error_code hiba;
    // With an error code the call does not throw.
    std::filesystem::create_directories(felhasznaloMappa, hiba);
    return felhasznaloMappa;
}

}  // namespace fokuszolo
