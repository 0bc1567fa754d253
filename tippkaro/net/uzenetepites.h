#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tippkaro {

// One builder for each message with fields (their fields and directions: kulcsszavak.h); a message
// without fields is UzenetEpit(keyword). The rules' message is SzabalyokUzenet, beside its reader.

std::string BelepUzenet(std::string_view nev, std::string_view jelszoKivonat);
std::string SzekUzenet(int szek);
std::string ReakcioIdoUzenet(int masodperc);
std::string JatekosUzenet(int szek, std::string_view nev, int tipus);
std::string KeszUzenet(int szek, bool kesz);
std::string ChatUzenet(std::string_view sor);
// kezek: field 1 as LeosztasKezek builds it for the receiver.
std::string LeosztasUzenet(std::string_view kezek, std::string_view aduKod);
std::string VallalokUzenet(int tipp);
std::string VallaltUzenet(int szek, int tipp);
std::string LapUzenet(int hely);
std::string LapDobUzenet(int szek, int hely, std::string_view kod);
std::string KorVegeUzenet(int nyertes);
// pontok: the total points of seats 1-5, nullopt for an empty seat.
std::string JatekAllapotUzenet(int leosztas, int oszto, const std::array<std::optional<int>, 5>& pontok);

}  // namespace tippkaro
