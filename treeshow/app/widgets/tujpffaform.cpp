/*
 * Lets the user put together the keys of a new tree, by typing them or by random generation. The
 * key list lives in logika_, and the list widget is only a copy that frissit refills after a
 * change. The buttons hand their input to logika_, which decides whether a key is accepted and
 * whether the dialog may close. kerdez resets both sides, runs the dialog and returns the list.
 */
#include "treeshow/app/widgets/tujpffaform.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "treeshow/app/widgets/listasegito.h"
#include "treeshow/app/widgets/tsugo.h"

namespace treeshow {

TUjPFFaForm::TUjPFFaForm(platform::UzenetAblakok& uzenetek, QWidget* szulo)
    : QDialog(szulo),
      Bevitel(new QLineEdit),
      AdatLista(new QListWidget),
      UjFa(new QRadioButton(QStringLiteral("Új piros-fekete fa"))),
      General(new QRadioButton(QStringLiteral("Véletlen generálás"))),
      Hozzaad(new QPushButton(QStringLiteral("Hozzáadás"))),
      Torol(new QPushButton(QStringLiteral("Törlés"))),
      Ok(new QPushButton(QStringLiteral("Ok"))),
      Megse(new QPushButton(QStringLiteral("Mégse"))),
      logika_(uzenetek) {
    setWindowTitle(QStringLiteral("Új piros-fekete fa készítése"));
    TSugo::kornyezet(this, 11);
    setFixedSize(340, 191);
    // At most two characters can be typed, so longer text never reaches logika_ from the keyboard.
    Bevitel->setMaxLength(2);
    Bevitel->setFixedWidth(40);
    AdatLista->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Enter in the edit adds the key; it must not close the dialog.
    for (QPushButton* gomb : {Hozzaad, Torol, Ok, Megse}) gomb->setAutoDefault(false);

    // The widgets and inner layouts are created without a parent. They get one when they are
    // joined to the layout set on the dialog, which then deletes them.
    auto* csoport = new QGroupBox(QStringLiteral("Piros-fekete fa készítése"));
    auto* csoportElrendezes = new QVBoxLayout(csoport);
    csoportElrendezes->addWidget(UjFa);
    csoportElrendezes->addWidget(General);

    auto* balOszlop = new QVBoxLayout;
    balOszlop->addWidget(csoport);
    balOszlop->addWidget(new QLabel(QStringLiteral("Új kulcs")));
    auto* bevitelSor = new QHBoxLayout;
    bevitelSor->addWidget(Bevitel);
    bevitelSor->addWidget(Hozzaad);
    balOszlop->addLayout(bevitelSor);
    balOszlop->addWidget(Torol);
    balOszlop->addStretch();

    auto* listaOszlop = new QVBoxLayout;
    listaOszlop->addWidget(new QLabel(QStringLiteral("A PF fa kulcsai")));
    listaOszlop->addWidget(AdatLista);

    auto* gombok = new QVBoxLayout;
    gombok->addWidget(Ok);
    gombok->addWidget(Megse);
    gombok->addStretch();

    auto* elrendezes = new QHBoxLayout(this);
    elrendezes->addLayout(balOszlop, 3);
    elrendezes->addLayout(listaOszlop, 2);
    elrendezes->addLayout(gombok);

    // Uses clicked rather than toggled, because clicked is not emitted by setChecked. Selecting
    // UjFa in kerdez therefore does not run this handler.
    connect(UjFa, &QRadioButton::clicked, this, [this] {
        logika_.ujFaValaszt();
        frissit();
    });
    connect(General, &QRadioButton::clicked, this, [this] {
        logika_.generalas();
        frissit();
    });
    connect(Hozzaad, &QPushButton::clicked, this, &TUjPFFaForm::HozzaadClick);
    connect(Bevitel, &QLineEdit::returnPressed, this, &TUjPFFaForm::HozzaadClick);
    connect(Torol, &QPushButton::clicked, this, &TUjPFFaForm::TorolClick);
    connect(Ok, &QPushButton::clicked, this, &TUjPFFaForm::OkClick);
    connect(Megse, &QPushButton::clicked, this, &QDialog::reject);
}

std::optional<std::vector<std::string>> TUjPFFaForm::kerdez() {
    // The logic is reset before frissit, so the widget does not show keys left from the previous
    // use.
    logika_.megjelenik();
    Bevitel->clear();
    UjFa->setChecked(true);
    frissit();
    Bevitel->setFocus();
    if (exec() != QDialog::Accepted) return std::nullopt;
    return logika_.lista();
}

void TUjPFFaForm::HozzaadClick() {
    // A refused key stays in the edit for correction; the focus returns there in both cases, ready
    // for the next key.
    if (logika_.hozzaad(Bevitel->text().toStdString())) {
        Bevitel->clear();
        frissit();
    }
    Bevitel->setFocus();
}

void TUjPFFaForm::TorolClick() {
    // Selected row numbers are valid as positions in logika_ only because the widget is refilled
    // in the same order after each change.
    logika_.torol(kijeloltSorok(*AdatLista));
    frissit();
}

void TUjPFFaForm::OkClick() {
    // When the logic refuses, the dialog stays open and exec in kerdez keeps running.
    if (logika_.ok()) accept();
}

void TUjPFFaForm::frissit() {
    listaTolt(*AdatLista, logika_.lista());
}

}  // namespace treeshow
