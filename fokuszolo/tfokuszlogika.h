#pragma once

#include <array>

#include "fokuszolo/telozmeny.h"
#include "viruraro_core/trajzlogika.h"

namespace fokuszolo {

// The move dialog without its window: moves the view in fixed steps of base-picture pixels.
// "OK" keeps the moved view in the current history entry, "Mégsem" goes back to the view at
// opening; closing by the frame keeps the moved view on the screen only.
class TFokuszLogika {
public:
    static constexpr std::array<const char*, 3> LepesNevek{"Kicsi", "Közepes", "Nagy"};
    static constexpr std::array<int, 3> Lepesek{1, 10, 30};
    static constexpr int KezdoLepes = 1;  // list position of "Közepes"

    enum Gomb { Balra = 1, Jobbra = 2, Le = 3, Fel = 4 };  // BitBtn1 ... BitBtn4

    // FormCreate: the step is "Közepes", the view at opening is kept.
    TFokuszLogika(viruraro::TRajzLogika& logika, TElozmeny& elozmeny);

    void ComboBox1Change(int index);
    // One step in the direction of the picture button; a step out of the base area is refused,
    // and the map is redrawn either way.
    void ButtonKezelo(int gomb);
    void ButtonOkClick();
    void ButtonMegsemClick();

    int Lepes() const { return lepes_; }

private:
    viruraro::TRajzLogika& logika_;
    TElozmeny& elozmeny_;
    int lepes_ = Lepesek[KezdoLepes];
    viruraro::TNezet nyitaskor_;
};

}  // namespace fokuszolo
