/*
 * Turns the game rules into a SZABALYOK message and back. Both directions rely on the same field
 * order, with the keyword at index 0 and the values at 1 to 7, so a change to one needs the same
 * change in the other. Reading checks the numbers before it fills the result, so a caller gets
 * complete rules or nothing.
 */
#include "tippkaro/net/szabalyokuzenet.h"

#include "tippkaro/game/leosztastabla.h"
#include "tippkaro/net/kulcsszavak.h"

namespace tippkaro {

std::string SzabalyokUzenet(const JatekSzabalyok& sz) {
    return UzenetEpit(Kulcsszo::SZABALYOK,
                      {SzamMezo(sz.JatekHossz), JelzoMezo(sz.NyiltLapok), JelzoMezo(sz.AdutRakniKotelezo),
                       SzamMezo(sz.UtesPont), SzamMezo(sz.PluszPont), SzamMezo(sz.BuntetoPont),
                       JelzoMezo(sz.UtesPontMindenkinek)});
}

std::optional<JatekSzabalyok> SzabalyokBontasa(const TUzenet& uzenet) {
    const auto hossz = uzenet.Szam(1);
    const auto utes = uzenet.Szam(4);
    const auto plusz = uzenet.Szam(5);
    const auto bunteto = uzenet.Szam(6);
    // A length for which LeosztasokSzama() gives 0 deals is refused. The flags are not checked
    // here, so an odd flag value does not reject the message.
    if (!hossz || !utes || !plusz || !bunteto || LeosztasokSzama(*hossz) == 0) return std::nullopt;
    // Values beyond what the rules dialog allows would overflow the scores of a game.
    const auto Kozott = [](int ertek, int tol, int ig) { return ertek >= tol && ertek <= ig; };
    // Both ends are allowed: 10 points per trick pass and 11 fail, a penalty of -10 passes and 1
    // fails.
    if (!Kozott(*utes, 0, 10) || !Kozott(*plusz, 0, 10) || !Kozott(*bunteto, -10, 0)) return std::nullopt;
    JatekSzabalyok sz;
    sz.JatekHossz = *hossz;
    sz.NyiltLapok = uzenet.Jelzo(2);
    sz.AdutRakniKotelezo = uzenet.Jelzo(3);
    sz.UtesPont = *utes;
    sz.PluszPont = *plusz;
    sz.BuntetoPont = *bunteto;
    sz.UtesPontMindenkinek = uzenet.Jelzo(7);
    return sz;
}

}  // namespace tippkaro
