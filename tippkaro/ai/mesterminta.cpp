/*
 * Builds random deals that agree with the public record. The constructor works once, in a fixed
 * order: Ulesek numbers the players, Kijatszottak replays the tricks with those numbers, and
 * Ismeretlenek derives the unseen cards and each player's need from the played ones. Huz then
 * copies that base, lets Oszt fill the hands, and keeps the draw whose hands Elteres finds closest
 * to the bids.
 */
#include "tippkaro/ai/mesterminta.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "tippkaro/game/ttalon.h"

namespace tippkaro {
namespace {

// Chance-like worth of a trump by rank, "2" ... "A".
constexpr std::array<double, 13> AduErtek{0.2, 0.2,  0.2,  0.25, 0.25, 0.3, 0.35,
                                          0.4, 0.45, 0.55, 0.7,  0.85, 1.0};

// A partial shuffle: step i swaps a random card from the untouched rest into place i, so no card
// is drawn twice. darab must not exceed the number of cards in kozul.
TLapMaszk VeletlenLapok(TLapMaszk kozul, int darab, TMesterVeletlen& veletlen) {
    std::array<int, 52> lapok;
    int n = 0;
    for (; kozul != 0; kozul &= kozul - 1) lapok[n++] = std::countr_zero(kozul);
    TLapMaszk huzott = 0;
    for (int i = 0; i < darab; ++i) {
        const int j = i + veletlen.Alatt(n - i);
        std::swap(lapok[i], lapok[j]);
        huzott |= LapBit(lapok[i]);
    }
    return huzott;
}

}  // namespace

// With four players and at least three cards, a trump ace (1.0), a plain ace (0.5) and a plain
// king (0.25) add up to 1.75, which rounds to a bid of 2. The result is capped at the number of
// cards.
int TippBecsles(TLapMaszk kez, int aduSzin, int jatekosok, int lapok) {
    double becsles = 0;
    for (; kez != 0; kez &= kez - 1) {
        const int lap = std::countr_zero(kez);
        if (LapSzin(lap) == aduSzin) {
            becsles += AduErtek[LapErtek(lap)];
        } else if (LapErtek(lap) == 12) {
            // More opponents make a ruff likelier: the ace is worth 0.6 among three players and
            // 0.4 among five.
            becsles += 0.9 - 0.1 * jatekosok;
        } else if (LapErtek(lap) == 11 && lapok >= 3) {
            becsles += 0.25;
        }
    }
    return std::min(lapok, static_cast<int>(std::lround(becsles)));
}

TMesterMinta::TMesterMinta(const TMesterLatkep& l) : lapok_(l.Lapok) {
    Ulesek(l);
    Kijatszottak(l);
    Ismeretlenek(l);
}

void TMesterMinta::Ulesek(const TMesterLatkep& l) {
    index_.fill(-1);
    int p = 0;
    // Closes the gaps at the table: if only seats 1, 3 and 4 are taken, they become players 0, 1
    // and 2, while empty seats keep index -1.
    for (int szek = 1; szek <= 5; ++szek) {
        if (!l.Ulesrend[szek - 1]) continue;
        index_[szek - 1] = p;
        szekek_[p++] = szek;
    }
    alap_.Szabalyok = l.Szabalyok;
    alap_.Jatekosok = p;
    alap_.AduSzin = l.Adu.Szin();
    sajat_ = Index(l.Szek);
    elso_ = Index(KovetkezoSzek(l.Ulesrend, l.OsztoSzek));
    for (int i = 0; i < p; ++i) {
        alap_.Utes[i] = l.Teljesitett[szekek_[i] - 1];
        // tippek_ keeps the bid unchanged so that Elteres can recognise NemTippelt; the play-out's
        // copy is raised to at least 0.
        tippek_[i] = l.Vallalt[szekek_[i] - 1];
        alap_.Vallalt[i] = std::max(tippek_[i], 0);
    }
}

void TMesterMinta::Kijatszottak(const TMesterLatkep& l) {
    const int p = alap_.Jatekosok;
    // Who played which card follows from the order of play: the first trick is led by the seat
    // after the dealer, every further one by the winner of the one before.
    int kezdo = elso_;
    // Only complete tricks pass the bound: with four players and eight cards recorded, elso takes
    // 1 and 5.
    for (int elso = 1; elso + p - 1 <= l.Memoria.Darab(); elso += p) {
        TTalon kor;
        for (int i = 0; i < p; ++i) {
            const int ki = (kezdo + i) % p;
            const TLap& lap = l.Memoria.Lap(elso + i);
            kor.Hozzaad(lap.Kod(), szekek_[ki]);
            Kijatszott(ki, LapSzam(lap), i == 0 ? -1 : l.Memoria.Lap(elso).Szin());
        }
        kezdo = Index(kor.Nyertes(l.Adu));
    }
    alap_.Kezdo = l.Talon.Darab() > 0 ? Index(l.Talon.Jatekos(1)) : Index(l.KezdoSzek);
    for (int i = 1; i <= l.Talon.Darab(); ++i) {
        const int lap = LapSzam(l.Talon.Lap(i));
        alap_.Talon[alap_.TalonDarab++] = lap;
        Kijatszott(Index(l.Talon.Jatekos(i)), lap, i == 1 ? -1 : l.Talon.Lap(1).Szin());
    }
}

void TMesterMinta::Ismeretlenek(const TMesterLatkep& l) {
    const int p = alap_.Jatekosok;
    TLapMaszk latott = 0;
    // The card that shows the trump suit is in no hand, so it must not be dealt.
    if (const int adu = LapSzam(l.Adu); adu >= 0) latott |= LapBit(adu);
    for (int hely = 1; hely <= THand::Meret; ++hely) {
        if (const int lap = LapSzam(l.Kez.Lap(hely)); lap >= 0) alap_.Kez[sajat_] |= LapBit(lap);
    }
    for (int i = 0; i < p; ++i) {
        if (i != sajat_) {
            const int nyilt = LapSzam(l.MasokLapjai[szekek_[i] - 1]);
            // An open card that has been played since is no longer held.
            if (nyilt >= 0 && !(kijatszott_[i] & LapBit(nyilt))) alap_.Kez[i] = LapBit(nyilt);
        }
        latott |= alap_.Kez[i] | kijatszott_[i];
        const int nala = lapok_ - LapokSzama(kijatszott_[i]);
        hatralevo_ += nala;
        // A hidden own card (a one-card deal with open cards) is as unknown as any other.
        kell_[i] = nala - LapokSzama(alap_.Kez[i]);
    }
    ismeretlen_ = TeljesPakli & ~latott;

    for (int i = 0; i < p; ++i) sorrend_[i] = i;
    // The slack is the cards a player could hold minus those it needs: 12 possible for 10 needed
    // gives 2, and that player is dealt before one with more.
    const auto mozgaster = [&](int i) { return LapokSzama(ismeretlen_ & ~nemLehet_[i]) - kell_[i]; };
    std::sort(sorrend_.begin(), sorrend_.begin() + p,
              [&](int a, int b) { return mozgaster(a) < mozgaster(b); });
}

void TMesterMinta::Kijatszott(int ki, int lap, int hivott) {
    if (ki < 0 || lap < 0) return;
    kijatszott_[ki] |= LapBit(lap);
    if (hivott < 0 || LapSzin(lap) == hivott) return;
    nemLehet_[ki] |= SzinMaszk(hivott);
    // Where trumping is compulsory, a player who neither follows suit nor trumps has shown that it
    // lacks both suits.
    if (alap_.Szabalyok.AdutRakniKotelezo && LapSzin(lap) != alap_.AduSzin) {
        nemLehet_[ki] |= SzinMaszk(alap_.AduSzin);
    }
}

// On false, allas may already hold some players' cards, so a new attempt must start from a fresh
// copy of alap_.
bool TMesterMinta::Oszt(TMesterAllas& allas, TMesterVeletlen& veletlen, bool szinekkel) const {
    TLapMaszk maradek = ismeretlen_;
    for (int j = 0; j < alap_.Jatekosok; ++j) {
        const int i = sorrend_[j];
        if (kell_[i] <= 0) continue;
        const TLapMaszk lehet = maradek & (szinekkel ? ~nemLehet_[i] : TeljesPakli);
        if (LapokSzama(lehet) < kell_[i]) return false;
        const TLapMaszk huzott = VeletlenLapok(lehet, kell_[i], veletlen);
        allas.Kez[i] |= huzott;
        maradek &= ~huzott;
    }
    return true;
}

int TMesterMinta::Elteres(const TMesterAllas& allas) const {
    int elteres = 0;
    for (int i = 0; i < alap_.Jatekosok; ++i) {
        if (i == sajat_ || tippek_[i] == TMesterLatkep::NemTippelt) continue;
        // The bid was made on the full hand, so the played cards are added back before estimating.
        const int becsles =
            TippBecsles(allas.Kez[i] | kijatszott_[i], alap_.AduSzin, alap_.Jatekosok, lapok_);
        // A difference of one trick is forgiven: an estimate of 1 against a bid of 3 adds 1.
        elteres += std::max(0, std::abs(becsles - tippek_[i]) - 1);
    }
    return elteres;
}

TMesterAllas TMesterMinta::Huz(TMesterVeletlen& veletlen) const {
    TMesterAllas legjobb = alap_;
    int legkisebb = -1;
    // A draw that matches the bids ends the search early; one that ran dry still uses up an
    // attempt.
    for (int proba = 0; proba < Probak && legkisebb != 0; ++proba) {
        TMesterAllas allas = alap_;
        if (!Oszt(allas, veletlen, true)) continue;
        const int elteres = Elteres(allas);
        if (legkisebb < 0 || elteres < legkisebb) {
            legjobb = allas;
            legkisebb = elteres;
        }
    }
    if (legkisebb < 0) {
        // The record contradicts itself only if a seat broke the rules; deal without the voids.
        legjobb = alap_;
        Oszt(legjobb, veletlen, false);
    }
    return legjobb;
}

}  // namespace tippkaro
