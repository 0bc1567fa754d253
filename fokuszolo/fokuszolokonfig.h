#pragma once

#include <filesystem>

#include "viruraro_core/tprogramkonfig.h"

namespace fokuszolo {

// Fokuszolo on the shared core: 2 settings rows in "CfgDefault.set", the "Információ" and
// "Rajzolás" menus with the view commands, and the image's pop-up menu. The settings dialog starts
// in programMappa and takes its default file from there. The window keeps a reference: hold the
// result for its lifetime.
viruraro::TProgramKonfig FokuszoloKonfig(std::filesystem::path programMappa = {});

// Main-menu items whose enabling follows the window size and the view history.
inline constexpr const char* MenuNagyitas = "mp4_1";
inline constexpr const char* MenuKezdokep = "mp4_2";
inline constexpr const char* MenuVissza = "mp4_3";
inline constexpr const char* MenuElore = "mp4_4";
inline constexpr const char* MenuMozgatas = "mp4_5";

}  // namespace fokuszolo
