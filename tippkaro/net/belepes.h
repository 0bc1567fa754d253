#pragma once

#include <string_view>

#include "tippkaro/game/tjatekosok.h"
#include "tippkaro/net/tuzenet.h"

namespace tippkaro {

enum class TBelepesValasz { Elfogad, RosszVerzio, RosszNev, JelszoKell, RosszJelszo };

// The host's answer to a BELEP, checked in this order: version, a name no player may have
// (NevMegengedett) or one already in use (any seat's name or the host player's own name,
// case-sensitive), password.
TBelepesValasz BelepesDontes(const TUzenet& belep, const TJatekosok& szekek, std::string_view sajatNev,
                             std::string_view szerverJelszo);

// The password part of the check alone: JelszoKell, RosszJelszo or Elfogad.
TBelepesValasz JelszoDontes(std::string_view kivonat, std::string_view szerverJelszo);

// KAPCS_OK for an acceptance, else the refusal keyword.
std::string_view BelepesValaszKulcsszo(TBelepesValasz valasz);

// Whether the host handles this keyword from a connection. Until its login a connection gets only
// its BELEP handled (so a seat still named "?" can neither be ready nor chat); after it, BELEP is
// ignored.
bool SzerverKezeli(std::string_view kulcsszo, bool belepett);

}  // namespace tippkaro
