/*
 * Plays whole games on the TJatekAllapot it is given and records rule breaches as text instead of
 * stopping at them. Jatek runs the deals; a deal goes through Licit for the bids, Kor once per
 * trick and then the scoring. Counters, hands, talon and memory all live in the shared state, from
 * which MILatkep builds the deciding seat's view, so they must be up to date before a decision is
 * asked for. The trick winner and the totals are worked out a second time here and compared with
 * the state.
 */
#pragma once

#include <array>
#include <set>
#include <string>
#include <vector>

#include "tippkaro/ai/unitmi.h"
#include "tippkaro/game/leosztastabla.h"
#include "tippkaro/game/szabalyoslap.h"
#include "tippkaro/game/tjatekallapot.h"

namespace tippkaro::teszt {

// A bare loop of the game flow (deal, bid, play, score) with computer players on every non-empty
// seat; it checks the rules along the way and collects every breach it sees.
class JatekSzimulacio {
public:
    explicit JatekSzimulacio(TJatekAllapot& peldany) : p_(peldany) {}

    // Jatek resets vartPont but not this list or the other counts and lists, so a second game on
    // the same object adds to them.
    std::vector<std::string> hibak;
    std::array<int, 5> vartPont{};
    int lejatszottLapok = 0;
    int lejatszottLeosztasok = 0;
    std::vector<int> osztok;        // the dealer of every deal
    std::vector<int> pakliMaradek;  // cards left in the deck after every deal's trump card

    void Jatek() {
        auto& sz = p_.Szamlalok;
        sz.JatekosSzam = p_.Jatekosok.JatekosSzam();
        for (int szek = 1; szek <= 5; ++szek) p_.Jatekosok[szek].OsszPont = 0;
        vartPont.fill(0);
        sz.LeosztasSzam = 1;
        sz.OsztoSzek = ElsoSzek(p_.Jatekosok.Ulesrend());
        for (;;) {
            Leosztas();
            if (sz.LeosztasSzam == LeosztasokSzama(p_.Szabalyok.JatekHossz)) break;
            ++sz.LeosztasSzam;
            sz.OsztoSzek = p_.Jatekosok.KovetkezoSzek(sz.OsztoSzek);
        }
        // Empty seats are compared too: they start at 0 and are skipped in the scoring, so points
        // that land on one show up here.
        for (int szek = 1; szek <= 5; ++szek) {
            if (p_.Jatekosok[szek].OsszPont != vartPont[szek - 1]) Hiba("total differs", szek);
        }
    }

private:
    TJatekAllapot& p_;

    // Seat 0 marks a breach of the deal as a whole. The numbers are read from the counters at the
    // moment of the call, so the checks after the last trick report trick k + 1.
    void Hiba(const std::string& mi, int szek) {
        const auto& sz = p_.Szamlalok;
        hibak.push_back(mi + " (deal " + std::to_string(sz.LeosztasSzam) + ", trick " +
                        std::to_string(sz.KorSzam) + ", seat " + std::to_string(szek) + ")");
    }

    int Kovetkezo(int szek) const { return p_.Jatekosok.KovetkezoSzek(szek); }

