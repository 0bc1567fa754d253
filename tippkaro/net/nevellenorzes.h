#pragma once

#include <string_view>

namespace tippkaro {

// The name field of the settings dialog takes this many characters (Windows-1250 bytes on the wire).
inline constexpr int MaxNevHossz = 20;

// Whether a login name (its raw Windows-1250 bytes) can stand for a player. Refused: an empty or
// over-long name, a control byte, and a name beginning " *", which would make the player's chat
// lines look like the system's own.
bool NevMegengedett(std::string_view nyersNev);

}  // namespace tippkaro
