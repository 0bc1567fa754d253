// A BELEP as the host decides on it. Input: a byte choosing the host's password and which seats
// are taken, then the message.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/ellenorzes.h"
#include "tippkaro/net/belepes.h"
#include "tippkaro/net/jelszokivonat.h"
#include "tippkaro/net/kulcsszavak.h"

using namespace tippkaro;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* adat, std::size_t meret) {
    fuzz::TBemenet bemenet(adat, meret);
    const std::uint8_t valasztas = bemenet.Bajt();
    const auto uzenet = UzenetBont(bemenet.Maradek());
    if (!uzenet) return 0;

    const std::string sajatNev = "Játékos";
    const std::string jelszo = valasztas & 1 ? "Titkos jelszó" : "";
    TJatekosok szekek;
    for (int szek = 1; szek <= TJatekosok::Meret; ++szek) {
        const int tipus = (valasztas >> szek) & 1 ? SzekTipus::GepiProfi : SzekTipus::Halozati;
        szekek.TipusBeallit(szek, szek == 1 ? SzekTipus::Helyi : tipus, sajatNev);
    }
    szekek[2].Nev = "Éva";

    // The host handles a BELEP only before the login, and nothing else then.
    FUZZ_ELLENORIZ(SzerverKezeli(uzenet->Kulcsszo, false) == (uzenet->Kulcsszo == Kulcsszo::BELEP));
    FUZZ_ELLENORIZ(!SzerverKezeli(uzenet->Kulcsszo, true) || uzenet->Kulcsszo != Kulcsszo::BELEP);

    const TBelepesValasz valasz = BelepesDontes(*uzenet, szekek, sajatNev, jelszo);
    const auto kulcsszo = BelepesValaszKulcsszo(valasz);
    FUZZ_ELLENORIZ(UzenetBont(UzenetEpit(kulcsszo)).has_value());
    if (valasz != TBelepesValasz::Elfogad) return 0;

    // Accepted: the right version, a name nobody uses, and the password the host asks for.
    FUZZ_ELLENORIZ(uzenet->Mezo(3) == ProtokollVerzio);
    const std::string nev = uzenet->Szoveg(1);
    FUZZ_ELLENORIZ(nev != sajatNev);
    for (int szek = 1; szek <= TJatekosok::Meret; ++szek) FUZZ_ELLENORIZ(szekek[szek].Nev != nev);
    FUZZ_ELLENORIZ(uzenet->Mezo(2) == JelszoKivonat(jelszo));
    return 0;
}
