/*
 * Builds a game with a shuffled deck and answers the rule questions of the running deal for one
 * seat. Each answer is worked out on the call from the counters, hands, trick and trump, so it
 * holds only until one of them changes. Seats and hand slots count from 1.
 */
#include "tippkaro/game/tjatekallapot.h"

#include "tippkaro/game/leosztastabla.h"
#include "tippkaro/game/tiltotttipp.h"

namespace tippkaro {

TJatekAllapot::TJatekAllapot(TVeletlenForras& veletlen) : Veletlen(veletlen), Pakli(veletlen) {
    Pakli.Rendez();
    Pakli.Kever();
}

int TJatekAllapot::LeosztottLapok() const {
    return tippkaro::LeosztottLapok(Szabalyok.JatekHossz, Szamlalok.LeosztasSzam);
}

int TJatekAllapot::TiltottTipp(int szek) const {
    // -1 equals no bid in range, so TippMegengedett limits the other seats only by 0 ... K.
    return szek == Szamlalok.OsztoSzek ? Jatekosok.TiltottTipp(szek, LeosztottLapok()) : -1;
}

bool TJatekAllapot::TippMegengedett(int szek, int tipp) const {
    return tippkaro::TippMegengedett(tipp, LeosztottLapok(), TiltottTipp(szek));
}

bool TJatekAllapot::LapMegengedett(int szek, int hely) const {
    return tippkaro::LapMegengedett(Jatekosok[szek].Lapok, hely, Talon, Adu.Szin(),
                                    Szabalyok.AdutRakniKotelezo);
}

std::array<TLapTiltas, THand::Meret> TJatekAllapot::LapTiltasok(int szek) const {
    std::array<TLapTiltas, THand::Meret> tiltasok{};
    for (int hely = 1; hely <= THand::Meret; ++hely) {
        tiltasok[hely - 1] =
            LapTiltasa(Jatekosok[szek].Lapok, hely, Talon, Adu.Szin(), Szabalyok.AdutRakniKotelezo);
    }
    return tiltasok;
}

// Deck, bids, points and counters stay as they are.
void TJatekAllapot::KartyakUrites() {
    for (int szek = 1; szek <= TJatekosok::Meret; ++szek) Jatekosok[szek].Lapok.Urit();
    Talon.Urit();
    Memoria.Urit();
    Adu.Urit();
}

}  // namespace tippkaro
