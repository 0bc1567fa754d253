/*
 * Shifts the current view by the chosen step and redraws it through TRajzLogika, while the history
 * entry changes only on OK and cancelling puts back the edges saved by the constructor.
 */
#include "fokuszolo/tfokuszlogika.h"

namespace fokuszolo {

TFokuszLogika::TFokuszLogika(viruraro::TRajzLogika& logika, TElozmeny& elozmeny)
    : logika_(logika), elozmeny_(elozmeny), nyitaskor_(logika.Nezet()) {}

void TFokuszLogika::ComboBox1Change(int index) {
    if (index >= 0 && index < static_cast<int>(Lepesek.size())) lepes_ = Lepesek[index];
}

void TFokuszLogika::ButtonKezelo(int gomb) {
    viruraro::TNezet n = logika_.Nezet();
    switch (gomb) {
        case Balra:
            // A step that does not fit is refused whole, not shortened: with step 10, Bal 10
            // becomes 0 but Bal 9 stays. Both edges move together, which keeps the width.
            if (n.Bal >= lepes_) {
                n.Bal -= lepes_;
                n.Jobb -= lepes_;
            }
            break;
        case Jobbra:
            if (n.W - lepes_ >= n.Jobb) {
                n.Bal += lepes_;
                n.Jobb += lepes_;
            }
            break;
        case Le:
            if (n.Lent >= lepes_) {
                n.Lent -= lepes_;
                n.Fent -= lepes_;
            }
            break;
        case Fel:
            if (n.H - lepes_ >= n.Fent) {
                n.Lent += lepes_;
                n.Fent += lepes_;
            }
            break;
        default:
            return;
    }
    logika_.NezetBeallit(n);
}

void TFokuszLogika::ButtonOkClick() {
    elozmeny_.AktualisAtir(logika_.Nezet());
}

void TFokuszLogika::ButtonMegsemClick() {
    // Start from the current view, so that only the four edges are taken back.
    viruraro::TNezet n = logika_.Nezet();
    n.Bal = nyitaskor_.Bal;
    n.Jobb = nyitaskor_.Jobb;
    n.Lent = nyitaskor_.Lent;
    n.Fent = nyitaskor_.Fent;
    logika_.NezetBeallit(n);
}

}  // namespace fokuszolo
