#pragma once

#include "viruraro_core/tprogramkonfig.h"

namespace viruraro {

// What a program adds to the shared window: its mouse and wheel behaviour on the image (image
// pixels) and the menu commands the shared logic hands back.
class TEgerKezelo {
public:
    virtual ~TEgerKezelo() = default;
    // After the shared press handling (selection cleared, pick made).
    virtual void KepMouseDown(bool balGomb, int x, int y) = 0;
    virtual void KepMouseMove(bool balLenyomva, int x, int y) = 0;
    virtual void KepMouseUp(int x, int y) = 0;
    virtual void Kerek(int delta, int x, int y) = 0;
    virtual void Parancs(TParancs parancs) = 0;
    // The end of the window's start-up.
    virtual void IndulasVege() = 0;
    // Whether a drag of the image is in progress (the window shows the drag cursor then).
    virtual bool HuzasFolyik() const = 0;
};

}  // namespace viruraro
