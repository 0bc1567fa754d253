#include "platform/widgets/qtuzenetek.h"

#include <QMessageBox>
#include <QPushButton>

namespace platform {

void QtUzenetAblakok::mutat(UzenetTipus tipus, const std::string& cim, const std::string& szoveg) {
    const auto ikon = tipus == UzenetTipus::Hiba             ? QMessageBox::Critical
                      : tipus == UzenetTipus::Figyelmeztetes ? QMessageBox::Warning
                                                             : QMessageBox::Information;
    QMessageBox doboz(ikon, QString::fromStdString(cim), QString::fromStdString(szoveg), QMessageBox::NoButton,
                      szulo_);
    doboz.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    doboz.exec();
}

Valasz QtUzenetAblakok::kerdez(const std::string& cim, const std::string& szoveg, KerdesGombok gombok) {
    QMessageBox doboz(QMessageBox::Question, QString::fromStdString(cim), QString::fromStdString(szoveg),
                      QMessageBox::NoButton, szulo_);
    auto* igen = doboz.addButton(QStringLiteral("&Igen"), QMessageBox::YesRole);
    auto* nem = doboz.addButton(QStringLiteral("&Nem"), QMessageBox::NoRole);
    QPushButton* megse = nullptr;
    if (gombok == KerdesGombok::IgenNemMegse) {
        megse = doboz.addButton(QStringLiteral("Mégse"), QMessageBox::RejectRole);
        doboz.setEscapeButton(megse);
    } else {
        doboz.setEscapeButton(nem);
    }
    doboz.setDefaultButton(igen);
    doboz.exec();
    if (doboz.clickedButton() == igen) return Valasz::Igen;
    if (doboz.clickedButton() == nem || megse == nullptr) return Valasz::Nem;
    return Valasz::Megse;
}

}  // namespace platform
