#pragma once

#include "fokuszolo/tfokuszolokezelo.h"
#include "viruraro_core/qt/trajzform.h"

namespace fokuszolo {

// Plugs Fokuszolo's commands into the shared window: menu enabling, the full window size and
// the move dialog. Call before the window's start-up.
void FokuszoloBekotes(viruraro::TRajzForm& ablak, TFokuszoloKezelo& kezelo);

}  // namespace fokuszolo
