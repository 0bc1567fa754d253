#pragma once

#include "tippkaro/game/jatekszabalyok.h"
#include "tippkaro/settings/tbeallitasok.h"

namespace tippkaro {

// The seven rule settings of the settings record.
JatekSzabalyok BeallitottSzabalyok(const TBeallitasok& beallitasok);

}  // namespace tippkaro