    void Leosztas() {
        auto& sz = p_.Szamlalok;
        auto& jatekosok = p_.Jatekosok;
        const int k = p_.LeosztottLapok();
        sz.KorSzam = 1;
        for (int szek = 1; szek <= 5; ++szek) {
            jatekosok[szek].Vallalt = 0;
            jatekosok[szek].Teljesitett = 0;
            jatekosok[szek].Lapok.Urit();
        }
        p_.Pakli.Kever();
        // The seat after the dealer bids first and leads the first trick; from then on Kor moves
        // KezdoSzek to the trick winner.
        sz.KezdoSzek = Kovetkezo(sz.OsztoSzek);
        int szek = sz.KezdoSzek;
        std::set<std::string> kiosztott;
        for (int i = 0; i < k * sz.JatekosSzam; ++i) {
            const std::string lap = p_.Pakli.Huz();
            kiosztott.insert(lap);
            jatekosok[szek].Lapok.Hozzaad(lap);
            szek = Kovetkezo(szek);
        }
        p_.Adu.Beallit(p_.Pakli.Huz());
        osztok.push_back(sz.OsztoSzek);
        pakliMaradek.push_back(p_.Pakli.Maradek());
        kiosztott.insert(p_.Adu.Kod());
        // The set drops repeats, so three seats with 5 cards must give 15 + 1 = 16 different
        // codes, the trump card included.
        if (static_cast<int>(kiosztott.size()) != k * sz.JatekosSzam + 1) Hiba("a card dealt twice", 0);

        Licit(k);
        std::set<std::string> kijatszott;
        for (sz.KorSzam = 1; sz.KorSzam <= k; ++sz.KorSzam) Kor(kijatszott);
        // The trump card is turned up, not played. It leaves the set after the count above, so
        // that only the cards in the hands are compared with those played.
        kiosztott.erase(p_.Adu.Kod());
        if (kijatszott != kiosztott) Hiba("the cards played are not the cards dealt", 0);
        if (p_.Memoria.Darab() != k * sz.JatekosSzam) Hiba("memory does not hold the deal", 0);
        p_.Memoria.Urit();
        int utesek = 0;
        for (int s = 1; s <= 5; ++s) utesek += p_.Jatekosok[s].Teljesitett;
        if (utesek != k) Hiba("tricks taken do not add up to the cards", 0);
        for (int s = 1; s <= 5; ++s) {
            TJatekos& j = jatekosok[s];
            if (!j.NemUres()) continue;
            if (j.Lapok.Darab() != 0) Hiba("cards left in hand", s);
            // The same points go to the state and to vartPont, so the comparison at the end of
            // Jatek catches a change made to OsszPont elsewhere.
            const int pont = p_.Szabalyok.LeosztasPont(j.Vallalt, j.Teljesitett);
            j.OsszPont += pont;
            vartPont[s - 1] += pont;
        }
    }

    void Licit(int k) {
        auto& sz = p_.Szamlalok;
        int osszes = 0;
        sz.SoronLevo = sz.KezdoSzek;
        do {
            const int s = sz.SoronLevo;
            TJatekos& j = p_.Jatekosok[s];
            // The dealer sits just before KezdoSzek and so bids last. With k = 3 and earlier bids
            // of 1 and 1, a dealer's 1 would make 3 and be reported by the sum check below. The
            // other seats get -1, which no bid from 0 to k can equal.
            const int tiltott = s == sz.OsztoSzek ? p_.Jatekosok.TiltottTipp(sz.OsztoSzek, k) : -1;
            const auto latkep = MILatkep(p_, s);
            const int tipp =
                j.Tipus == SzekTipus::GepiKezdo ? KezdoTipp(latkep, tiltott) : ProfiTipp(latkep, tiltott);
            if (tipp < 0 || tipp > k) Hiba("bid out of range", s);
            if (tipp == tiltott) Hiba("dealer bid the forbidden bid", s);
            j.Vallalt = tipp;
            osszes += tipp;
            sz.SoronLevo = Kovetkezo(s);
        } while (sz.SoronLevo != sz.KezdoSzek);
        if (osszes == k) Hiba("the bids add up to the cards", sz.OsztoSzek);
        ++lejatszottLeosztasok;
    }

    // The trick winner counted apart from TTalon: the highest trump, else the highest led card.
    int VartNyertes() const {
        const TTalon& t = p_.Talon;
        const int adu = p_.Adu.Szin();
        // The best card so far is always of the led suit or a trump, so a discard can't win. With
        // spades as trumps, 5h, Ac, 9h, 2s moves legjobb from 1 to 3 and then to 4. The talon must
        // hold at least the led card.
        int legjobb = 1;
        for (int i = 2; i <= t.Darab(); ++i) {
            const bool aduI = t.Lap(i).Szin() == adu, aduL = t.Lap(legjobb).Szin() == adu;
            if (aduI && !aduL)
                legjobb = i;
            else if (t.Lap(i).Szin() == t.Lap(legjobb).Szin() && t.Lap(i).Ertek() > t.Lap(legjobb).Ertek())
                legjobb = i;
        }
        return t.Jatekos(legjobb);
    }

