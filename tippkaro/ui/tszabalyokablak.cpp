/*
 * Shows the rules in a modal dialog and keeps the widgets apart from logika_, which holds the
 * values and decides whether the dialog may close. Megnyit loads logika_, Kitolt copies its values
 * into the widgets, and reject copies them back and asks FormClose. A refused close leads back to
 * the field concerned. In the read-only view nothing is copied back, and newly arrived rules can
 * refill the widgets through VezerloBetolt.
 */
#include "tippkaro/ui/tszabalyokablak.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "tippkaro/ui/kozepre.h"

namespace tippkaro {

namespace {

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// Limits only the length, to four characters; letters can still be typed, and the text goes to
// logika_ as it is when the dialog closes.
QLineEdit* SzamMezo() {
    auto* mezo = new QLineEdit;
    mezo->setFixedWidth(40);
    mezo->setMaxLength(4);
    return mezo;
}

}  // namespace

TSzabalyokAblak::TSzabalyokAblak(platform::UzenetAblakok& uzenetek, TBeallitasok& beallitasok, TIniFajl& ini,
                                 QWidget* szulo)
    : QDialog(szulo, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      RovidJatek(new QRadioButton(QStringLiteral("Rövid (1-3-5-3-1 leosztott lap)"))),
      KozepesJatek(new QRadioButton(QStringLiteral("Közepes (1-2-3-4-5-4-3-2-1 leosztott lap)"))),
      HosszuJatek(new QRadioButton(QStringLiteral("Hosszú (1-2-3- ... -9-10-9-8- ... -2-1 leosztott lap)"))),
      SajatLap(new QRadioButton(QStringLiteral("Csak a saját lapom"))),
      EllenfelLap(new QRadioButton(QStringLiteral("Csak az ellenfelek lapjai"))),
      UtesPont(SzamMezo()),
      UtesPontKinek(new QComboBox),
      PluszPont(SzamMezo()),
      BuntetoPont(SzamMezo()),
      AdutRakniKotelezo(
          new QCheckBox(QStringLiteral("Ha nincs hívott színű lap akkor adu-t rakni kötelező"))),
      Ment(new QPushButton(QStringLiteral("Bezárás"))),
      logika_(uzenetek, beallitasok, ini) {
    setWindowTitle(QStringLiteral("Szabályok"));
    // The order of the items is part of the data: index 0 is "csak a jól tippelőknek", 1 is
    // "mindenkinek", and the index itself is stored in logika_.UtesPontKinek.
    UtesPontKinek->addItems({QStringLiteral("csak a jól tippelőknek"), QStringLiteral("mindenkinek")});
    QFont felkover = Ment->font();
    felkover.setBold(true);
    Ment->setFont(felkover);
    Ment->setDefault(true);

    auto* hossz = new QGroupBox(QStringLiteral("Játék hossza"));
    auto* hosszElrendezes = new QVBoxLayout(hossz);
    hosszElrendezes->addWidget(RovidJatek);
    hosszElrendezes->addWidget(KozepesJatek);
    hosszElrendezes->addWidget(HosszuJatek);

    auto* lathato = new QGroupBox(QStringLiteral("Egy leosztott lap esetén látható"));
    auto* lathatoElrendezes = new QVBoxLayout(lathato);
    lathatoElrendezes->addWidget(SajatLap);
    lathatoElrendezes->addWidget(EllenfelLap);

    auto* pontozas = new QGroupBox(QStringLiteral("Pontozás"));
    auto* racs = new QGridLayout(pontozas);
    racs->addWidget(new QLabel(QStringLiteral("Ütésenként")), 0, 0);
    racs->addWidget(UtesPont, 0, 1);
    auto* kinek = new QHBoxLayout;
    kinek->addWidget(new QLabel(QStringLiteral("pont")));
    kinek->addWidget(UtesPontKinek);
    kinek->addStretch();
    racs->addLayout(kinek, 0, 2);
    racs->addWidget(new QLabel(QStringLiteral("Talált ütésszám esetén")), 1, 0);
    racs->addWidget(PluszPont, 1, 1);
    racs->addWidget(new QLabel(QStringLiteral("plusz pont")), 1, 2);
    racs->addWidget(new QLabel(QStringLiteral("Nem talált ütésszám esetén")), 2, 0);
    racs->addWidget(BuntetoPont, 2, 1);
    racs->addWidget(new QLabel(QStringLiteral("pont különbségenként")), 2, 2);
    racs->setColumnStretch(2, 1);

    auto* gombok = new QHBoxLayout;
    gombok->addStretch();
    gombok->addWidget(Ment);
    gombok->addStretch();
    auto* elrendezes = new QVBoxLayout(this);
    elrendezes->addWidget(hossz);
    elrendezes->addWidget(lathato);
    elrendezes->addWidget(pontozas);
    elrendezes->addWidget(AdutRakniKotelezo);
    elrendezes->addLayout(gombok);
    setFixedSize(sizeHint());

    // The controls that Megnyit switches on or off together. Ment is left out, so that the
    // read-only view can still be closed with it; a new rule control has to be added here.
    vezerlok_ = {RovidJatek, KozepesJatek,  HosszuJatek, SajatLap,    EllenfelLap,
                 UtesPont,   UtesPontKinek, PluszPont,   BuntetoPont, AdutRakniKotelezo};
    connect(Ment, &QPushButton::clicked, this, &TSzabalyokAblak::reject);
}

// FormShow must come first, because Kitolt reads what it has put into logika_. The call returns
// only when the dialog has closed.
void TSzabalyokAblak::Megnyit(bool szerkesztheto, const JatekSzabalyok& jatek) {
    logika_.FormShow(szerkesztheto, jatek);
    for (QWidget* v : vezerlok_) v->setEnabled(szerkesztheto);
    Kitolt();
    exec();
}

// F1 anywhere in the dialog: the controls leave the key to it.
void TSzabalyokAblak::keyPressEvent(QKeyEvent* esemeny) {
    if (esemeny->key() == Qt::Key_F1) {
        emit SugoKeres(kSugoTema);
        return;
    }
    // Esc and Enter are handled by the base class: Esc calls reject, and Enter presses the default
    // button.
    QDialog::keyPressEvent(esemeny);
}

void TSzabalyokAblak::showEvent(QShowEvent* esemeny) {
    QDialog::showEvent(esemeny);
    KozepreIgazit(this);
}

// Refills every widget from the given rules but leaves them enabled or disabled as Megnyit set
// them.
void TSzabalyokAblak::VezerloBetolt(const JatekSzabalyok& jatek) {
    logika_.VezerloBetolt(jatek);
    Kitolt();
}

void TSzabalyokAblak::Kitolt() {
    QRadioButton* hossz[] = {RovidJatek, KozepesJatek, HosszuJatek};
    // JatekHossz must be 0, 1 or 2, as it indexes the array directly: 1 checks KozepesJatek.
    // Buttons in the same group box exclude each other, so checking one clears the rest.
    hossz[logika_.JatekHossz]->setChecked(true);
    (logika_.EllenfelLap ? EllenfelLap : SajatLap)->setChecked(true);
    UtesPontKinek->setCurrentIndex(logika_.UtesPontKinek);
    AdutRakniKotelezo->setChecked(logika_.AdutRakniKotelezo);
    UtesPont->setText(Q(logika_.UtesPont));
    PluszPont->setText(Q(logika_.PluszPont));
    BuntetoPont->setText(Q(logika_.BuntetoPont));
}

// Esc, the close box and "Bezárás" all end here.
void TSzabalyokAblak::reject() {
    // In the read-only view the widgets are only a display, so logika_ keeps its own values.
    if (logika_.Szerkesztheto()) {
        // The reverse of the array in Kitolt: KozepesJatek gives 1, HosszuJatek 2, and anything
        // else 0.
        logika_.JatekHossz = KozepesJatek->isChecked() ? 1 : HosszuJatek->isChecked() ? 2 : 0;
        logika_.EllenfelLap = EllenfelLap->isChecked();
        logika_.UtesPontKinek = UtesPontKinek->currentIndex();
        logika_.AdutRakniKotelezo = AdutRakniKotelezo->isChecked();
        logika_.UtesPont = UtesPont->text().toStdString();
        logika_.PluszPont = PluszPont->text().toStdString();
        logika_.BuntetoPont = BuntetoPont->text().toStdString();
    }
    // FormClose can refuse. The dialog then stays open with the field named by Fokusz selected, so
    // that typing replaces its content; a value other than UtesPont or PluszPont leads to
    // BuntetoPont. The close box obeys this too, since QDialog's close handling calls reject and
    // keeps a dialog that is still visible.
    if (!logika_.FormClose()) {
        using M = TSzabalyokLogika::TMezo;
        QLineEdit* mezo = logika_.Fokusz() == M::UtesPont    ? UtesPont
                          : logika_.Fokusz() == M::PluszPont ? PluszPont
                                                             : BuntetoPont;
        mezo->setFocus();
        mezo->selectAll();
        return;
    }
    // Calls done directly, as calling this reject again would repeat the check; even Esc therefore
    // ends with Accepted.
    done(QDialog::Accepted);
}

}  // namespace tippkaro
