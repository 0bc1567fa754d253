/*
 * Writes freshly dealt hands into one message field and cuts such a field back into hands. Both
 * directions walk the seats upwards, skip the empty ones and use two characters a card without
 * separators, so both ends must agree on the seating and the card count.
 */
#include "tippkaro/net/leosztasmezo.h"

#include "tippkaro/game/tlap.h"

namespace tippkaro {

bool LapKodErvenyes(std::string_view kod, bool rejtettIs) {
    if (kod.size() != 2) return false;
    if (kod == "??") return rejtettIs;
    return ErtekJelek.find(kod[0]) != std::string_view::npos &&
           SzinJelek.find(kod[1]) != std::string_view::npos;
}

std::string LeosztasKezek(const TJatekosok& szekek, int cimzett, int lapok, bool nyiltLapok) {
    const bool nyilt = lapok == 1 && nyiltLapok;
    std::string mezo;
    for (int szek = 1; szek <= TJatekosok::Meret; ++szek) {
        if (!szekek[szek].NemUres()) continue;
        // For cimzett 2, nyilt false shows seat 2 alone and nyilt true shows every seat but 2.
        if ((szek == cimzett) != nyilt) {
            mezo += szekek[szek].Lapok.Szoveg();
        } else {
            mezo.append(2 * static_cast<std::size_t>(lapok), '?');
        }
    }
    return mezo;
}

std::optional<TLeosztottKezek> LeosztasKezekBontasa(std::string_view mezo, const TUlesrend& ulesrend,
                                                    int lapok) {
    // Three players with 4 cards need exactly 24 characters; this keeps each substr below in
    // range.
    if (lapok < 1 || mezo.size() != 2 * static_cast<std::size_t>(lapok * JatekosokSzama(ulesrend))) {
        return std::nullopt;
    }
    TLeosztottKezek kezek;
    std::size_t hely = 0;
    for (int szek = 1; szek <= 5; ++szek) {
        if (!ulesrend[szek - 1]) continue;
        for (int i = 0; i < lapok; ++i, hely += 2) {
            const std::string_view kod = mezo.substr(hely, 2);
            if (!LapKodErvenyes(kod, true)) return std::nullopt;
            kezek[szek - 1].emplace_back(kod);
        }
    }
    return kezek;
}

}  // namespace tippkaro