    // Whether the card in slot hely would take the lead of the trick as it stands.
    bool AtvenneAVezetest(const THand& kez, int hely) const {
        // The card is tried on a copy, so the real trick stays as it is. Seat 0 is a filler, as
        // only the winning slot is looked at.
        TTalon proba = p_.Talon;
        proba.Hozzaad(kez.Lap(hely).Kod(), 0);
        return proba.NyeroHely(p_.Adu) == proba.Darab();
    }

    // A following pro seat takes the lead when it wants a trick and can, and ducks when it does
    // not want one and can.
    void ProfiCelCheck(const TMILatkep& latkep, int valasztott, int s) {
        // A bid of 1 with 0 taken wants the trick and with 1 taken does not; with 2 taken,
        // MegEgyUtesJo decides.
        const int hiany = latkep.Vallalt - latkep.Teljesitett;
        const bool akar = hiany > 0 || (hiany < 0 && MegEgyUtesJo(latkep));
        bool vanNyero = false, vanVeszto = false;
        for (int hely = 1; hely <= THand::Meret; ++hely) {
            if (!SzabalyosLap(latkep.Kez, hely, p_.Talon.Lap(1).Szin(), p_.Adu.Szin(),
                              p_.Szabalyok.AdutRakniKotelezo)) {
                continue;
            }
            (AtvenneAVezetest(latkep.Kez, hely) ? vanNyero : vanVeszto) = true;
        }
        const bool atveszi = AtvenneAVezetest(latkep.Kez, valasztott);
        // Both checks need a legal alternative: a seat whose legal cards all take the lead may
        // take it unwillingly.
        if (akar && vanNyero && !atveszi) Hiba("pro seat wanting a trick did not take the lead", s);
        if (!akar && vanVeszto && atveszi) Hiba("pro seat not wanting a trick took the lead", s);
    }

    void Kor(std::set<std::string>& kijatszott) {
        auto& sz = p_.Szamlalok;
        sz.SoronLevo = sz.KezdoSzek;
        do {
            const int s = sz.SoronLevo;
            TJatekos& j = p_.Jatekosok[s];
            const auto latkep = MILatkep(p_, s);
            const bool kezdo = s == sz.KezdoSzek;
            const bool kezdoSzint = j.Tipus == SzekTipus::GepiKezdo;
            const int hely = kezdo ? (kezdoSzint ? KezdoHiv(latkep, p_.Veletlen) : ProfiHiv(latkep))
                                   : (kezdoSzint ? KezdoRak(latkep, p_.Veletlen) : ProfiRak(latkep));
            // The range is tested first, so Lap is not asked for a slot outside the hand.
            if (hely < 1 || hely > THand::Meret || j.Lapok.Lap(hely).Ures()) {
                Hiba("no card in the chosen slot", s);
                return;
            }
            if (!kezdo && !SzabalyosLap(j.Lapok, hely, p_.Talon.Lap(1).Szin(), p_.Adu.Szin(),
                                        p_.Szabalyok.AdutRakniKotelezo)) {
                Hiba("illegal card " + j.Lapok.Lap(hely).Kod(), s);
            }
            // This must run before the card reaches the talon, since it tries cards on the trick
            // as it stands.
            if (!kezdo && !kezdoSzint) ProfiCelCheck(latkep, hely, s);
            kijatszott.insert(j.Lapok.Lap(hely).Kod());
            p_.Talon.Hozzaad(j.Lapok.Lap(hely).Kod(), s);
            j.Lapok.Kivesz(hely);
            ++lejatszottLapok;
            sz.SoronLevo = Kovetkezo(s);
        } while (sz.SoronLevo != sz.KezdoSzek);
        const int nyertes = p_.Talon.Nyertes(p_.Adu);
        if (nyertes != VartNyertes()) Hiba("wrong trick winner", nyertes);
        // Cards enter the memory only when the trick is over, so during a trick they are on the
        // talon alone. Both the winner and this copy need the talon before it is emptied.
        for (int i = 1; i <= p_.Talon.Darab(); ++i) p_.Memoria.Hozzaad(p_.Talon.Lap(i).Kod());
        p_.Talon.Urit();
        ++p_.Jatekosok[nyertes].Teljesitett;
        // The loop above ends on the old KezdoSzek, so the winner may take its place only now.
        sz.KezdoSzek = nyertes;
    }
};

}  // namespace tippkaro::teszt
