/*
 * Names the computer seats; outside seats 1-5 GepNev is empty, so GepiSzekNev gives the suffix
 * alone.
 */
#include "tippkaro/game/szeknevek.h"

#include <array>

namespace tippkaro {

std::string_view GepNev(int szek) {
    static constexpr std::array<std::string_view, 5> nevek{"Aladár", "Ági", "Zénó", "Szilvi", "Géza"};
    return (szek >= 1 && szek <= 5) ? nevek[szek - 1] : std::string_view{};
}

std::string GepiSzekNev(int szek) {
    return std::string(GepNev(szek)) + std::string(GepNevUtotag);
}

}  // namespace tippkaro
