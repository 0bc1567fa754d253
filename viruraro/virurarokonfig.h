#pragma once

#include "viruraro_core/tprogramkonfig.h"

namespace viruraro {

// Viruraro on the shared core: 12 settings rows in "CfgDefault" (the settings dialog shows the
// whole file name and works in the working folder), the "Információ" and
// "Rajzolás" menus and the image's pop-up menu.
const TProgramKonfig& ViruraroKonfig();

}  // namespace viruraro
