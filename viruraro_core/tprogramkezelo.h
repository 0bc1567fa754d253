#pragma once

#include "viruraro_core/tprogramkonfig.h"

namespace viruraro {

// What a program adds to the shared window: its mouse and wheel behaviour on the image (image
// pixels), the menu commands the shared logic hands back, and the window's size changes.
class TProgramKezelo {
public:
    virtual ~TProgramKezelo() = default;
    // After the shared press handling (selection cleared, pick made).
    virtual void KepMouseDown(bool balGomb, int x, int y) = 0;
    // Pointer moves over the image with a button held.
    virtual void KepMouseMove(bool balLenyomva, int x, int y) = 0;
    // Any button released.
    virtual void KepMouseUp(int x, int y) = 0;
    virtual void Kerek(int delta, int x, int y) = 0;
    // Kezdokep comes here after the shared logic has shown the initial view.
    virtual void Parancs(TParancs parancs) = 0;
    // The end of the window's start-up.
    virtual void IndulasVege() = 0;
    // The window's size changed (without the window system's frame).
    virtual void AblakAtmeretezve(int szelesseg, int magassag) = 0;
    // Whether a drag of the image is in progress (the window shows the drag cursor then).
    virtual bool HuzasFolyik() const = 0;
};

}  // namespace viruraro
