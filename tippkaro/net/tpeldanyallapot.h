#pragma once

#include <array>
#include <string_view>

#include "tippkaro/game/jatekszabalyok.h"
#include "tippkaro/game/jatekszamlalok.h"
#include "tippkaro/game/szabalyoslap.h"
#include "tippkaro/game/tlap.h"
#include "tippkaro/game/tmilapmemoria.h"
#include "tippkaro/game/tpakli.h"
#include "tippkaro/game/ttalon.h"
#include "tippkaro/game/tveletlenforras.h"
#include "tippkaro/net/tjatekosok.h"

namespace tippkaro {

namespace JatekModok {
inline constexpr int Nincs = 0;
inline constexpr int Kliens = 1;
inline constexpr int Szerver = 2;
}  // namespace JatekModok

// Everything one program instance keeps about seats, cards and its network role.
class TPeldanyAllapot {
public:
    // The deck is put in standard order and shuffled once, as at program start.
    explicit TPeldanyAllapot(TVeletlenForras& veletlen);

    TVeletlenForras& Veletlen;
    TJatekosok Jatekosok;
    TPakli Pakli;
    TTalon Talon;
    TMILapMemoria Memoria;
    TLap Adu;
    JatekSzabalyok Szabalyok;
    TJatekSzamlalok Szamlalok;

    int JatekMod = JatekModok::Nincs;
    bool JatekFut = false;
    int SajatSzek = 0;
    bool HelyiJatek = false;
    bool GepLapokLathatok = false;
    bool LeptetoMod = false;
    bool JatekraZarul = false;
    // The next close event belongs to a connection this instance closed itself.
    bool SajatBontas = false;

    // The host's broadcast: to every seat of type 1 held by a connection, in seat order, a
    // connection that is still logging in included.
    void SzerverUzenetKuld(std::string_view uzenet);
    // To one seat, only when it is of type 1 and held by a connection.
    void SzekreKuld(int szek, std::string_view uzenet);
    // To every seat but kiveve, as SzekreKuld.
    void MasoknakKuld(int kiveve, std::string_view uzenet);
    // Every seat's ready flag and player, for a connection that has just taken its seat.
    void SzekekKuld(TKapcsolat& kapcsolat) const;

    // Cards in the current deal (K), 0 outside a game's schedule.
    int LeosztottLapok() const;
    // The rules of the current deal: the seat's forbidden bid (-1 unless it deals), its bid, its card.
    int TiltottTipp(int szek) const;
    bool TippMegengedett(int szek, int tipp) const;
    bool LapMegengedett(int szek, int hely) const;
    // Why each slot 1-10 of the seat's hand may not be played on the trick as it lies.
    std::array<TLapTiltas, THand::Meret> LapTiltasok(int szek) const;
    // After an aborted game: every hand, the trick, the memory and the trump card emptied.
    void KartyakUrites();

private:
    bool HalozatonElerheto(int szek) const;
};

}  // namespace tippkaro
