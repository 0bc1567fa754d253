#pragma once

#include <filesystem>
#include <functional>

namespace fokuszolo {

bool MappaIrhato(const std::filesystem::path& mappa);

// Where the program keeps its own files: the program file's folder when it can be written,
// otherwise the per-user configuration folder (created when missing). Never a shared temp folder.
std::filesystem::path ProgramMappa(
    const std::filesystem::path& programFajlMappa, const std::filesystem::path& felhasznaloMappa,
    const std::function<bool(const std::filesystem::path&)>& irhato = MappaIrhato);

}  // namespace fokuszolo
