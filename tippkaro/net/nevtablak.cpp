/*
 * Fills the table view from the seat list when a game starts, clearing the score sheet before any
 * cell is written.
 */
#include "tippkaro/net/nevtablak.h"

namespace tippkaro {

void NevTablakMutat(const TPeldanyAllapot& p, TAsztalNezet& nezet) {
    nezet.PontozolapUrit();
    for (int szek = 1; szek <= TJatekosok::Meret; ++szek) {
        const TJatekos& jatekos = p.Jatekosok[szek];
        // Empty seats keep the cleared row.
        if (!jatekos.NemUres()) continue;
        nezet.NevTabla(szek, jatekos.Nev, szek == p.SajatSzek);
        nezet.PontCella(szek, TPontOszlop::Nev, jatekos.Nev);
        nezet.PontCella(szek, TPontOszlop::OsszPont, "0");
    }
}

}  // namespace tippkaro
