/*
 * Sends the host's messages to the seats; broadcasts go through SzekreKuld, which silently skips a
 * seat that HalozatonElerheto rejects.
 */
#include "tippkaro/net/tpeldanyallapot.h"

#include "tippkaro/net/uzenetepites.h"

namespace tippkaro {

bool TPeldanyAllapot::HalozatonElerheto(int szek) const {
    const TSzekKapcsolat& szekKapcsolat = SzekKapcsolat(szek);
    return Jatekosok[szek].Tipus == SzekTipus::Halozati && szekKapcsolat.Foglalt &&
           szekKapcsolat.Kapcsolat != nullptr;
}

void TPeldanyAllapot::SzerverUzenetKuld(std::string_view uzenet) {
    for (int szek = 1; szek <= TJatekosok::Meret; ++szek) SzekreKuld(szek, uzenet);
}

void TPeldanyAllapot::SzekreKuld(int szek, std::string_view uzenet) {
    if (HalozatonElerheto(szek)) SzekKapcsolat(szek).Kapcsolat->Kuld(uzenet);
}

void TPeldanyAllapot::MasoknakKuld(int kiveve, std::string_view uzenet) {
    for (int szek = 1; szek <= TJatekosok::Meret; ++szek) {
        // With kiveve 0 no seat matches, and everybody gets the message.
        if (szek != kiveve) SzekreKuld(szek, uzenet);
    }
}

void TPeldanyAllapot::SzekekKuld(TKapcsolat& kapcsolat) const {
    for (int szek = 1; szek <= TJatekosok::Meret; ++szek) {
        const TJatekos& j = Jatekosok[szek];
        // Computer and empty seats are sent too, two messages per seat, so the newcomer's list is
        // complete.
        kapcsolat.Kuld(KeszUzenet(szek, j.Kesz));
        kapcsolat.Kuld(JatekosUzenet(szek, j.Nev, j.Tipus));
    }
}

}  // namespace tippkaro
