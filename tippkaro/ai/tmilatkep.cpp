/*
 * Builds the view of one seat from the whole game state, so that the computer's decisions can work
 * without the other hands. Talon, Memoria and Szabalyok are reference members, so the view must
 * not outlive the state it was made from.
 */
#include "tippkaro/ai/tmilatkep.h"

namespace tippkaro {

TMILatkep MILatkep(const TJatekAllapot& peldany, int szek) {
    const TJatekos& jatekos = peldany.Jatekosok[szek];
    const TJatekSzamlalok& szamlalok = peldany.Szamlalok;
    TMILatkep latkep{.Kez = jatekos.Lapok,
                     .Vallalt = jatekos.Vallalt,
                     .Teljesitett = jatekos.Teljesitett,
                     .Adu = peldany.Adu,
                     .Talon = peldany.Talon,
                     .Memoria = peldany.Memoria,
                     .Szabalyok = peldany.Szabalyok,
                     .Lapok = peldany.LeosztottLapok(),
                     .JatekosSzam = peldany.Jatekosok.JatekosSzam(),
                     .KorSzam = szamlalok.KorSzam,
                     .Kezdo = szek == szamlalok.KezdoSzek,
                     .PakliMaradek = peldany.Pakli.Maradek(),
                     .MasokLapjai = {},
                     .MasokLapjaiSzama = 0,
                     .KezdoLapja = {}};
    if (latkep.NyiltEgylapos()) {
        if (!latkep.Kez.Lap(1).Ures()) {
            latkep.Kez.Urit();
            latkep.Kez.Hozzaad("??");
        }
        for (int masik = 1; masik <= TJatekosok::Meret; ++masik) {
            const TJatekos& mas = peldany.Jatekosok[masik];
            if (masik == szek || !mas.NemUres() || mas.Lapok.Lap(1).Ures()) continue;
            latkep.MasokLapjai[latkep.MasokLapjaiSzama++] = mas.Lapok.Lap(1);
            // Stays an empty card when szek leads itself or the leader's slot 1 is already empty.
            if (masik == szamlalok.KezdoSzek) latkep.KezdoLapja = mas.Lapok.Lap(1);
        }
    }
    return latkep;
}

}  // namespace tippkaro
