/*
 * Asks for the scale and format of a saved picture, and settles the format again once the file
 * name is known, because an extension in the name outranks the choice made here.
 */
#include "treeshow/app/widgets/tkepmentesform.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QSpinBox>

#include "platform/widgets/okmegsegombok.h"

namespace treeshow {

TKepMentesForm::TKepMentesForm(QWidget* szulo) : QDialog(szulo) {
    setWindowTitle(QStringLiteral("Kép mentése"));
    Nagyitas = new QSpinBox(this);
    Nagyitas->setRange(10, 400);
    Nagyitas->setSingleStep(25);
    Nagyitas->setValue(100);
    Nagyitas->setSuffix(QStringLiteral(" %"));
    Formatum = new QComboBox(this);
    // SVG must stay second: valasztas() recognises it by index 1.
    Formatum->addItems({QStringLiteral("PNG kép"), QStringLiteral("SVG rajz")});
    QDialogButtonBox* gombok = platform::okMegseGombok(*this);
    auto* urlap = new QFormLayout(this);
    urlap->addRow(QStringLiteral("&Nagyítás:"), Nagyitas);
    urlap->addRow(QStringLiteral("&Formátum:"), Formatum);
    urlap->addRow(gombok);
}

TKepMentesForm::Valasztas TKepMentesForm::valasztas() const {
    // Percent becomes a factor: 150 gives 1.5, and the spin box's range keeps it between 0.1 and
    // 4.
    return {Nagyitas->value() / 100.0, Formatum->currentIndex() == 1};
}

bool TKepMentesForm::svgFajl(const QString& fajl, bool valasztott) {
    // Only the part after the last dot counts, in any case: "fa.SVG" is SVG even if PNG was
    // chosen, while "fa.v2" follows the choice.
    const QString kiterjesztes = QFileInfo(fajl).suffix().toLower();
    if (kiterjesztes == QLatin1String("svg")) return true;
    if (kiterjesztes == QLatin1String("png")) return false;
    return valasztott;
}

std::optional<TKepMentesForm::Valasztas> TKepMentesForm::kerdez() {
    // The window's type is set after the rows were laid out.
    adjustSize();
    Nagyitas->setFocus();
    // A typed number then replaces the old one.
    Nagyitas->selectAll();
    if (exec() != QDialog::Accepted) return std::nullopt;
    return valasztas();
}

}  // namespace treeshow
