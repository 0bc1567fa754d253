#pragma once

#include <filesystem>

namespace platform {

// Whether a program may keep its settings in `mappa` (its own folder, typically): a folder it can
// really create files in, and which every user cannot write (sticky or not), since there another
// user could plant a link or a file of their own in place of the settings.
bool beallitasMappaAlkalmas(const std::filesystem::path& mappa);

}  // namespace platform
