#pragma once

#include "viruraro_core/nagyitas.h"
#include "viruraro_core/navigacio.h"
#include "viruraro_core/tprogramkezelo.h"
#include "viruraro_core/trajzlogika.h"

namespace viruraro {

// Viruraro's own view changes: one zoom step per wheel notch (120 units, collected from smaller
// deltas) about the pointer, and panning by dragging the image once the view is not the whole
// network. The keyboard moves and zooms the same way: arrows pan, "+" and "−" are wheel steps about
// the middle of the image.
class TViruraroEger final : public TProgramKezelo, public TNavigalo {
public:
    static constexpr int HuzasKuszob = 5;  // pixels the pointer moves before a drag begins

    explicit TViruraroEger(TRajzLogika& logika) : logika_(logika) {}

    void KepMouseDown(bool balGomb, int x, int y) override;
    void KepMouseMove(bool balLenyomva, int x, int y) override;
    void KepMouseUp(int x, int y) override;
    void Kerek(int delta, int x, int y) override;
    void Parancs(TParancs) override {}
    void IndulasVege() override { UzenetEngedve = true; }
    void AblakAtmeretezve(int, int) override {}
    bool HuzasFolyik() const override { return huzas_; }

    void Eltolas(TIrany irany) override;
    void Nagyitas(int irany) override;
    // Shifted into the base area like every zoom and drag (a bookmark from another screen size
    // may reach out of it); one wider than the whole picture is the initial view.
    void UjNezet(const TNezet& nezet) override;

    // Whether "Túl nagy nagyítás!" may be shown now: never twice at a time.
    bool UzenetEngedve = false;

private:
    // One wheel step; false when the step ended the turn (refused, or back to the whole network).
    bool Lepes(int irany, int x, int y);

    TRajzLogika& logika_;
    TKerekGyujto gyujto_;
    bool elokeszitve_ = false;
    bool huzas_ = false;
    int kezdoX_ = 0, kezdoY_ = 0;
    int refX_ = 0, refY_ = 0;
};

}  // namespace viruraro
