#include "tippkaro/ui/ttippkarouzenetek.h"

#include "tippkaro/ui/tinfoablak.h"
#include "tippkaro/ui/tkerdesablak.h"

namespace tippkaro {

void TTippkaroUzenetek::mutat(platform::UzenetTipus tipus, const std::string& cim, const std::string& szoveg) {
    const auto kep = tipus == platform::UzenetTipus::Hiba             ? QStyle::SP_MessageBoxCritical
                     : tipus == platform::UzenetTipus::Figyelmeztetes ? QStyle::SP_MessageBoxWarning
                                                                      : QStyle::SP_MessageBoxInformation;
    TInfoAblak doboz(tulajdonos_, QString::fromStdString(szoveg), QString::fromStdString(cim), kep);
    doboz.exec();
}

platform::Valasz TTippkaroUzenetek::kerdez(const std::string& cim, const std::string& szoveg,
                                          platform::KerdesGombok) {
    TKerdesAblak doboz(tulajdonos_, QString::fromStdString(szoveg), QString::fromStdString(cim));
    return doboz.exec() == QDialog::Accepted ? platform::Valasz::Igen : platform::Valasz::Nem;
}

}  // namespace tippkaro
