#pragma once

#include <optional>
#include <string>

#include "tippkaro/game/jatekszabalyok.h"
#include "tippkaro/net/tuzenet.h"

namespace tippkaro {

// SZABALYOK: length, open cards, compulsory trump, points per trick, bonus, penalty, points for
// everybody.
std::string SzabalyokUzenet(const JatekSzabalyok& szabalyok);

// nullopt when a number field is not a whole number, the length is not 0-2 or a points value is
// outside its range (per trick 0-10, bonus 0-10, penalty -10-0): the message is ignored. Only "1"
// sets a flag.
std::optional<JatekSzabalyok> SzabalyokBontasa(const TUzenet& uzenet);

}  // namespace tippkaro
