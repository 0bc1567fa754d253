/*
 * Plays an open deal to its end by simple rules instead of a search. Lejatszik takes a card from
 * PolitikaLap and passes it to Jatszik until the seat to move has an empty hand; leads are chosen
 * by Hiv, later cards by Rak. Both first ask UtestAkar whether the player wants another trick,
 * then look into the other hands to see which cards can still be beaten.
 */
#include "tippkaro/ai/mesterallas.h"

namespace tippkaro {
namespace {

// Trumps rank above every plain card.
int Ero(const TMesterAllas& a, int lap) {
    // Ranks end at 12, so adding 13 puts the lowest trump (13) above a plain ace (12).
    return LapErtek(lap) + (LapSzin(lap) == a.AduSzin ? 13 : 0);
}

// Walks the set from its lowest bit, clearing one bit a round. Plain cards of equal rank tie, and
// the strict comparisons passed in keep the lower card number. An empty set gives -1.
template <typename Elobb>
int Valaszt(const TMesterAllas& a, TLapMaszk lapok, Elobb elobb) {
    int valasztott = -1;
    for (; lapok != 0; lapok &= lapok - 1) {
        const int lap = std::countr_zero(lapok);
        if (valasztott < 0 || elobb(Ero(a, lap), Ero(a, valasztott))) valasztott = lap;
    }
    return valasztott;
}

int Leggyengebb(const TMesterAllas& a, TLapMaszk lapok) {
    return Valaszt(a, lapok, [](int x, int y) { return x < y; });
}

int Legerosebb(const TMesterAllas& a, TLapMaszk lapok) {
    return Valaszt(a, lapok, [](int x, int y) { return x > y; });
}

// The led suit comes first, then trumps if the rules demand them, then the whole hand.
TLapMaszk SzabalyosHivottra(const TMesterAllas& a, TLapMaszk kez, int hivott) {
    if (const TLapMaszk szin = kez & SzinMaszk(hivott); szin != 0) return szin;
    if (a.Szabalyok.AdutRakniKotelezo) {
        if (const TLapMaszk adu = kez & SzinMaszk(a.AduSzin); adu != 0) return adu;
    }
    return kez;
}

// Whether a player after this one in the trick could still beat card lap.
bool Felulutheto(const TMesterAllas& a, int lap, int hivott, int utanaJatszik) {
    // The candidate card belongs to the player to move, so the opponents start at the next index.
    const int ki = a.Soron();
    for (int i = 1; i <= utanaJatszik; ++i) {
        const int masik = (ki + i) % a.Jatekosok;
        for (TLapMaszk m = SzabalyosHivottra(a, a.Kez[masik], hivott); m != 0; m &= m - 1) {
            if (a.Ut(std::countr_zero(m), lap)) return true;
        }
    }
    return false;
}

TLapMaszk Biztosak(const TMesterAllas& a, TLapMaszk jelolt, int hivott, int utanaJatszik) {
    TLapMaszk biztos = 0;
    for (TLapMaszk m = jelolt; m != 0; m &= m - 1) {
        const int lap = std::countr_zero(m);
        // A negative hivott means the candidate would itself be the lead, so its own suit is what
        // the others must follow.
        if (!Felulutheto(a, lap, hivott < 0 ? LapSzin(lap) : hivott, utanaJatszik)) biztos |= LapBit(lap);
    }
    return biztos;
}

int Hiv(const TMesterAllas& a, int ki) {
    const TLapMaszk kez = a.Kez[ki];
    if (!a.UtestAkar(ki)) {
        // A player avoiding tricks leads a trump only from a hand of nothing else.
        const TLapMaszk sima = kez & ~SzinMaszk(a.AduSzin);
        return Leggyengebb(a, sima != 0 ? sima : kez);
    }
    const TLapMaszk biztos = Biztosak(a, kez, -1, a.Jatekosok - 1);
    return Leggyengebb(a, biztos != 0 ? biztos : kez);
}

int Rak(const TMesterAllas& a, int ki) {
    const TLapMaszk szabalyos = a.Szabalyos(ki);
    const int legjobb = a.NyeroLap();
    TLapMaszk nyerok = 0;
    for (TLapMaszk m = szabalyos; m != 0; m &= m - 1) {
        const int lap = std::countr_zero(m);
        if (a.Ut(lap, legjobb)) nyerok |= LapBit(lap);
    }
    const TLapMaszk vesztok = szabalyos & ~nyerok;
    if (a.UtestAkar(ki)) {
        // With five players and two cards down, two players follow this one.
        const int utanaJatszik = a.Jatekosok - a.TalonDarab - 1;
        const TLapMaszk biztos = Biztosak(a, nyerok, LapSzin(a.Talon[0]), utanaJatszik);
        return Leggyengebb(a, biztos != 0 ? biztos : szabalyos);
    }
    // Ducking sheds the strongest card that still loses, as it could win an unwanted trick later.
    return vesztok != 0 ? Legerosebb(a, vesztok) : Leggyengebb(a, nyerok);
}

}  // namespace

int LapSzam(const TLap& lap) {
    const int szin = lap.Szin(), ertek = lap.Ertek();
    return (szin < 4 && ertek < 13) ? ertek + 13 * szin : -1;
}

TLapMaszk TMesterAllas::Szabalyos(int ki) const {
    return TalonDarab == 0 ? Kez[ki] : SzabalyosHivottra(*this, Kez[ki], LapSzin(Talon[0]));
}

int TMesterAllas::NyeroLap() const {
    if (TalonDarab == 0) return -1;
    int legjobb = Talon[0];
    for (int i = 1; i < TalonDarab; ++i) {
        if (Ut(Talon[i], legjobb)) legjobb = Talon[i];
    }
    return legjobb;
}

void TMesterAllas::Jatszik(int lap) {
    // Soron() depends on TalonDarab, so the card must leave the hand before the trick grows.
    Kez[Soron()] &= ~LapBit(lap);
    Talon[TalonDarab++] = lap;
    if (TalonDarab < Jatekosok) return;
    int nyero = 0;
    for (int i = 1; i < Jatekosok; ++i) {
        if (Ut(Talon[i], Talon[nyero])) nyero = i;
    }
    // nyero counts from the leader: with four players, leader 3 and nyero 2 give index 1.
    Kezdo = (Kezdo + nyero) % Jatekosok;
    ++Utes[Kezdo];
    TalonDarab = 0;
}

bool TMesterAllas::UtestAkar(int ki) const {
    // At exactly the bid both conditions fail, so the player ducks.
    return Utes[ki] < Vallalt[ki] ||
           (Utes[ki] > Vallalt[ki] && Szabalyok.LeosztasPont(Vallalt[ki], Utes[ki] + 1) >= Pont(ki));
}

int PolitikaLap(const TMesterAllas& allas) {
    const int ki = allas.Soron();
    if (LapokSzama(allas.Kez[ki]) == 1) return std::countr_zero(allas.Kez[ki]);
    return allas.TalonDarab == 0 ? Hiv(allas, ki) : Rak(allas, ki);
}

void Lejatszik(TMesterAllas& allas) {
    while (!allas.Vege()) allas.Jatszik(PolitikaLap(allas));
}

}  // namespace tippkaro
