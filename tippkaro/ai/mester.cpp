#include "tippkaro/ai/mester.h"

#include <algorithm>
#include <array>
#include <vector>

#include "tippkaro/ai/mesterminta.h"
#include "tippkaro/game/szabalyoslap.h"
#include "tippkaro/game/tiltotttipp.h"

namespace tippkaro {
namespace {

// Card plays one decision may spend on play-outs, and the bounds of the number of samples. The
// largest hand (ten cards, five players, ten choices) stays well inside 20 ms on one core; more
// buys no measurable strength.
constexpr long Munka = 120000;
constexpr int LegkevesebbMinta = 24;
constexpr int LegtobbMinta = 800;

int MintaSzam(int valasztasok, int lejatszasonkent) {
    const long egyMinta = std::max(1L, static_cast<long>(valasztasok) * lejatszasonkent);
    return static_cast<int>(
        std::clamp(Munka / egyMinta, static_cast<long>(LegkevesebbMinta), static_cast<long>(LegtobbMinta)));
}

// The index of the best total, the first one among equals.
int Legjobb(const std::vector<long>& osszeg) {
    return static_cast<int>(std::max_element(osszeg.begin(), osszeg.end()) - osszeg.begin());
}

// The bids still to come after the own one, as the sampled hands suggest them; the dealer keeps
// clear of its forbidden bid the way every player must.
void KesobbiTippek(TMesterAllas& allas, const TMesterMinta& minta, int lapok) {
    const int p = allas.Jatekosok;
    const int oszto = (minta.Elso() + p - 1) % p;
    for (int i = (minta.Sajat() + 1) % p; i != minta.Elso(); i = (i + 1) % p) {
        int tipp = TippBecsles(allas.Kez[i], allas.AduSzin, p, lapok);
        if (i == oszto) {
            int masok = 0;
            for (int j = 0; j < p; ++j) masok += j == oszto ? 0 : allas.Vallalt[j];
            tipp = TiltasElkerulese(tipp, TiltottTipp(lapok, masok));
        }
        allas.Vallalt[i] = tipp;
    }
}

}  // namespace

int MesterTipp(const TMesterLatkep& l, int tiltott, std::uint64_t mag) {
    const TMesterMinta minta(l);
    TMesterVeletlen veletlen(mag);
    const int sajat = minta.Sajat();
    std::vector<long> osszeg(l.Lapok + 1, 0);
    const int mintak = MintaSzam(l.Lapok + 1, minta.HatralevoLapok());
    for (int m = 0; m < mintak; ++m) {
        const TMesterAllas huzott = minta.Huz(veletlen);
        for (int tipp = 0; tipp <= l.Lapok; ++tipp) {
            if (tipp == tiltott) continue;
            TMesterAllas allas = huzott;
            allas.Vallalt[sajat] = tipp;
            KesobbiTippek(allas, minta, l.Lapok);
            Lejatszik(allas);
            osszeg[tipp] += allas.Pont(sajat);
        }
    }
    if (tiltott >= 0 && tiltott <= l.Lapok) {
        osszeg[tiltott] = *std::min_element(osszeg.begin(), osszeg.end()) - 1;
    }
    return Legjobb(osszeg);
}

int MesterLap(const TMesterLatkep& l, std::uint64_t mag) {
    std::vector<int> helyek;
    for (int hely = 1; hely <= THand::Meret; ++hely) {
        if (LapMegengedett(l.Kez, hely, l.Talon, l.Adu.Szin(), l.Szabalyok.AdutRakniKotelezo))
            helyek.push_back(hely);
    }
    if (helyek.size() <= 1) return helyek.empty() ? 0 : helyek.front();
    const TMesterMinta minta(l);
    TMesterVeletlen veletlen(mag);
    const int sajat = minta.Sajat();
    // The seat asked for a card is the one to move, whatever the view says of the leader.
    const int kezdo = (sajat - l.Talon.Darab() + 5 * minta.Jatekosok()) % minta.Jatekosok();
    std::vector<long> osszeg(helyek.size(), 0);
    const int mintak = MintaSzam(static_cast<int>(helyek.size()), minta.HatralevoLapok());
    for (int m = 0; m < mintak; ++m) {
        TMesterAllas huzott = minta.Huz(veletlen);
        huzott.Kezdo = kezdo;
        for (std::size_t i = 0; i < helyek.size(); ++i) {
            TMesterAllas allas = huzott;
            allas.Jatszik(LapSzam(l.Kez.Lap(helyek[i])));
            Lejatszik(allas);
            osszeg[i] += allas.Pont(sajat);
        }
    }
    return helyek[Legjobb(osszeg)];
}

}  // namespace tippkaro
