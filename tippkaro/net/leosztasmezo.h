#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tippkaro/game/tjatekosok.h"
#include "tippkaro/game/ulesrend.h"

namespace tippkaro {

// A real card code, or "??" when rejtettIs is set.
bool LapKodErvenyes(std::string_view kod, bool rejtettIs);

// Field 1 of LEOSZTAS for the receiver seat: the freshly dealt hands of the non-empty seats in
// seat order. In a one-card deal with open cards the receiver's own card is "??" and the others
// are shown; otherwise only the receiver's hand is shown and every other card is "??".
std::string LeosztasKezek(const TJatekosok& szekek, int cimzett, int lapok, bool nyiltLapok);

// The hands of seats 1-5 (empty for empty seats) cut from field 1 by the receiver's own count
// of cards; nullopt when the length does not fit or a code is neither a card nor "??".
using TLeosztottKezek = std::array<std::vector<std::string>, 5>;
std::optional<TLeosztottKezek> LeosztasKezekBontasa(std::string_view mezo, const TUlesrend& ulesrend,
                                                    int lapok);

}  // namespace tippkaro
