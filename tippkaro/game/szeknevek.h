#pragma once

#include <string>
#include <string_view>

namespace tippkaro {

inline constexpr std::string_view SzabadSzekNev = "(Szabad)";
inline constexpr std::string_view BelepoSzekNev = "?";
inline constexpr std::string_view GepNevUtotag = " (Gép)";

// "Aladár", "Ági", "Zénó", "Szilvi", "Géza" for seats 1-5.
std::string_view GepNev(int szek);
// The name of a computer seat: its computer name followed by " (Gép)".
std::string GepiSzekNev(int szek);

}  // namespace tippkaro
