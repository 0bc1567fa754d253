/*
 * Decides whether a client may join, which keyword answers it and which messages the server takes
 * from it. BelepesDontes checks version and name and leaves the password to JelszoDontes;
 * BelepesValaszKulcsszo turns the verdict into a keyword. Nothing is stored between calls.
 */
#include "tippkaro/net/belepes.h"

#include <string>

#include "tippkaro/net/jelszokivonat.h"
#include "tippkaro/net/kulcsszavak.h"
#include "tippkaro/net/nevellenorzes.h"

namespace tippkaro {

TBelepesValasz BelepesDontes(const TUzenet& belep, const TJatekosok& szekek, std::string_view sajatNev,
                             std::string_view szerverJelszo) {
    // The version comes first, so a client with another protocol hears about that and not about
    // its name or password.
    if (belep.Mezo(3) != ProtokollVerzio) return TBelepesValasz::RosszVerzio;
    if (!NevMegengedett(belep.Mezo(1))) return TBelepesValasz::RosszNev;
    const std::string nev = belep.Szoveg(1);
    bool foglaltNev = nev == sajatNev;
    // A name equal to the host's or to that of any seat, computers included, counts as taken.
    for (int szek = 1; szek <= TJatekosok::Meret; ++szek) foglaltNev = foglaltNev || szekek[szek].Nev == nev;
    if (foglaltNev) return TBelepesValasz::RosszNev;
    return JelszoDontes(belep.Mezo(2), szerverJelszo);
}

TBelepesValasz JelszoDontes(std::string_view kivonat, std::string_view szerverJelszo) {
    if (!szerverJelszo.empty()) {
        if (kivonat.empty()) return TBelepesValasz::JelszoKell;
        return kivonat == JelszoKivonat(szerverJelszo) ? TBelepesValasz::Elfogad
                                                       : TBelepesValasz::RosszJelszo;
    }
    // Without a server password a client that sends a hash is still refused.
    return kivonat.empty() ? TBelepesValasz::Elfogad : TBelepesValasz::RosszJelszo;
}

std::string_view BelepesValaszKulcsszo(TBelepesValasz valasz) {
    switch (valasz) {
        case TBelepesValasz::Elfogad:
            return Kulcsszo::KAPCS_OK;
        case TBelepesValasz::RosszVerzio:
            return Kulcsszo::ROSSZVERZIO;
        case TBelepesValasz::RosszNev:
            return Kulcsszo::ROSSZNEV;
        case TBelepesValasz::JelszoKell:
            return Kulcsszo::JELSZOKELL;
        case TBelepesValasz::RosszJelszo:
            return Kulcsszo::ROSSZJELSZO;
    }
    // Reached only by a value outside the enumeration.
    return Kulcsszo::ROSSZJELSZO;
}

bool SzerverKezeli(std::string_view kulcsszo, bool belepett) {
    // BELEP is accepted only before joining, so a joined client can't join twice.
    if (kulcsszo == Kulcsszo::BELEP) return !belepett;
    if (!belepett) return false;
    return kulcsszo == Kulcsszo::KESZVAGYOK || kulcsszo == Kulcsszo::NEMVAGYOKKESZ ||
           kulcsszo == Kulcsszo::CHAT || kulcsszo == Kulcsszo::VALLALOK || kulcsszo == Kulcsszo::LAP;
}

}  // namespace tippkaro
