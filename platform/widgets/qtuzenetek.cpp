/*
 * Implements the message interface with QMessageBox: each call builds a box on the stack, adds its
 * own captions, widens it for the title and blocks in exec() until the user answers. kerdez then
 * maps the clicked button to a Valasz.
 */
#include "platform/widgets/qtuzenetek.h"

#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>

namespace platform {
namespace {

// A short text makes a box so narrow that a window manager cuts its title ("Ere…ny"): leave room
// for the title and the frame's icon and buttons.
void cimFerjenEl(QMessageBox& doboz) {
    auto* racs = qobject_cast<QGridLayout*>(doboz.layout());
    // Without a grid layout the box keeps its own width.
    if (!racs) return;
    const int szelesseg = doboz.fontMetrics().horizontalAdvance(doboz.windowTitle()) * 3 / 2 + 160;
    // A zero-height spacer in a new last row across all columns forces the width: a title of 100
    // pixels asks for 310. The layout owns the item.
    racs->addItem(new QSpacerItem(szelesseg, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), racs->rowCount(),
                  0, 1, racs->columnCount());
}

}  // namespace

void QtUzenetAblakok::mutat(UzenetTipus tipus, const std::string& cim, const std::string& szoveg) {
    const auto ikon = tipus == UzenetTipus::Hiba             ? QMessageBox::Critical
                      : tipus == UzenetTipus::Figyelmeztetes ? QMessageBox::Warning
                                                             : QMessageBox::Information;
    QMessageBox doboz(ikon, QString::fromStdString(cim), QString::fromStdString(szoveg), QMessageBox::NoButton,
                      szulo_);
    doboz.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    cimFerjenEl(doboz);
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
        // Escape and the title bar's close button answer with the escape button: Mégse here, Nem
        // when there are two buttons.
        doboz.setEscapeButton(megse);
    } else {
        doboz.setEscapeButton(nem);
    }
    doboz.setDefaultButton(igen);
    cimFerjenEl(doboz);
    doboz.exec();
    if (doboz.clickedButton() == igen) return Valasz::Igen;
    // In the two-button box anything but Igen counts as Nem, so Megse is returned only where it
    // was offered.
    if (doboz.clickedButton() == nem || megse == nullptr) return Valasz::Nem;
    return Valasz::Megse;
}

}  // namespace platform
