#pragma once

#include "viruraro_core/tnezet.h"

namespace viruraro {

// One wheel step about the pointer: the new view, a refusal or a return to the initial view.
struct TKerekEredmeny {
    enum Fajta { Valtozatlan, Uj, TulNagy, Kezdokep } fajta = Valtozatlan;
    TNezet nezet;
};

// delta > 0 zooms in, delta < 0 out, 0 changes nothing; (x, y) is the pointer on the image.
TKerekEredmeny KerekNagyitas(const TNezet& nezet, int delta, int x, int y);

// Collects wheel rotation (angleDelta units, 120 per notch) into whole zoom steps, so that a
// high-resolution wheel or a touchpad zooms as far as a mouse wheel. A turn the other way
// drops what was left of the old direction.
class TKerekGyujto {
public:
    static constexpr int Egyseg = 120;
    // The whole steps the rotation completes: positive in, negative out.
    int Lepesek(int delta);
    void Urit() { maradek_ = 0; }

private:
    int maradek_ = 0;
};

// Where the image of one view lands in the image of another: x' = x * skala + dx, the same for y.
// Shows the last finished image as a preview of a new view until it is redrawn.
struct TKepLekepezes {
    double skala = 1.0, dx = 0.0, dy = 0.0;
};
TKepLekepezes NezetLekepezes(const TNezet& regi, const TNezet& uj);

// Drag direction from the reference point with a 5-pixel dead band: 1 up-left ... 5 level ... 9
// down-right, as on a numeric keypad read from the top.
int HuzasIrany(int x, int y, int rx, int ry);
// Whether a move in that direction is refused at the edges of the base area.
bool HuzasTiltott(const TNezet& nezet, int irany);
// The view moved so that the base point under (rx, ry) comes under (x, y), shifted into the area.
TNezet HuzasNezet(const TNezet& nezet, int x, int y, int rx, int ry);

}  // namespace viruraro
