/*
 * Picks the hand slot that a computer player plays, for two kinds of player. The Kezdo functions
 * choose at random, among all cards when leading and among the legal ones when following. The
 * Profi functions rate each card with Esely, which rests on Veszely's count of cards that could
 * still beat it, and weigh that against the tricks bid and taken. Both following functions hand
 * over to their leading partner when the table is empty.
 */
#include <algorithm>
#include <array>

#include "tippkaro/ai/unitmi.h"
#include "tippkaro/ai/valoszinuseg.h"
#include "tippkaro/game/szabalyoslap.h"

namespace tippkaro {
namespace {

// Slot numbers gathered in a fixed array. Hozzaad does not check for room; the callers add each
// slot of the hand at most once, so Meret places are enough.
struct THelyek {
    std::array<int, THand::Meret> hely{};
    int darab = 0;
    void Hozzaad(int h) { hely[darab++] = h; }
};

// Needs at least one gathered slot, and the random index has to stay below darab.
int VeletlenHely(const THelyek& helyek, TVeletlenForras& veletlen) {
    return helyek.hely[veletlen.Veletlen(helyek.darab)];
}

// The single card shortcut: slot 1 in a one-card deal, else the lowest slot with a card.
int EgyetlenLap(const TMILatkep& l) {
    return l.Lapok == 1 ? 1 : l.Kez.ElsoLap();
}

// Chance that the card holds against m players with n unseen cards; kept in 0 ... 1 against
// rounding, so that the strongest and weakest searches always find a card.
double Esely(const TMILatkep& l, int hely, bool rakas, int n, int m) {
    // Splits the n unseen cards into d that beat this one and n - d that do not.
    const int d = Veszely(l, hely, rakas);
    return std::clamp(1.0 - LegalabbEgy(d, n - d, m), 0.0, 1.0);
}

}  // namespace

// Starts from the number of cards that could beat this one and takes off those already seen in the
// hand, on the table and in the memory. A plain card of value 10 starts at 24 - 10 = 14; one plain
// higher card of the reference suit seen leaves 13.
int Veszely(const TMILatkep& l, int hely, bool rakas) {
    const TLap& c = l.Kez.Lap(hely);
    const bool adu = l.Adu_e(c);
    // When following, the led suit is the reference, so rakas needs at least one card on the
    // table.
    const int referencia = rakas ? l.Talon.Lap(1).Szin() : c.Szin();
    int d = adu ? l.AduVeszely(c.Ertek()) : 24 - c.Ertek();
    const auto latott = [&](const TLap& x) {
        if (adu) {
            // Only a higher trump can beat a trump, so other seen cards leave the count alone.
            if (l.Adu_e(x) && x.Ertek() > c.Ertek()) --d;
        } else {
            if (l.Adu_e(x)) --d;
            if (x.Szin() == referencia && x.Ertek() > c.Ertek()) --d;
        }
    };
    for (int i = 1; i <= THand::Meret; ++i) {
        if (i != hely) latott(l.Kez.Lap(i));
    }
    if (rakas) {
        for (int i = 1; i <= l.Talon.Darab(); ++i) latott(l.Talon.Lap(i));
    }
    for (int i = 1; i <= l.Memoria.Darab(); ++i) latott(l.Memoria.Lap(i));
    return d;
}

// An equal score counts as good, so a trick that costs nothing is still wanted.
bool MegEgyUtesJo(const TMILatkep& l) {
    return l.Szabalyok.LeosztasPont(l.Vallalt, l.Teljesitett + 1) >=
           l.Szabalyok.LeosztasPont(l.Vallalt, l.Teljesitett);
}

int KezdoHiv(const TMILatkep& l, TVeletlenForras& veletlen) {
    if (l.Kez.Darab() == 1) return EgyetlenLap(l);
    THelyek helyek;
    for (int i = 1; i <= THand::Meret; ++i) {
        if (!l.Kez.Lap(i).Ures()) helyek.Hozzaad(i);
    }
    return VeletlenHely(helyek, veletlen);
}

int KezdoRak(const TMILatkep& l, TVeletlenForras& veletlen) {
    // Must come before Lap(1) is read below, as an empty table has no led suit.
    if (l.Talon.Darab() == 0) return KezdoHiv(l, veletlen);
    if (l.Kez.Darab() == 1) return EgyetlenLap(l);
    const int hivott = l.Talon.Lap(1).Szin();
    THelyek helyek;
    for (int i = 1; i <= THand::Meret; ++i) {
        if (SzabalyosLap(l.Kez, i, hivott, l.AduSzin(), l.Szabalyok.AdutRakniKotelezo)) helyek.Hozzaad(i);
    }
    return VeletlenHely(helyek, veletlen);
}

int ProfiHiv(const TMILatkep& l) {
    if (l.Kez.Darab() <= 1) return EgyetlenLap(l);
    // The product of the two factors is what the player has always used.
    const int n = (l.PakliMaradek + l.JatekosSzam - 1) * (l.Lapok - l.KorSzam + 1);
    const int m = l.JatekosSzam - 1;
    int legerosebb = 0, leggyengebb = 0;
    // These limits with >= and <= let the first card found set both choices, since Esely stays
    // within 0 and 1. Among equal chances the last slot wins.
    double legjobb = 0, legrosszabb = 1;
    for (int hely = 1; hely <= l.Lapok; ++hely) {
        if (l.Kez.Lap(hely).Ures()) continue;
        const double p = Esely(l, hely, false, n, m);
        if (p >= legjobb) {
            legjobb = p;
            legerosebb = hely;
        }
        if (p <= legrosszabb) {
            legrosszabb = p;
            leggyengebb = hely;
        }
    }
    const int hiany = l.Vallalt - l.Teljesitett;
    // Leads the strongest card if every card left must take a trick, as with 2 missing and 2 in
    // hand, or if its chance is above 0.75. Otherwise the strong card is held back.
    if (l.Teljesitett < l.Vallalt && (hiany >= l.Kez.Darab() || legjobb > 0.75)) return legerosebb;
    return leggyengebb;
}

int ProfiRak(const TMILatkep& l) {
    if (l.Talon.Darab() == 0) return ProfiHiv(l);
    if (l.Kez.Darab() == 1) return EgyetlenLap(l);
    const int hivott = l.Talon.Lap(1).Szin();
    // The card now winning the trick; a card of the hand counts as a winner if it beats this one.
    const TLap& b = l.Talon.Lap(l.Talon.NyeroHely(l.Adu));
    const bool bAdu = l.Adu_e(b);
    const bool vanHivott = VanSzin(l.Kez, hivott);
    // Being forced to trump matters only without the led suit, and only if the hand holds a trump.
    const bool aduKell = !vanHivott && l.Szabalyok.AdutRakniKotelezo && VanSzin(l.Kez, l.AduSzin());
    THelyek nyerok, vesztok;
    for (int hely = 1; hely <= THand::Meret; ++hely) {
        const TLap& c = l.Kez.Lap(hely);
        if (c.Ures()) continue;
        bool nyero;
        if (vanHivott) {
            // A card of the led suit wins only over a best card of that suit: after a plain lead
            // a trump in the trick beats it, after a trump lead the higher trump wins.
            if (c.Szin() != hivott) continue;
            nyero = b.Szin() == hivott && c.Ertek() > b.Ertek();
        } else if (aduKell) {
            if (!l.Adu_e(c)) continue;
            nyero = !bAdu || c.Ertek() > b.Ertek();
        } else {
            // With no duty to meet, any card may be played, but only a trump can take the trick.
            nyero = l.Adu_e(c) && (!bAdu || c.Ertek() > b.Ertek());
        }
        (nyero ? nyerok : vesztok).Hozzaad(hely);
    }
    // Cards not seen by this player: 20 left in the pack and 4 players with 5 cards each, less 4
    // remembered, 2 on the table and 4 in hand, gives 30.
    const int n =
        l.PakliMaradek + l.Lapok * l.JatekosSzam - l.Memoria.Darab() - l.Talon.Darab() - l.Kez.Darab();
    // Players still to come in this trick: with 4 players and 2 cards on the table, 1 remains
    // after this one. For the last player it is 0.
    const int m = l.JatekosSzam - l.Talon.Darab() - 1;
    // The first slot wins among equal chances.
    const auto valaszt = [&](const THelyek& helyek, bool legnagyobb) {
        int valasztott = 0;
        double ertek = 0;
        for (int i = 0; i < helyek.darab; ++i) {
            const double p = Esely(l, helyek.hely[i], true, n, m);
            // 0 is no valid slot, so it marks that nothing is chosen yet and the first candidate
            // is always taken.
            if (valasztott == 0 || (legnagyobb ? p > ertek : p < ertek)) {
                valasztott = helyek.hely[i];
                ertek = p;
            }
        }
        return valasztott;
    };
    const int hiany = l.Vallalt - l.Teljesitett;
    // Wants the trick while short of the bid, or when already past it and one more does not lower
    // the score. With the bid met exactly it avoids tricks.
    const bool utestKer = hiany > 0 || (hiany < 0 && MegEgyUtesJo(l));
    // Takes the trick with the winner most likely to hold; if nothing wins, it gives up the
    // weakest card.
    if (utestKer) return nyerok.darab > 0 ? valaszt(nyerok, true) : valaszt(vesztok, false);
    // Sheds the strongest card that still loses; if all would win, it plays the one most likely to
    // be beaten later.
    return vesztok.darab > 0 ? valaszt(vesztok, true) : valaszt(nyerok, false);
}

}  // namespace tippkaro
