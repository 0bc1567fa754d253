#pragma once

#include <array>
#include <string_view>

#include "tippkaro/game/tjatekallapot.h"
#include "tippkaro/game/tjatekosok.h"
#include "tippkaro/game/tveletlenforras.h"
#include "tippkaro/net/tkapcsolat.h"
#include "tippkaro/net/tszekkapcsolat.h"

namespace tippkaro {

namespace JatekModok {
inline constexpr int Nincs = 0;
inline constexpr int Kliens = 1;
inline constexpr int Szerver = 2;
}  // namespace JatekModok

// One program instance: the game it plays, its network role and the seats' connections.
class TPeldanyAllapot : public TJatekAllapot {
public:
    explicit TPeldanyAllapot(TVeletlenForras& veletlen) : TJatekAllapot(veletlen) {}

    int JatekMod = JatekModok::Nincs;
    bool JatekFut = false;
    int SajatSzek = 0;
    bool HelyiJatek = false;
    bool GepLapokLathatok = false;
    bool LeptetoMod = false;
    bool JatekraZarul = false;
    // The next close event belongs to a connection this instance closed itself.
    bool SajatBontas = false;

    // Host only: the connection side of seat 1-5.
    TSzekKapcsolat& SzekKapcsolat(int szek) { return szekKapcsolatok_[szek - 1]; }
    const TSzekKapcsolat& SzekKapcsolat(int szek) const { return szekKapcsolatok_[szek - 1]; }

    // The host's broadcast: to every seat of type 1 held by a connection, in seat order, a
    // connection that is still logging in included.
    void SzerverUzenetKuld(std::string_view uzenet);
    // To one seat, only when it is of type 1 and held by a connection.
    void SzekreKuld(int szek, std::string_view uzenet);
    // To every seat but kiveve, as SzekreKuld.
    void MasoknakKuld(int kiveve, std::string_view uzenet);
    // Every seat's ready flag and player, for a connection that has just taken its seat.
    void SzekekKuld(TKapcsolat& kapcsolat) const;

private:
    std::array<TSzekKapcsolat, TJatekosok::Meret> szekKapcsolatok_;

    bool HalozatonElerheto(int szek) const;
};

}  // namespace tippkaro
