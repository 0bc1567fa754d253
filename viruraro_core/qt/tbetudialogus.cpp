/*
 * Runs a modal dialog for choosing a font, its style and its colour. The constructor fills the
 * controls from a TBetu, Betu() reads them back on top of the stored original, and Valaszt wraps
 * both around exec(). Every change of a control runs MintaFrissites, which also goes through
 * Betu(), so the sample shows what accepting would return. eredeti_ and kezdoNev_ are what Betu()
 * compares with and must be set before its first call.
 */
#include "viruraro_core/qt/tbetudialogus.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QSpinBox>
#include <QVBoxLayout>
#include <cstdlib>

#include "platform/widgets/okmegsegombok.h"
#include "viruraro_core/qt/szinpaletta.h"
#include "viruraro_core/qt/tqtrajzfelulet.h"

namespace viruraro {

namespace {

// Bit positions inside TBetu::stilus, used both for filling the check boxes and for reading them
// back.
constexpr std::uint8_t FelkoverBit = 1, DoltBit = 2, AlahuzottBit = 4, AthuzottBit = 8;
constexpr int LegnagyobbMeret = 200;

QIcon SzinIkon(std::uint32_t szin) {
    QPixmap minta(16, 12);
    minta.fill(WindowsSzin(szin));
    return QIcon(minta);
}

}  // namespace

// The widgets start without a parent; they get one when their layouts are installed, and Qt then
// deletes them with the dialog.
TBetuDialogus::TBetuDialogus(const TBetu& betu, QWidget* szulo)
    : QDialog(szulo),
      Nev(new QFontComboBox),
      Meret(new QSpinBox),
      Felkover(new QCheckBox(QStringLiteral("Félkövér"))),
      Dolt(new QCheckBox(QStringLiteral("Dőlt"))),
      Alahuzott(new QCheckBox(QStringLiteral("Aláhúzott"))),
      Athuzott(new QCheckBox(QStringLiteral("Áthúzott"))),
      Szin(new QComboBox),
      eredeti_(betu),
      minta_(new QLabel(QStringLiteral("AaBbÁáŐőŰű"))) {
    setWindowTitle(QStringLiteral("Betűtípus"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    Nev->setCurrentFont(BetuQtFont(betu));
    Nev->setEditable(false);
    // Read back after setCurrentFont, because Betu() must compare with the family the box really
    // shows, not with the one asked for.
    kezdoNev_ = Nev->currentFont().family();
    Meret->setRange(1, LegnagyobbMeret);
    // Shown without its sign, so -12 appears as 12; the spin box limits the value to 1 to 200.
    Meret->setValue(std::max(1, std::abs(betu.magassag)));
    Felkover->setChecked(betu.stilus & FelkoverBit);
    Dolt->setChecked(betu.stilus & DoltBit);
    Alahuzott->setChecked(betu.stilus & AlahuzottBit);
    Athuzott->setChecked(betu.stilus & AthuzottBit);
    bool megvan = false;
    for (const auto& s : AlapSzinek()) {
        Szin->addItem(SzinIkon(s.szin), QString::fromUtf8(s.nev), static_cast<uint>(s.szin));
        megvan = megvan || s.szin == betu.szin;
    }
    // A colour from a settings file that is not a basic one stays choosable.
    if (!megvan) Szin->addItem(SzinIkon(betu.szin), QStringLiteral("Egyéni"), static_cast<uint>(betu.szin));
    // By now the list holds the colour in any case, so findData finds an entry; both sides use
    // uint so that the values compare equal.
    Szin->setCurrentIndex(Szin->findData(static_cast<uint>(betu.szin)));

    auto* urlap = new QFormLayout;
    urlap->addRow(QStringLiteral("Betűtípus:"), Nev);
    urlap->addRow(QStringLiteral("Méret (képpont):"), Meret);
    urlap->addRow(QStringLiteral("Szín:"), Szin);
    auto* stilus = new QGroupBox(QStringLiteral("Stílus"));
    auto* stilusElrendezes = new QVBoxLayout(stilus);
    for (QCheckBox* c : {Felkover, Dolt, Alahuzott, Athuzott}) {
        stilusElrendezes->addWidget(c);
        connect(c, &QCheckBox::toggled, this, [this] { MintaFrissites(); });
    }
    auto* mintaDoboz = new QGroupBox(QStringLiteral("Minta"));
    auto* mintaElrendezes = new QVBoxLayout(mintaDoboz);
    minta_->setAlignment(Qt::AlignCenter);
    minta_->setMinimumSize(220, 60);
    mintaElrendezes->addWidget(minta_);

    QDialogButtonBox* gombok = platform::okMegseGombok(*this);

    auto* elrendezes = new QVBoxLayout(this);
    elrendezes->addLayout(urlap);
    elrendezes->addWidget(stilus);
    elrendezes->addWidget(mintaDoboz);
    elrendezes->addWidget(gombok);
    // The window follows the layout's size hint: it grows with the sample font and cannot be
    // resized by hand.
    elrendezes->setSizeConstraint(QLayout::SetFixedSize);

    connect(Nev, &QFontComboBox::currentFontChanged, this, [this] { MintaFrissites(); });
    connect(Meret, &QSpinBox::valueChanged, this, [this] { MintaFrissites(); });
    connect(Szin, &QComboBox::currentIndexChanged, this, [this] { MintaFrissites(); });
    // The signals were connected after the initial values were set, so nothing has drawn the
    // sample yet.
    MintaFrissites();
}

TBetu TBetuDialogus::Betu() const {
    // Starting from the original carries over whatever the controls do not change.
    TBetu betu = eredeti_;
    // A face that is not installed is shown as a substitute; it is kept unless another is chosen.
    if (Nev->currentFont().family() != kezdoNev_) betu.nev = Nev->currentFont().family().toStdString();
    // An untouched size keeps its original sign, and a changed one is stored as negative: choosing
    // 14 gives -14.
    if (Meret->value() != std::abs(eredeti_.magassag)) betu.magassag = -Meret->value();
    betu.stilus = static_cast<std::uint8_t>(
        (Felkover->isChecked() ? FelkoverBit : 0) | (Dolt->isChecked() ? DoltBit : 0) |
        (Alahuzott->isChecked() ? AlahuzottBit : 0) | (Athuzott->isChecked() ? AthuzottBit : 0));
    betu.szin = Szin->currentData().toUInt();
    return betu;
}

void TBetuDialogus::MintaFrissites() {
    const TBetu betu = Betu();
    minta_->setFont(BetuQtFont(betu));
    // A QFont carries no colour, so the colour goes through the style sheet, in the "#rrggbb" form
    // that name() returns.
    minta_->setStyleSheet(QStringLiteral("color: %1;").arg(WindowsSzin(betu.szin).name()));
}

std::optional<TBetu> TBetuDialogus::Valaszt(const TBetu& betu, QWidget* szulo) {
    TBetuDialogus dialogus(betu, szulo);
    // Cancelling or closing the window gives an empty result, which callers can tell from an
    // accepted but unchanged font.
    if (dialogus.exec() != QDialog::Accepted) return std::nullopt;
    return dialogus.Betu();
}

}  // namespace viruraro
