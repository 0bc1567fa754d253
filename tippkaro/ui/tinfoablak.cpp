/*
 * Completes the shared message box with one OK button that accepts the dialog, and sets the size
 * once the button exists.
 */
#include "tippkaro/ui/tinfoablak.h"

#include <QPushButton>

namespace tippkaro {

TInfoAblak::TInfoAblak(QWidget* tulajdonos, const QString& szoveg, const QString& cim,
                       QStyle::StandardPixmap kep)
    : TUzenetDoboz(tulajdonos, szoveg, cim, kep), OKGomb(Gomb(QStringLiteral("OK"), true)) {
    connect(OKGomb, &QPushButton::clicked, this, &QDialog::accept);
    MeretBeallit();
}

}  // namespace tippkaro
