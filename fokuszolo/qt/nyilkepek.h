#pragma once

#include <QIcon>
#include <QPixmap>

namespace fokuszolo {

enum class TNyilIrany { Fel, Balra, Jobbra, Le };

// A 16 x 16 arrow pointing in the direction: red with a black outline, or grey when disabled.
QPixmap NyilKep(TNyilIrany irany, bool engedelyezett);
// Both pictures of an arrow for a button.
QIcon NyilIkon(TNyilIrany irany);

}  // namespace fokuszolo
