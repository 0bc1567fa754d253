#include "tippkaro/ui/ttippkarouzenetek.h"

#include <QApplication>

#include "tippkaro/ui/tinfoablak.h"
#include "tippkaro/ui/tkerdesablak.h"

namespace tippkaro {

namespace {

// The box belongs to the window the user is working in, so that closing it gives that window the
// keyboard back (a dialog's field that failed a check gets the focus); it is centred over the main
// window all the same.
QWidget* Tulajdonos(QWidget* alap) {
    QWidget* aktiv = QApplication::activeModalWidget();
    if (!aktiv) aktiv = QApplication::activeWindow();
    return aktiv ? aktiv : alap;
}

}  // namespace

void TTippkaroUzenetek::mutat(platform::UzenetTipus tipus, const std::string& cim,
                              const std::string& szoveg) {
    const auto kep = tipus == platform::UzenetTipus::Hiba             ? QStyle::SP_MessageBoxCritical
                     : tipus == platform::UzenetTipus::Figyelmeztetes ? QStyle::SP_MessageBoxWarning
                                                                      : QStyle::SP_MessageBoxInformation;
    TInfoAblak doboz(Tulajdonos(tulajdonos_), QString::fromStdString(szoveg), QString::fromStdString(cim),
                     kep);
    doboz.exec();
}

platform::Valasz TTippkaroUzenetek::kerdez(const std::string& cim, const std::string& szoveg,
                                           platform::KerdesGombok) {
    TKerdesAblak doboz(Tulajdonos(tulajdonos_), QString::fromStdString(szoveg), QString::fromStdString(cim));
    return doboz.exec() == QDialog::Accepted ? platform::Valasz::Igen : platform::Valasz::Nem;
}

}  // namespace tippkaro
