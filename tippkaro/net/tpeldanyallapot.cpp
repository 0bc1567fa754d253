/*
 * Prepares the deck once and then offers the shared operations on seats and cards; both sending
 * methods go through one seat check, so unreachable seats are skipped silently.
 */
#include "tippkaro/net/tpeldanyallapot.h"

#include "tippkaro/game/leosztastabla.h"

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

int TPeldanyAllapot::LeosztottLapok() const {
    // The qualifier is needed: the member of the same name hides the free function, and the member
    // takes no arguments.
    return tippkaro::LeosztottLapok(Szabalyok.JatekHossz, Szamlalok.LeosztasSzam);
}

void TPeldanyAllapot::KartyakUrites() {
    for (int szek = 1; szek <= TJatekosok::Meret; ++szek) Jatekosok[szek].Lapok.Urit();
    Talon.Urit();
    Memoria.Urit();
    Adu.Urit();
}

}  // namespace tippkaro
