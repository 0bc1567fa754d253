#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/uzenetek.h"
#include "treeshow/engine/elrendezes.h"
#include "treeshow/engine/szin.h"

namespace treeshow {

// The settings dialog without its widgets: five colour boxes, the timer's track bar and the
// tree's layout.
// A box lists indexes of the colour table and may have no selection.
class BeallitasLogika {
public:
    enum Doboz { HatterSzin, FeketeFeliratSzin, PirosFeliratSzin, ElSzin, FeketeMagassagSzin, kDobozSzam };
    static constexpr int kMaxPozicio = 10;

    explicit BeallitasLogika(platform::UzenetAblakok& uzenetek);

    const std::vector<int>& elemek(Doboz doboz) const { return dobozok_[doboz].elemek; }
    // Position in the box's list, or none.
    std::optional<int> kijeloles(Doboz doboz) const { return dobozok_[doboz].kijelolt; }
    std::optional<TSzin> szin(Doboz doboz) const;
    int pozicio() const { return pozicio_; }
    TElrendezes elrendezes() const { return elrendezes_; }

    // The user picks an entry: a new background rebuilds the edge and label boxes.
    void valaszt(Doboz doboz, int index);
    void pozicioValaszt(int pozicio);
    void elrendezesValaszt(TElrendezes elrendezes) { elrendezes_ = elrendezes; }

    // The main window's preset from the tree; lists are not rebuilt.
    void beallit(const TSzinek& szinek, int pozicio);

    // Each time the dialog is shown.
    void megjelenik();
    // False (after "Nem választott színt!") when the edge or label colour is missing.
    bool ok();
    void megse();

    // After OK: every box has a selection.
    TSzinek szinek() const;

private:
    struct TDoboz {
        std::vector<int> elemek;
        std::optional<int> kijelolt;
    };

    void tolt(Doboz doboz, std::initializer_list<int> kiveve);
    void kijelolSzin(Doboz doboz, std::optional<TSzin> szin);
    void hatterhezIgazit();

    platform::UzenetAblakok& uzenetek_;
    std::array<TDoboz, kDobozSzam> dobozok_;
    int pozicio_ = 1;
    std::array<std::optional<TSzin>, kDobozSzam> mentettSzinek_;
    int mentettPozicio_ = 1;
    TElrendezes elrendezes_ = TElrendezes::Felezo;
    TElrendezes mentettElrendezes_ = TElrendezes::Felezo;
};

}  // namespace treeshow
