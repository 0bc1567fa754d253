/*
 * Edits a key list in one dialog with two faces: typing keys in, or moving them between a list and
 * a list of deleted ones. beallit() picks the face from the mode and must run before the dialog is
 * shown, which kerdez() takes care of. Buttons and drops lead to the same few handlers, which
 * change logika_ and then refill both lists from it. The result is taken from the logic, not from
 * the widgets.
 */
#include "treeshow/app/widgets/tbeszurastorlesform.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "treeshow/app/widgets/listasegito.h"
#include "treeshow/app/widgets/tkulcslista.h"
#include "treeshow/app/widgets/tsugo.h"

namespace treeshow {

TBeszurasTorlesForm::TBeszurasTorlesForm(platform::UzenetAblakok& uzenetek, QWidget* szulo)
    : QDialog(szulo),
      Lista(new TKulcsLista),
      ToroltAdat(new TKulcsLista),
      ListaCimke(new QLabel),
      BevCimke(new QLabel),
      Bevitel(new QLineEdit),
      Hozzaad(new QPushButton(QStringLiteral("Hozzáadás"))),
      Torles(new QPushButton(QStringLiteral("Törlés"))),
      Balra(new QPushButton(QStringLiteral("→"))),
      Jobbra(new QPushButton(QStringLiteral("←"))),
      Ok(new QPushButton(QStringLiteral("Ok"))),
      Megse(new QPushButton(QStringLiteral("Mégse"))),
      logika_(uzenetek) {
    setFixedSize(240, 245);
    Bevitel->setMaxLength(2);
    Bevitel->setFixedWidth(40);
    Balra->setFixedWidth(32);
    Jobbra->setFixedWidth(32);
    // Each list has to know the other one, so the pairing is set in both directions.
    Lista->partner(ToroltAdat);
    ToroltAdat->partner(Lista);
    Balra->setToolTip(QStringLiteral("A kijelölt pontok áthelyezése a törölt pontok közé"));
    Jobbra->setToolTip(QStringLiteral("A kijelölt pontok visszahelyezése"));
    // A dialog's auto-default button is pressed by Enter; without this, Enter in the edit could
    // also press a button besides adding the key.
    for (QPushButton* gomb : {Hozzaad, Torles, Balra, Jobbra, Ok, Megse}) gomb->setAutoDefault(false);

    auto* nyilak = new QVBoxLayout;
    nyilak->addStretch();
    nyilak->addWidget(Balra);
    nyilak->addWidget(Jobbra);
    nyilak->addStretch();

    auto* jobbOszlop = new QVBoxLayout;
    jobbOszlop->addWidget(BevCimke);
    jobbOszlop->addWidget(Bevitel);
    jobbOszlop->addWidget(Hozzaad);
    jobbOszlop->addWidget(Torles);
    jobbOszlop->addWidget(ToroltAdat);
    jobbOszlop->addStretch();

    auto* racs = new QGridLayout;
    racs->addWidget(ListaCimke, 0, 0);
    racs->addWidget(Lista, 1, 0);
    racs->addLayout(nyilak, 1, 1);
    // Spans both grid rows. It holds the edit controls and the list of deleted keys, but beallit()
    // shows only one of the two groups at a time.
    racs->addLayout(jobbOszlop, 0, 2, 2, 1);

    auto* gombok = new QHBoxLayout;
    gombok->addStretch();
    gombok->addWidget(Ok);
    gombok->addWidget(Megse);

    auto* elrendezes = new QVBoxLayout(this);
    elrendezes->addLayout(racs);
    elrendezes->addLayout(gombok);

    connect(Hozzaad, &QPushButton::clicked, this, &TBeszurasTorlesForm::HozzaadClick);
    connect(Bevitel, &QLineEdit::returnPressed, this, &TBeszurasTorlesForm::HozzaadClick);
    // The delete button and the "→" button do the same move; beallit() shows just one of them,
    // depending on the mode.
    connect(Torles, &QPushButton::clicked, this, &TBeszurasTorlesForm::BalraClick);
    connect(Balra, &QPushButton::clicked, this, &TBeszurasTorlesForm::BalraClick);
    connect(Jobbra, &QPushButton::clicked, this, &TBeszurasTorlesForm::JobbraClick);
    // `ejtve` comes from the list that received the drop, so a drop on Lista brings keys back from
    // ToroltAdat, and the other way round below.
    connect(Lista, &TKulcsLista::ejtve, this, &TBeszurasTorlesForm::JobbraClick);
    connect(ToroltAdat, &TKulcsLista::ejtve, this, &TBeszurasTorlesForm::BalraClick);
    connect(Ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(Megse, &QPushButton::clicked, this, &QDialog::reject);
}

void TBeszurasTorlesForm::beallit(KulcsListaLogika::Mod mod, const std::vector<std::string>& adatLista,
                                  const std::vector<std::string>& sor) {
    // The logic goes first, because frissit() below fills the lists from it.
    logika_.beallit(mod, adatLista, sor);
    const auto megjelenes = KulcsListaLogika::megjelenes(mod);
    setWindowTitle(QString::fromStdString(megjelenes.felirat));
    TSugo::kornyezet(this, megjelenes.sugoKornyezet);
    ListaCimke->setText(QString::fromStdString(megjelenes.listaCimke));
    BevCimke->setText(QString::fromStdString(megjelenes.bevCimke));
    // The typing controls and the moving controls are never visible together.
    for (QWidget* w : std::initializer_list<QWidget*>{Bevitel, Hozzaad, Torles}) {
        w->setVisible(megjelenes.bevitelLathato);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{ToroltAdat, Balra, Jobbra}) {
        w->setVisible(!megjelenes.bevitelLathato);
    }
    Bevitel->clear();
    frissit();
    // Typed keys and Enter go to the edit from the start, as in the new-tree dialog.
    if (megjelenes.bevitelLathato) {
        Bevitel->setFocus();
    } else {
        Lista->setFocus();
    }
}

std::optional<std::vector<std::string>> TBeszurasTorlesForm::kerdez(KulcsListaLogika::Mod mod,
                                                                    const std::vector<std::string>& adatLista,
                                                                    const std::vector<std::string>& sor) {
    beallit(mod, adatLista, sor);
    // Cancelling gives no value, which differs from an accepted list that happens to be empty.
    if (exec() != QDialog::Accepted) return std::nullopt;
    return logika_.eredmeny();
}

void TBeszurasTorlesForm::HozzaadClick() {
    // A refused text stays in the edit for correction; the focus returns there in both cases.
    if (logika_.hozzaad(Bevitel->text().toStdString())) {
        Bevitel->clear();
        frissit();
    }
    Bevitel->setFocus();
}

void TBeszurasTorlesForm::BalraClick() {
    // Row numbers of the widget serve as indexes into the logic's list. They match because every
    // change is followed by frissit(), so a new handler must call it as well.
    logika_.balra(kijeloltSorok(*Lista));
    frissit();
}

void TBeszurasTorlesForm::JobbraClick() {
    // The same move in the other direction, with rows counted in ToroltAdat.
    logika_.jobbra(kijeloltSorok(*ToroltAdat));
    frissit();
}

void TBeszurasTorlesForm::frissit() {
    listaTolt(*Lista, logika_.lista());
    listaTolt(*ToroltAdat, logika_.toroltAdat());
}

}  // namespace treeshow
