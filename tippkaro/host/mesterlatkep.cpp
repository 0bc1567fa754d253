/*
 * Builds the view of the game that one seat may know: its own hand, the trick, the memory, the
 * trump, the rules and the players' bids and tricks. Bids are filtered by the bidding order, and
 * an open one-card deal swaps which cards are visible.
 */
#include "tippkaro/host/mesterlatkep.h"

namespace tippkaro {

TMesterLatkep MesterLatkep(const TPeldanyAllapot& p, int szek, bool licit) {
    const TJatekSzamlalok& sz = p.Szamlalok;
    TMesterLatkep l;
    l.Szek = szek;
    l.Ulesrend = p.Jatekosok.Ulesrend();
    l.Kez = p.Jatekosok[szek].Lapok;
    l.Adu = p.Adu;
    l.Szabalyok = p.Szabalyok;
    l.Lapok = p.LeosztottLapok();
    l.OsztoSzek = sz.OsztoSzek;
    l.KezdoSzek = sz.KezdoSzek;
    l.Memoria = p.Memoria;
    l.Talon = p.Talon;
    for (int s = 1; s <= TJatekosok::Meret; ++s) {
        if (!p.Jatekosok[s].NemUres()) continue;
        l.Teljesitett[s - 1] = p.Jatekosok[s].Teljesitett;
        if (!licit) l.Vallalt[s - 1] = p.Jatekosok[s].Vallalt;
    }
    if (licit) {
        // Starting at seat 4 with szek 2 and all seats taken, this copies the bids of 4, 5 and 1.
        // The seats from szek on have not bid yet and keep the view's initial value.
        for (int s = sz.KezdoSzek; s != szek && s != 0; s = p.Jatekosok.KovetkezoSzek(s)) {
            l.Vallalt[s - 1] = p.Jatekosok[s].Vallalt;
        }
    }
    if (l.Lapok == 1 && l.Szabalyok.NyiltLapok) {
        // The own card is hidden from its holder, the others' cards are on show.
        if (!l.Kez.Lap(1).Ures()) {
            l.Kez.Urit();
            l.Kez.Hozzaad("??");
        }
        for (int s = 1; s <= TJatekosok::Meret; ++s) {
            if (s != szek && p.Jatekosok[s].NemUres()) l.MasokLapjai[s - 1] = p.Jatekosok[s].Lapok.Lap(1);
        }
    }
    return l;
}

}  // namespace tippkaro
