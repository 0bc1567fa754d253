/*
 * Lets the user choose a colour from palette buttons or through three number boxes, beside a
 * sample that follows the choice. The boxes are the only store of the colour: SzinBeallit writes
 * the starting value and the palette clicks into them, and Szin puts the number together from them
 * again. Valaszt wraps this in one modal call.
 */
#include "viruraro_core/qt/tszindialogus.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "platform/widgets/okmegsegombok.h"
#include "viruraro_core/qt/szinpaletta.h"
#include "viruraro_core/qt/tqtrajzfelulet.h"

namespace viruraro {

namespace {

constexpr int PalettaOszlop = 8;
constexpr int GombOldal = 22;

QString Hatter(std::uint32_t szin) {
    return QStringLiteral("background-color: %1; border: 1px solid gray;").arg(WindowsSzin(szin).name());
}

}  // namespace

TSzinDialogus::TSzinDialogus(std::uint32_t szin, QWidget* szulo)
    : QDialog(szulo), piros_(new QSpinBox), zold_(new QSpinBox), kek_(new QSpinBox), minta_(new QFrame) {
    setWindowTitle(QStringLiteral("Szín"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* paletta = new QGridLayout;
    paletta->setSpacing(3);
    int i = 0;
    for (const auto& s : AlapSzinek()) {
        auto* gomb = new QPushButton;
        gomb->setFixedSize(GombOldal, GombOldal);
        gomb->setToolTip(QString::fromUtf8(s.nev));
        gomb->setStyleSheet(Hatter(s.szin));
        gomb->setAutoDefault(false);
        connect(gomb, &QPushButton::clicked, this, [this, ertek = s.szin] { SzinBeallit(ertek); });
        // Fills the grid row by row: with eight columns, entry 10 goes to row 1, column 2.
        paletta->addWidget(gomb, i / PalettaOszlop, i % PalettaOszlop);
        ++i;
    }
    auto* ertekek = new QFormLayout;
    for (auto [doboz, felirat] :
         {std::pair{piros_, "Piros:"}, std::pair{zold_, "Zöld:"}, std::pair{kek_, "Kék:"}}) {
        // The range has to be set before SzinBeallit runs at the end of the constructor. A spin
        // box stops at 99 by default and would cut a value such as 255.
        doboz->setRange(0, 255);
        ertekek->addRow(QString::fromUtf8(felirat), doboz);
        connect(doboz, &QSpinBox::valueChanged, this, [this] { MintaFrissites(); });
    }
    minta_->setFixedSize(3 * GombOldal, 3 * GombOldal);
    auto* also = new QHBoxLayout;
    also->addLayout(ertekek);
    also->addWidget(minta_);

    QDialogButtonBox* gombok = platform::okMegseGombok(*this);

    auto* elrendezes = new QVBoxLayout(this);
    elrendezes->addLayout(paletta);
    elrendezes->addLayout(also);
    elrendezes->addWidget(gombok);
    elrendezes->setSizeConstraint(QLayout::SetFixedSize);
    SzinBeallit(szin);
}

std::uint32_t TSzinDialogus::Szin() const {
    // Red is in the lowest byte, green in the next and blue in the third: 255, 128, 0 gives
    // 0x0080FF.
    return static_cast<std::uint32_t>(piros_->value()) | static_cast<std::uint32_t>(zold_->value()) << 8 |
           static_cast<std::uint32_t>(kek_->value()) << 16;
}

void TSzinDialogus::SzinBeallit(std::uint32_t szin) {
    // The reverse of Szin; bits above the third byte are dropped.
    piros_->setValue(static_cast<int>(szin & 0xFF));
    zold_->setValue(static_cast<int>((szin >> 8) & 0xFF));
    kek_->setValue(static_cast<int>((szin >> 16) & 0xFF));
    // A box emits valueChanged only when its value really changes. Black on a new dialog changes
    // none of the three zeros, so the sample needs this call to be painted at all.
    MintaFrissites();
}

void TSzinDialogus::MintaFrissites() {
    minta_->setStyleSheet(Hatter(Szin()));
}

std::optional<std::uint32_t> TSzinDialogus::Valaszt(std::uint32_t szin, QWidget* szulo) {
    TSzinDialogus dialogus(szin, szulo);
    if (dialogus.exec() != QDialog::Accepted) return std::nullopt;
    return dialogus.Szin();
}

}  // namespace viruraro
