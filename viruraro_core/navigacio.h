#pragma once

#include <optional>

#include "viruraro_core/tnezet.h"

namespace viruraro {

enum class TIrany { Balra, Jobbra, Fel, Le };

// An arrow key: the view moves a tenth of its width (or height) that way, never out of the base
// area (at its edge by what room is left); the zoom factor stays. Empty when there is no room.
std::optional<TNezet> NyilEltolas(const TNezet& nezet, TIrany irany);

// The image pixel about which "+" and "−" zoom: the middle of the drawing area.
inline int KozepX(const TNezet& nezet) {
    return nezet.W / 2;
}
inline int KozepY(const TNezet& nezet) {
    return nezet.H / 2;
}

// What a program does with the keyboard and bookmark commands: its own way of changing the view
// (Fokuszolo keeps a history) and when its commands are allowed.
class TNavigalo {
public:
    virtual ~TNavigalo() = default;
    virtual void Eltolas(TIrany irany) = 0;
    // +1 in, -1 out, about the middle of the image, with the wheel's steps and limits.
    virtual void Nagyitas(int irany) = 0;
    // A view from elsewhere (a bookmark) shown as the program shows its own view changes.
    virtual void UjNezet(const TNezet& nezet) = 0;
    virtual bool EltolasEngedelyezett() const { return true; }
    virtual bool NezetValtasEngedelyezett() const { return true; }
};

}  // namespace viruraro
