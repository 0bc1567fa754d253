/*
 * Plays a recorded game over again with its own hands, tricks and totals, and returns the faults
 * found, or an empty list. For each deal it goes through the cards, the bids, the tricks and the
 * score lines, with one running index per recorded list, so a missing or extra entry also shifts
 * what is compared after it. The host's state supplies only the seats, names and rules, and the
 * totals to compare at the end. The game must be over and recorded from its first deal, with no
 * Torol in between.
 */
#pragma once

#include <array>
#include <set>
#include <string>
#include <vector>

#include "tippkaro/game/leosztastabla.h"
#include "tippkaro/game/szabalyoslap.h"
#include "tippkaro/host/tests/jatekmotor.h"

namespace tippkaro::teszt {

inline std::string S(int szam) {
    return std::to_string(szam);
}

// Replays a finished game from what the table showed and checks it against the rules: dealers,
// deal order, bidding order and the forbidden bid, order of play, trick winners, the chat lines
// and the totals. Needs every card dealt face up.
inline std::vector<std::string> JatekEllenorzes(const JatekMotor& m) {
    std::vector<std::string> hibak;
    const FelvevoNezet& n = m.nezet;
    const auto& jatekosok = m.p.Jatekosok;
    const int hossz = m.p.Szabalyok.JatekHossz;
    const int leosztasok = LeosztasokSzama(hossz);
    const int jatekosSzam = jatekosok.JatekosSzam();
    auto hiba = [&](int leosztas, const std::string& mi) {
        hibak.push_back("deal " + S(leosztas) + ": " + mi);
    };
    // The loop reads osztok and aduk by deal number, so both need exactly one entry per deal
    // before it starts.
    if (static_cast<int>(n.osztok.size()) != leosztasok || static_cast<int>(n.aduk.size()) != leosztasok) {
        return {"deals shown: " + S(static_cast<int>(n.osztok.size()))};
    }
    std::size_t lapIdx = 0, tippIdx = 0, dobasIdx = 0, nyertesIdx = 0, chatIdx = 0;
    std::array<int, 5> osszPont{};
    int oszto = ElsoSzek(jatekosok.Ulesrend());
    for (int d = 1; d <= leosztasok; ++d) {
        const int k = LeosztottLapok(hossz, d);
        if (n.osztok[d - 1] != oszto) hiba(d, "dealer " + S(n.osztok[d - 1]) + " instead of " + S(oszto));
        // The seat after the dealer gets the first card, bids first and leads the first trick.
        const int kezdo = m.Kovetkezo(oszto);

        std::array<THand, 5> kezek;
        // The trump card goes in first, so a hand that holds it too is noticed: three seats with
        // five cards must give 3 * 5 + 1 = 16 different codes.
        std::set<std::string> kartyak{n.aduk[d - 1]};
        for (int hely = 1; hely <= k; ++hely) {
            int szek = kezdo;
            do {
                // A list that ends early stops the replay, as reading on would run past its end.
                // The faults found so far are still returned.
                if (lapIdx >= n.leosztott.size()) return hibak.push_back("deal cut short"), hibak;
                const auto& lap = n.leosztott[lapIdx++];
                if (lap.szek != szek || lap.hely != hely) hiba(d, "deal order");
                kezek[szek - 1].Hozzaad(lap.kod);
                kartyak.insert(lap.kod);
                szek = m.Kovetkezo(szek);
            } while (szek != kezdo);
        }
        if (static_cast<int>(kartyak.size()) != k * jatekosSzam + 1) hiba(d, "a card dealt twice");
        const TLap adu(n.aduk[d - 1]);

        std::array<int, 5> vallalt{};
        int tippOssz = 0, szek = kezdo;
        do {
            if (tippIdx >= n.tippek.size()) return hibak.push_back("bids cut short"), hibak;
            const auto [tSzek, tipp] = n.tippek[tippIdx++];
            if (tSzek != szek) hiba(d, "seat " + S(tSzek) + " bid in the turn of " + S(szek));
            if (tipp < 0 || tipp > k) hiba(d, "bid out of range");
            vallalt[tSzek - 1] = tipp;
            tippOssz += tipp;
            szek = m.Kovetkezo(szek);
        } while (szek != kezdo);
        // The bids may not add up to the number of tricks. With three cards and earlier bids of 1
        // and 0, the dealer may not say 2.
        if (tippOssz == k) hiba(d, "the dealer bid the forbidden bid");

        std::array<int, 5> teljesitett{};
        int vezeto = kezdo;
        for (int kor = 1; kor <= k; ++kor) {
            TTalon talon;
            szek = vezeto;
            do {
                if (dobasIdx >= n.dobasok.size()) return hibak.push_back("play cut short"), hibak;
                const auto& dobas = n.dobasok[dobasIdx++];
                if (dobas.szek != szek)
                    hiba(d, "seat " + S(dobas.szek) + " played in the turn of " + S(szek));
                THand& kez = kezek[dobas.szek - 1];
                if (kez.Lap(dobas.hely).Kod() != dobas.kod) hiba(d, "played a card it does not hold");
                // The card that opens a trick is free. Later ones are checked against the suit
                // led, and before Kivesz, while the card is still in the hand.
                if (talon.Darab() > 0 && !SzabalyosLap(kez, dobas.hely, talon.Lap(1).Szin(), adu.Szin(),
                                                       m.p.Szabalyok.AdutRakniKotelezo)) {
                    hiba(d, "seat " + S(dobas.szek) + " played a forbidden card");
                }
                kez.Kivesz(dobas.hely);
                talon.Hozzaad(dobas.kod, dobas.szek);
                szek = m.Kovetkezo(szek);
            } while (szek != vezeto);
            const int nyertes = talon.Nyertes(adu);
            // The index moves only when an entry is there, so a missing one is reported without
            // reading past the end. The chat checks work the same way.
            if (nyertesIdx >= n.utesNyertesek.size() || n.utesNyertesek[nyertesIdx++] != nyertes) {
                hiba(d, "trick swept to the wrong seat");
            }
            ++teljesitett[nyertes - 1];
            const std::string sor = " * " + jatekosok[nyertes].Nev +
                                    " nyeri a kört! (V: " + S(vallalt[nyertes - 1]) +
                                    " T: " + S(teljesitett[nyertes - 1]) + ")";
            if (chatIdx >= n.chat.size() || n.chat[chatIdx++] != sor) hiba(d, "trick line, expected" + sor);
            // The winner leads the next trick.
            vezeto = nyertes;
        }
        if (chatIdx >= n.chat.size() || n.chat[chatIdx++] != " * A leosztásnak vége. Pontok:") {
            hiba(d, "no score heading");
        }
        for (int s = 1; s <= 5; ++s) {
            if (!jatekosok[s].NemUres()) continue;
            // The points come from the game's own LeosztasPont, so this checks how they are shown
            // and added up, not the scoring rule itself.
            const int pont = m.p.Szabalyok.LeosztasPont(vallalt[s - 1], teljesitett[s - 1]);
            osszPont[s - 1] += pont;
            const std::string sor = " * " + jatekosok[s].Nev + ": V: " + S(vallalt[s - 1]) +
                                    " T: " + S(teljesitett[s - 1]) + " Pont: " + S(pont) + ")";
            if (chatIdx >= n.chat.size() || n.chat[chatIdx++] != sor) hiba(d, "score line, expected" + sor);
        }
        oszto = m.Kovetkezo(oszto);
    }
    for (int s = 1; s <= 5; ++s) {
        if (jatekosok[s].OsszPont != osszPont[s - 1]) hibak.push_back("total of seat " + S(s));
    }
    // The chat may hold trick and score lines only, so a game with a timeout line in it does not
    // pass.
    if (lapIdx != n.leosztott.size() || dobasIdx != n.dobasok.size() || chatIdx != n.chat.size()) {
        hibak.push_back("more shown than a game holds");
    }
    return hibak;
}

}  // namespace tippkaro::teszt
