#include "tippkaro/net/tpeldanyallapot.h"

#include "tippkaro/game/leosztastabla.h"
#include "tippkaro/game/szabalyoslap.h"
#include "tippkaro/game/tiltotttipp.h"
#include "tippkaro/net/uzenetepites.h"

namespace tippkaro {

TPeldanyAllapot::TPeldanyAllapot(TVeletlenForras& veletlen) : Veletlen(veletlen), Pakli(veletlen) {
    Pakli.Rendez();
    Pakli.Kever();
}

bool TPeldanyAllapot::HalozatonElerheto(int szek) const {
    const TJatekos& jatekos = Jatekosok[szek];
    return jatekos.Tipus == SzekTipus::Halozati && jatekos.Foglalt && jatekos.Kapcsolat != nullptr;
}

void TPeldanyAllapot::SzerverUzenetKuld(std::string_view uzenet) {
    for (int szek = 1; szek <= TJatekosok::Meret; ++szek) SzekreKuld(szek, uzenet);
}

void TPeldanyAllapot::SzekreKuld(int szek, std::string_view uzenet) {
    if (HalozatonElerheto(szek)) Jatekosok[szek].Kapcsolat->Kuld(uzenet);
}

void TPeldanyAllapot::MasoknakKuld(int kiveve, std::string_view uzenet) {
    for (int szek = 1; szek <= TJatekosok::Meret; ++szek) {
        if (szek != kiveve) SzekreKuld(szek, uzenet);
    }
}

void TPeldanyAllapot::SzekekKuld(TKapcsolat& kapcsolat) const {
    for (int szek = 1; szek <= TJatekosok::Meret; ++szek) {
        const TJatekos& j = Jatekosok[szek];
        kapcsolat.Kuld(KeszUzenet(szek, j.Kesz));
        kapcsolat.Kuld(JatekosUzenet(szek, j.Nev, j.Tipus));
    }
}

int TPeldanyAllapot::LeosztottLapok() const {
    return tippkaro::LeosztottLapok(Szabalyok.JatekHossz, Szamlalok.LeosztasSzam);
}

int TPeldanyAllapot::TiltottTipp(int szek) const {
    return szek == Szamlalok.OsztoSzek ? Jatekosok.TiltottTipp(szek, LeosztottLapok()) : -1;
}

bool TPeldanyAllapot::TippMegengedett(int szek, int tipp) const {
    return tippkaro::TippMegengedett(tipp, LeosztottLapok(), TiltottTipp(szek));
}

bool TPeldanyAllapot::LapMegengedett(int szek, int hely) const {
    return tippkaro::LapMegengedett(Jatekosok[szek].Lapok, hely, Talon, Adu.Szin(),
                                    Szabalyok.AdutRakniKotelezo);
}

std::array<TLapTiltas, THand::Meret> TPeldanyAllapot::LapTiltasok(int szek) const {
    std::array<TLapTiltas, THand::Meret> tiltasok{};
    for (int hely = 1; hely <= THand::Meret; ++hely) {
        tiltasok[hely - 1] =
            LapTiltasa(Jatekosok[szek].Lapok, hely, Talon, Adu.Szin(), Szabalyok.AdutRakniKotelezo);
    }
    return tiltasok;
}

void TPeldanyAllapot::KartyakUrites() {
    for (int szek = 1; szek <= TJatekosok::Meret; ++szek) Jatekosok[szek].Lapok.Urit();
    Talon.Urit();
    Memoria.Urit();
    Adu.Urit();
}

}  // namespace tippkaro
