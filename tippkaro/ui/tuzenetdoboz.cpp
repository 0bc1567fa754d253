/*
 * Common base of the message boxes: the constructor lays out icon and text, the derived class adds
 * its buttons with Gomb, and a single MeretBeallit call after the last button completes the row
 * and fixes the size.
 */
#include "tippkaro/ui/tuzenetdoboz.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "tippkaro/ui/kozepre.h"

namespace tippkaro {

namespace {
constexpr int kSzelesseg = 310;
constexpr int kMinMagassag = 111;
constexpr int kKepMeret = 48;
}  // namespace

TUzenetDoboz::TUzenetDoboz(QWidget* tulajdonos, const QString& szoveg, const QString& cim,
                           QStyle::StandardPixmap kep)
    : QDialog(tulajdonos, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      Kep(new QLabel),
      Szoveg(new QLabel(szoveg)),
      gombok_(new QHBoxLayout) {
    setWindowTitle(cim);
    Kep->setFixedSize(kKepMeret, kKepMeret);
    Kep->setPixmap(style()->standardIcon(kep).pixmap(kKepMeret, kKepMeret));
    Szoveg->setWordWrap(true);
    // Keeps characters such as < and & in a message from being read as markup.
    Szoveg->setTextFormat(Qt::PlainText);
    Szoveg->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    auto* felso = new QHBoxLayout;
    felso->setSpacing(12);
    felso->addWidget(Kep, 0, Qt::AlignTop);
    felso->addWidget(Szoveg, 1);
    gombok_->addStretch();
    auto* elrendezes = new QVBoxLayout(this);
    elrendezes->setContentsMargins(10, 10, 10, 8);
    elrendezes->addLayout(felso, 1);
    elrendezes->addLayout(gombok_);
}

QPushButton* TUzenetDoboz::Gomb(const QString& felirat, bool alapertelmezett) {
    auto* gomb = new QPushButton(felirat);
    QFont felkover = gomb->font();
    felkover.setBold(alapertelmezett);
    gomb->setFont(felkover);
    gomb->setDefault(alapertelmezett);
    // Push buttons in a dialog are auto-default unless told otherwise, and focus alone would then
    // make this one the default.
    gomb->setAutoDefault(alapertelmezett);
    gomb->setMinimumWidth(75);
    gombok_->addWidget(gomb);
    return gomb;
}

void TUzenetDoboz::MeretBeallit() {
    // Together with the stretch added in the constructor this centres the buttons; a button added
    // later would land to its right.
    gombok_->addStretch();
    // The wrapped text decides the height at the fixed width: a layout needing 90 pixels still
    // gets 111, one needing 180 gets 180.
    const int magassag = std::max(kMinMagassag, layout()->heightForWidth(kSzelesseg));
    setFixedSize(kSzelesseg, magassag);
}

void TUzenetDoboz::showEvent(QShowEvent* esemeny) {
    QDialog::showEvent(esemeny);
    KozepreIgazit(this);
}

}  // namespace tippkaro
