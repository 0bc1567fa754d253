/*
 * A modal question box that adds Igen and then Nem through Gomb, fixes its size once both exist,
 * and reports the choice as exec's result.
 */
#include "tippkaro/ui/tkerdesablak.h"

#include <QPushButton>

namespace tippkaro {

TKerdesAblak::TKerdesAblak(QWidget* tulajdonos, const QString& szoveg, const QString& cim)
    : TUzenetDoboz(tulajdonos, szoveg, cim, QStyle::SP_MessageBoxQuestion),
      IgenGomb(Gomb(QStringLiteral("Igen"), true)),
      NemGomb(Gomb(QStringLiteral("Nem"), false)) {
    connect(IgenGomb, &QPushButton::clicked, this, &QDialog::accept);
    connect(NemGomb, &QPushButton::clicked, this, &QDialog::reject);
    MeretBeallit();
}

}  // namespace tippkaro
