/*
 * Fills a seat's name and ready flag from its type and derives the seating, the first seat of a
 * type and the dealer's forbidden bid from the five seats. Nothing derived is stored, so a change
 * of type shows at the next call.
 */
#include "tippkaro/game/tjatekosok.h"

#include "tippkaro/game/szeknevek.h"
#include "tippkaro/game/tiltotttipp.h"

namespace tippkaro {

TUlesrend TJatekosok::Ulesrend() const {
    TUlesrend ulesrend{};
    for (int szek = 1; szek <= Meret; ++szek) ulesrend[szek - 1] = (*this)[szek].NemUres();
    return ulesrend;
}

int TJatekosok::ElsoSzekTipussal(int tipus) const {
    for (int szek = 1; szek <= Meret; ++szek) {
        if ((*this)[szek].Tipus == tipus) return szek;
    }
    return 0;
}

void TJatekosok::TipusBeallit(int szek, int tipus, std::string_view sajatNev) {
    TJatekos& jatekos = (*this)[szek];
    jatekos.Tipus = tipus;
    switch (tipus) {
        case SzekTipus::Helyi:
            jatekos.Nev = sajatNev;
            jatekos.Kesz = true;
            break;
        case SzekTipus::Halozati:
            jatekos.Nev = SzabadSzekNev;
            jatekos.Kesz = false;
            break;
        case SzekTipus::GepiKezdo:
        case SzekTipus::GepiProfi:
            jatekos.Nev = GepiSzekNev(szek);
            jatekos.Kesz = true;
            break;
        // Ures and unknown types alike end up nameless and not ready.
        default:
            jatekos.Nev.clear();
            jatekos.Kesz = false;
            break;
    }
}

int TJatekosok::TiltottTipp(int osztoSzek, int lapok) const {
    int masok = 0;
    for (int szek = 1; szek <= Meret; ++szek) {
        // With 5 cards and other bids of 1, 0 and 2 the dealer may not bid 2; with a sum of 7 the
        // result is -2, which forbids nothing.
        if (szek != osztoSzek && (*this)[szek].NemUres()) masok += (*this)[szek].Vallalt;
    }
    return tippkaro::TiltottTipp(lapok, masok);
}

}  // namespace tippkaro
