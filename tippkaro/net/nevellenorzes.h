#pragma once

#include <string_view>

namespace tippkaro {

// Whether a login name (its raw Windows-1250 bytes) can stand for a player. Refused: an empty name,
// one longer than the settings dialog's name field takes (kMaxNevHossz characters, one byte each
// on the wire), a control byte, and a name beginning " *", which would make the player's chat
// lines look like the system's own.
bool NevMegengedett(std::string_view nyersNev);

}  // namespace tippkaro
