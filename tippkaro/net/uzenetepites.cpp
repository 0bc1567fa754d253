/*
 * Builds the text of one protocol message per function and hands it back, keeping no state.
 * Numbers go through SzamMezo, flags through JelzoMezo and free text such as names and chat
 * through SzovegMezo, and UzenetEpit gets the keyword with the fields in order. Values that arrive
 * already coded, such as the password digest, the hands and the card codes, are passed on as they
 * are, so the caller answers for their form.
 */
#include "tippkaro/net/uzenetepites.h"

#include "tippkaro/net/jelszokivonat.h"
#include "tippkaro/net/kulcsszavak.h"
#include "tippkaro/net/tuzenet.h"

namespace tippkaro {

std::string BelepUzenet(std::string_view nev, std::string_view jelszoKivonat) {
    // The last two fields are constants, not parameters, so no caller can log in without them.
    return UzenetEpit(Kulcsszo::BELEP, {SzovegMezo(nev), jelszoKivonat, ProtokollVerzio, VisszaterhetJelzo});
}

std::string SzekUzenet(int szek) {
    return UzenetEpit(Kulcsszo::SZEK, {SzamMezo(szek)});
}

std::string ReakcioIdoUzenet(int masodperc) {
    return UzenetEpit(Kulcsszo::REAKCIOIDO, {SzamMezo(masodperc)});
}

std::string JatekosUzenet(int szek, std::string_view nev, int tipus) {
    return UzenetEpit(Kulcsszo::JATEKOS, {SzamMezo(szek), SzovegMezo(nev), SzamMezo(tipus)});
}

std::string KeszUzenet(int szek, bool kesz) {
    return UzenetEpit(Kulcsszo::KESZ, {SzamMezo(szek), JelzoMezo(kesz)});
}

std::string ChatUzenet(std::string_view sor) {
    return UzenetEpit(Kulcsszo::CHAT, {SzovegMezo(sor)});
}

std::string LeosztasUzenet(std::string_view kezek, std::string_view aduKod) {
    return UzenetEpit(Kulcsszo::LEOSZTAS, {kezek, aduKod});
}

std::string VallalokUzenet(int tipp) {
    return UzenetEpit(Kulcsszo::VALLALOK, {SzamMezo(tipp)});
}

std::string VallaltUzenet(int szek, int tipp) {
    return UzenetEpit(Kulcsszo::VALLALT, {SzamMezo(szek), SzamMezo(tipp)});
}

std::string LapUzenet(int hely) {
    return UzenetEpit(Kulcsszo::LAP, {SzamMezo(hely)});
}

std::string LapDobUzenet(int szek, int hely, std::string_view kod) {
    return UzenetEpit(Kulcsszo::LAPDOB, {SzamMezo(szek), SzamMezo(hely), kod});
}

std::string KorVegeUzenet(int nyertes) {
    return UzenetEpit(Kulcsszo::KORVEGE, {SzamMezo(nyertes)});
}

std::string JatekAllapotUzenet(int leosztas, int oszto, const std::array<std::optional<int>, 5>& pontok) {
    std::array<std::string, 5> p;
    // A missing score becomes an empty field instead of a zero, and the later seats keep their
    // positions: with only seat 2 empty, p[1] is empty and p[2] still belongs to seat 3.
    for (std::size_t i = 0; i < p.size(); ++i) p[i] = pontok[i] ? SzamMezo(*pontok[i]) : std::string();
    return UzenetEpit(Kulcsszo::JATEKALLAPOT,
                      {SzamMezo(leosztas), SzamMezo(oszto), p[0], p[1], p[2], p[3], p[4]});
}

}  // namespace tippkaro
