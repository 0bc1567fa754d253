/*
 * Lays out a fixed-size dialog by pixel positions and turns its signals into calls on
 * TFokuszLogika. The arrows move the view while the dialog is still open; the two lower buttons
 * settle what becomes of the move. Object names matter here, since ButtonKezelo reads the
 * direction from them.
 */
#include "fokuszolo/qt/tfokuszform.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>

#include "fokuszolo/qt/nyilkepek.h"
#include "viruraro_core/nevek.h"

namespace fokuszolo {

TFokuszForm::TFokuszForm(viruraro::TRajzLogika& logika, TElozmeny& elozmeny, QWidget* szulo)
    : QDialog(szulo), logika_(logika, elozmeny) {
    setObjectName(QStringLiteral("FokuszForm"));
    setWindowTitle(QStringLiteral("Mozgatás"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(242, 172);

    comboBox1_ = new QComboBox(this);
    comboBox1_->setObjectName(QStringLiteral("ComboBox1"));
    for (const char* nev : TFokuszLogika::LepesNevek) comboBox1_->addItem(QString::fromUtf8(nev));
    comboBox1_->setCurrentIndex(TFokuszLogika::KezdoLepes);
    comboBox1_->setGeometry(72, 56, 97, 21);
    // Connected after the starting index is set, so that first selection does not call
    // ComboBox1Change.
    connect(comboBox1_, &QComboBox::currentIndexChanged, this, [this](int i) { logika_.ComboBox1Change(i); });

    struct Gomb {
        int szam;
        TNyilIrany irany;
        int x, y;
    };
    for (const Gomb g : {Gomb{4, TNyilIrany::Fel, 96, 16},
                         {1, TNyilIrany::Balra, 16, 56},
                         {2, TNyilIrany::Jobbra, 184, 56},
                         {3, TNyilIrany::Le, 96, 88}}) {
        auto* b = new QPushButton(this);
        b->setObjectName(QStringLiteral("BitBtn%1").arg(g.szam));
        b->setIcon(NyilIkon(g.irany));
        b->setIconSize(QSize(16, 16));
        // Push buttons in a dialog are auto-default, so a focused arrow would otherwise take Enter
        // away from "OK".
        b->setAutoDefault(false);
        b->setGeometry(g.x, g.y, 41, 25);
        connect(b, &QPushButton::clicked, this, &TFokuszForm::ButtonKezelo);
    }

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("ButtonOk"));
    ok->setDefault(true);
    ok->setGeometry(40, 128, 72, 20);
    connect(ok, &QPushButton::clicked, this, [this] {
        logika_.ButtonOkClick();
        accept();
    });
    megsem_ = new QPushButton(QStringLiteral("Mégsem"), this);
    megsem_->setObjectName(QStringLiteral("ButtonMegsem"));
    megsem_->setAutoDefault(false);
    megsem_->setGeometry(128, 128, 72, 20);
    connect(megsem_, &QPushButton::clicked, this, [this] {
        logika_.ButtonMegsemClick();
        // The restoring sits in this slot and not in a reject() override, because closing by the
        // frame also ends in reject() and must leave the moved view alone.
        QDialog::reject();
    });
    ok->setFocus();

    if (const QScreen* kepernyo =
            szulo && szulo->screen() ? szulo->screen() : QGuiApplication::primaryScreen()) {
        // Centres on the screen area free of task bars: half of 242 x 172 is (120, 85) in Qt's
        // integer arithmetic.
        move(kepernyo->availableGeometry().center() - rect().center());
    }
}

// Works only when called through a signal, as sender() is null otherwise.
void TFokuszForm::ButtonKezelo() {
    // The direction is the number in the button's name.
    logika_.ButtonKezelo(viruraro::NevbolSorOszlop(sender()->objectName().toStdString()).sor);
}

void TFokuszForm::keyPressEvent(QKeyEvent* esemeny) {
    // QDialog would answer Esc with reject() alone, without ButtonMegsemClick, and the moved view
    // would stay.
    if (esemeny->key() == Qt::Key_Escape) {
        megsem_->click();
        return;
    }
    QDialog::keyPressEvent(esemeny);
}

}  // namespace fokuszolo
