/*
 * Moves the game state and the table view forward together, one step of a deal at a time. A trick
 * needs LapotTesz for each card, then UtesBeszamit, then UtesElvisz: the second reads the trick
 * that the third empties, and the third shows the count that the second raised. LeosztasPontoz
 * scores the deal from those counts.
 */
#include "tippkaro/table/asztalmenet.h"

#include <array>
#include <string>

namespace tippkaro {

void LeosztasMutat(const TPeldanyAllapot& p, TAsztalNezet& nezet,
                   const std::function<bool(int szek)>& lathato) {
    const auto& sz = p.Szamlalok;
    nezet.OsztoJel(sz.OsztoSzek);
    nezet.PakliMutat(true);
    for (int hely = 1; hely <= p.LeosztottLapok(); ++hely) {
        int szek = sz.KezdoSzek;
        // The round ends when the order comes back to the leader, so KezdoSzek must be a seat that
        // KovetkezoSzek returns to, or the loop would not end.
        do {
            nezet.LapLeoszt(szek, hely, lathato(szek) ? p.Jatekosok[szek].Lapok.Lap(hely).Kod() : "??");
            szek = p.Jatekosok.KovetkezoSzek(szek);
        } while (szek != sz.KezdoSzek);
    }
    nezet.AduLeoszt(p.Adu.Kod());
}

void TippMutat(TPeldanyAllapot& p, TAsztalNezet& nezet, int szek) {
    nezet.PontCella(szek, TPontOszlop::Vallalt, std::to_string(p.Jatekosok[szek].Vallalt));
    nezet.PontCella(szek, TPontOszlop::Teljesitett, "0");
    p.Szamlalok.SoronLevo = p.Jatekosok.KovetkezoSzek(szek);
}

void LapotTesz(TPeldanyAllapot& p, TAsztalNezet& nezet, int szek, int hely, std::string_view kod) {
    nezet.LapDob(szek, hely, kod);
    p.Talon.Hozzaad(kod, szek);
    p.Jatekosok[szek].Lapok.Kivesz(hely);
}

// The result refers to the player inside p, not to a copy.
TJatekos& UtesBeszamit(TPeldanyAllapot& p, int nyertes) {
    for (int i = 1; i <= p.Talon.Darab(); ++i) p.Memoria.Hozzaad(p.Talon.Lap(i).Kod());
    TJatekos& jatekos = p.Jatekosok[nyertes];
    ++jatekos.Teljesitett;
    return jatekos;
}

void UtesElvisz(TPeldanyAllapot& p, TAsztalNezet& nezet, int nyertes) {
    nezet.TalonUrit(nyertes);
    p.Talon.Urit();
    nezet.UtesSzam(nyertes, p.Jatekosok[nyertes].Teljesitett);
    p.Szamlalok.KezdoSzek = p.Szamlalok.SoronLevo = nyertes;
}

void LeosztasPontoz(TPeldanyAllapot& p, TAsztalNezet& nezet,
                    const std::function<void(const TJatekos& jatekos, int pont)>& pontok) {
    p.Memoria.Urit();
    TLeosztasEredmeny sor{p.Szamlalok.LeosztasSzam, p.LeosztottLapok(), p.Szamlalok.OsztoSzek, {}};
    for (int szek = 1; szek <= TJatekosok::Meret; ++szek) {
        TJatekos& jatekos = p.Jatekosok[szek];
        // An empty seat keeps its initial entry in sor.
        if (!jatekos.NemUres()) continue;
        const int pont = p.Szabalyok.LeosztasPont(jatekos.Vallalt, jatekos.Teljesitett);
        // Added before pontok runs, so the callback sees the new total: 12 and a pont of 5 give
        // 17.
        jatekos.OsszPont += pont;
        if (pontok) pontok(jatekos, pont);
        nezet.PontCella(szek, TPontOszlop::OsszPont, std::to_string(jatekos.OsszPont));
        sor.Szekek[szek - 1] =
            TSzekPontja{jatekos.Nev, jatekos.Vallalt, jatekos.Teljesitett, pont, jatekos.OsszPont};
    }
    nezet.PontozolapSor(sor);
}

std::vector<THelyezes> JatekEredmeny(const TPeldanyAllapot& p) {
    std::array<int, 5> pontok{};
    // Seats count from 1, the array from 0; empty seats are passed on too.
    for (int szek = 1; szek <= TJatekosok::Meret; ++szek) pontok[szek - 1] = p.Jatekosok[szek].OsszPont;
    return Vegeredmeny(p.Jatekosok.Ulesrend(), pontok);
}

}  // namespace tippkaro
