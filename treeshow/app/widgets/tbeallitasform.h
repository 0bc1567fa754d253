#pragma once

#include <QDialog>
#include <array>

#include "treeshow/app/beallitaslogika.h"

class QComboBox;
class QLabel;
class QSlider;

namespace treeshow {

// "Beállítások": the five colours of the tree and the speed of the continuous run.
class TBeallitasForm final : public QDialog {
    Q_OBJECT
public:
    TBeallitasForm(platform::UzenetAblakok& uzenetek, QWidget* szulo);

    // Shows the dialog modally; true when closed with OK.
    bool kerdez();
    // The main window's preset from the current tree.
    void beallit(const TSzinek& szinek, int pozicio);

    BeallitasLogika& logika() { return logika_; }
    QComboBox* doboz(BeallitasLogika::Doboz d) const { return dobozok_[d]; }

    QComboBox* HatterSzin;
    QComboBox* FeketeFeliratSzin;
    QComboBox* PirosFeliratSzin;
    QComboBox* ElSzin;
    QComboBox* FeketeMagassagSzin;
    QSlider* IdoBeallit;
    // The interval of the track bar's position, shown beside it while it moves.
    QLabel* IdoErtek;
    // "Felező" (the classic halving layout) or "Átfedés nélkül" (no two circles overlap).
    QComboBox* Elrendezes;

    void OkClick();
    void MegseClick();

protected:
    void reject() override;

private:
    void dobozTolt(BeallitasLogika::Doboz d);
    void frissit();
    void idoKiir(int pozicio);

    BeallitasLogika logika_;
    std::array<QComboBox*, BeallitasLogika::kDobozSzam> dobozok_;
};

}  // namespace treeshow
