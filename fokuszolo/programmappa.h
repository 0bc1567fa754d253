#pragma once

#include <filesystem>
#include <functional>

#include "platform/beallitasmappa.h"

namespace fokuszolo {

// Where the program keeps its own files: the program file's folder when it is fit for settings
// (platform::beallitasMappaAlkalmas), otherwise the per-user configuration folder (created when
// missing). Never a shared folder.
std::filesystem::path ProgramMappa(
    const std::filesystem::path& programFajlMappa, const std::filesystem::path& felhasznaloMappa,
    const std::function<bool(const std::filesystem::path&)>& irhato = platform::beallitasMappaAlkalmas);

}  // namespace fokuszolo
