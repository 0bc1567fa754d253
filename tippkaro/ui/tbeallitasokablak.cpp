/*
 * Shows the settings dialog and carries values between its controls and logika_, which does the
 * checks. Each opening runs FormShow, which fills the controls from logika_. Each attempt to close
 * runs reject, which copies them back and asks FormClose whether the dialog may go; Elfogadva and
 * Bezarult are sent only when it may.
 */
#include "tippkaro/ui/tbeallitasokablak.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

#include "tippkaro/settings/beallitasokfajl.h"
#include "tippkaro/ui/kozepre.h"

namespace tippkaro {

namespace {
QString Q(const std::string& s) {
    return QString::fromStdString(s);
}
}  // namespace

// The controls are made without a parent. The layouts give them to the dialog, which then deletes
// them with itself.
TBeallitasokAblak::TBeallitasokAblak(platform::UzenetAblakok& uzenetek, TBeallitasok& beallitasok,
                                     TIniFajl& ini, TJelszoTarolo& jelszo, QWidget* szulo)
    : QDialog(szulo, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      NevMezo(new QLineEdit),
      SzerverPort(new QLineEdit),
      Jelszo(new QLineEdit),
      ListaTorol(new QPushButton(QStringLiteral("Tárolt szerverek listájának törlése"))),
      ReakcioIdo(new QSlider(Qt::Horizontal)),
      Masodperc(new QLabel),
      TiltottLapok(new QCheckBox(QStringLiteral("Nem rakható lapok halványan"))),
      LapokJatekosElott(new QCheckBox(QStringLiteral("Lapok a játékos előtt"))),
      RendezettKez(new QCheckBox(QStringLiteral("Saját lapok színek és értékek szerint"))),
      OKGomb(new QPushButton(QStringLiteral("OK"))),
      logika_(uzenetek, beallitasok, ini, jelszo) {
    setWindowTitle(QStringLiteral("Beállítások"));
    NevMezo->setMaxLength(kMaxNevHossz);
    Jelszo->setEchoMode(QLineEdit::Password);
    ReakcioIdo->setRange(TBeallitasokLogika::kMinPozicio, TBeallitasokLogika::kMaxPozicio);
    ReakcioIdo->setTickInterval(1);
    ReakcioIdo->setPageStep(1);
    ReakcioIdo->setTickPosition(QSlider::TicksBelow);
    Masodperc->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont felkover = OKGomb->font();
    felkover.setBold(true);
    OKGomb->setFont(felkover);
    OKGomb->setDefault(true);
    // Buttons in a dialog are auto-default, so with the focus here Enter would clear the server
    // list instead of pressing OK.
    ListaTorol->setAutoDefault(false);

    auto* urlap = new QFormLayout;
    urlap->addRow(QStringLiteral("Játékos neve:"), NevMezo);
    urlap->addRow(QStringLiteral("Szerver port:"), SzerverPort);
    urlap->addRow(QStringLiteral("Szerver jelszó:"), Jelszo);
    urlap->addRow(ListaTorol);
    urlap->addRow(QStringLiteral("Maximum reakcióidő:"), ReakcioIdo);
    urlap->addRow(Masodperc);
    urlap->addRow(TiltottLapok);
    urlap->addRow(LapokJatekosElott);
    urlap->addRow(RendezettKez);
    auto* gombok = new QHBoxLayout;
    gombok->addStretch();
    gombok->addWidget(OKGomb);
    gombok->addStretch();
    auto* elrendezes = new QVBoxLayout(this);
    elrendezes->addLayout(urlap);
    elrendezes->addLayout(gombok);
    // Comes after the rows are in, so that sizeHint covers them. A hint 300 wide gives 330, one
    // 360 wide stays 360.
    setFixedSize(qMax(330, sizeHint().width()), sizeHint().height());

    // Connected last, so setting the slider's range above does not call ReakcioIdoChange.
    connect(OKGomb, &QPushButton::clicked, this, &TBeallitasokAblak::OKGombClick);
    connect(ListaTorol, &QPushButton::clicked, this, &TBeallitasokAblak::ListaTorolClick);
    connect(ReakcioIdo, &QSlider::valueChanged, this, &TBeallitasokAblak::ReakcioIdoChange);
}

void TBeallitasokAblak::Megnyit() {
    // Returns only after reject has let the dialog close. The result is not passed on; the outcome
    // travels by the signals.
    exec();
}

void TBeallitasokAblak::NevKerdesre() {
    setModal(false);
    show();
    raise();
    activateWindow();
    // Has to follow show(), which fills the field through showEvent; selectAll then marks the
    // stored name, ready to be typed over.
    NevMezo->setFocus();
    NevMezo->selectAll();
}

// F1 anywhere in the dialog: the controls leave the key to it.
void TBeallitasokAblak::keyPressEvent(QKeyEvent* esemeny) {
    if (esemeny->key() == Qt::Key_F1) {
        emit SugoKeres(kSugoTema);
        return;
    }
    // QDialog turns Esc into reject() and Enter into a click on the default button.
    QDialog::keyPressEvent(esemeny);
}

// Megnyit and NevKerdesre both lead here, so the controls are filled whichever of them opened the
// dialog.
void TBeallitasokAblak::showEvent(QShowEvent* esemeny) {
    QDialog::showEvent(esemeny);
    FormShow();
    KozepreIgazit(this);
}

void TBeallitasokAblak::FormShow() {
    logika_.FormShow();
    ListaTorol->setEnabled(logika_.ListaTorolEngedelyezett());
    NevMezo->setText(Q(logika_.NevMezo));
    SzerverPort->setText(Q(logika_.SzerverPort));
    Jelszo->setText(Q(logika_.Jelszo));
    // Without the blocker setValue would emit valueChanged and run ReakcioIdoChange in the middle
    // of the filling. The label is therefore set by hand below.
    const QSignalBlocker csend(ReakcioIdo);
    ReakcioIdo->setValue(logika_.ReakcioPozicio);
    Masodperc->setText(Q(logika_.Masodperc()));
    TiltottLapok->setChecked(logika_.TiltottLapokHalvanyan);
    LapokJatekosElott->setChecked(logika_.LapokJatekosElott);
    RendezettKez->setChecked(logika_.RendezettKez);
}

void TBeallitasokAblak::ReakcioIdoChange(int pozicio) {
    // The label's text is worked out in logika_, so the new position has to reach it first.
    logika_.ReakcioIdoChange(pozicio);
    Masodperc->setText(Q(logika_.Masodperc()));
}

void TBeallitasokAblak::ListaTorolClick() {
    logika_.ListaTorolClick();
    ListaTorol->setEnabled(logika_.ListaTorolEngedelyezett());
}

void TBeallitasokAblak::OKGombClick() {
    // accept() would close the dialog without the checks, since only reject() is overridden.
    reject();
}

// Esc, the close box and "OK" all end here: the dialog closes only when the checks pass.
void TBeallitasokAblak::reject() {
    // FormClose takes no arguments and judges the fields of logika_, so all the controls are
    // copied before the call.
    logika_.NevMezo = NevMezo->text().toStdString();
    logika_.SzerverPort = SzerverPort->text().toStdString();
    logika_.Jelszo = Jelszo->text().toStdString();
    logika_.ReakcioPozicio = ReakcioIdo->value();
    logika_.TiltottLapokHalvanyan = TiltottLapok->isChecked();
    logika_.LapokJatekosElott = LapokJatekosElott->isChecked();
    logika_.RendezettKez = RendezettKez->isChecked();
    if (!logika_.FormClose()) {
        // Any failure other than the port's sends the player to the name field.
        QLineEdit* mezo = logika_.Fokusz() == TBeallitasokLogika::TMezo::Port ? SzerverPort : NevMezo;
        mezo->setFocus();
        mezo->selectAll();
        return;
    }
    // done() hides the dialog before the signals go out, so their receivers find it closed, and it
    // sets the result to Accepted although the path is named reject.
    done(QDialog::Accepted);
    emit Elfogadva();
    emit Bezarult();
}

}  // namespace tippkaro
