/*
 * Builds a small dialog for choosing one colour and one size, with a sample that shows the two
 * together. The constructor lays out the widgets, fills the size list once from the logic and
 * connects the events. A choice goes to the logic first, and Frissit then reads the state back
 * into the list and the sample. The logic is held by reference and changes at once, before Ok is
 * pressed, so the dialog's result tells the caller whether the choice was confirmed.
 */
#include "viruraro_core/qt/tsetkepform.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include "viruraro_core/qt/szinpaletta.h"
#include "viruraro_core/qt/tmintakep.h"
#include "viruraro_core/qt/tqtrajzfelulet.h"
#include "viruraro_core/qt/tszindialogus.h"

namespace viruraro {

namespace {

constexpr int MintaOldal = 25;

// The colour button's picture: a three-by-three grid of colour patches.
QIcon SzinRacs() {
    QPixmap kep(16, 16);
    kep.fill(Qt::transparent);
    QPainter festo(&kep);
    const auto szinek = AlapSzinek();
    const int racs[9] = {9, 10, 12, 11, 13, 14, 2, 4, 1};
    // Cell i stands in column i % 3 and row i / 3, five pixels apart: i = 5 gives x = 11, y = 6
    // and palette entry 14. Patches of four pixels leave a gap of one. The palette must have at
    // least 15 entries.
    for (int i = 0; i < 9; ++i) {
        festo.fillRect(1 + 5 * (i % 3), 1 + 5 * (i / 3), 4, 4, WindowsSzin(szinek[racs[i]].szin));
    }
    return QIcon(kep);
}

}  // namespace

TSetKepForm::TSetKepForm(TSetKepLogika& logika, QWidget* szulo)
    : QDialog(szulo),
      Image1(new TMintaKep(MintaOldal)),
      SpeedButton1(new QToolButton),
      ComboBox1(new QComboBox),
      Ok(new QPushButton(QStringLiteral("Ok"))),
      Megsem(new QPushButton(QStringLiteral("Mégsem"))),
      logika_(logika) {
    setWindowTitle(QStringLiteral("Kiemelés"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    Image1->setObjectName(QStringLiteral("Image1"));
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    SpeedButton1->setFixedSize(MintaOldal, MintaOldal);
    SpeedButton1->setIcon(SzinRacs());
    SpeedButton1->setToolTip(QStringLiteral("Szín"));
    for (const auto& elem : logika_.Lista().elemek) ComboBox1->addItem(QString::fromStdString(elem));
    ComboBox1->setToolTip(QStringLiteral("Méret (képpont)"));
    ComboBox1->setStyleSheet(QStringLiteral("combobox-popup: 0;"));
    Ok->setDefault(true);

    auto* felso = new QHBoxLayout;
    felso->addStretch();
    felso->addWidget(Image1);
    felso->addSpacing(16);
    felso->addWidget(ComboBox1);
    felso->addSpacing(16);
    felso->addWidget(SpeedButton1);
    felso->addStretch();
    auto* gombok = new QHBoxLayout;
    gombok->addWidget(Ok);
    gombok->addSpacing(16);
    gombok->addWidget(Megsem);
    auto* elrendezes = new QVBoxLayout(this);
    elrendezes->setContentsMargins(16, 16, 16, 12);
    elrendezes->setSpacing(20);
    elrendezes->addLayout(felso);
    elrendezes->addLayout(gombok);
    elrendezes->setSizeConstraint(QLayout::SetFixedSize);

    connect(ComboBox1, &QComboBox::activated, this, [this](int index) {
        logika_.ListaValasztas(index);
        Frissit();
    });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] {
        // A cancelled colour dialog gives no value, and the logic then keeps its colour.
        if (const auto szin = TSzinDialogus::Valaszt(logika_.szin, this)) {
            logika_.SzinValasztva(*szin);
            Frissit();
        }
    });
    connect(Ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(Megsem, &QPushButton::clicked, this, &QDialog::reject);
    Frissit();
    Ok->setFocus();
}

void TSetKepForm::Frissit() {
    // Showing the logic's index must not look like a new choice, so the box sends no signals until
    // this function returns.
    const QSignalBlocker blokk(ComboBox1);
    ComboBox1->setCurrentIndex(logika_.Lista().kijelolt);
    Image1->Mutat(logika_.Minta());
}

}  // namespace viruraro
