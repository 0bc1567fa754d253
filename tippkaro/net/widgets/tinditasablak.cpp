/*
 * Shows the host's lobby and passes the user's actions to TSzerverLobbi, deciding nothing about
 * the game itself. The constructor adds the type list and the kick button to the seat rows made by
 * TLobbiAblak, lays the window out and then registers itself as the logic's view. From there
 * control runs in a circle: a choice or click calls the logic, and the logic calls SorMutat and
 * InditGombEngedelyez to change what is seen. SzekValasztasok ties the two directions together, as
 * it translates between list positions and seat types.
 */
#include "tippkaro/net/widgets/tinditasablak.h"

#include <QComboBox>
#include <QGridLayout>
#include <QPushButton>

#include "tippkaro/game/tjatekos.h"

namespace tippkaro {
namespace {

// The lobby's choices in list order. "Mester" is a pro seat for every peer; only this host's
// computer plays it stronger.
struct TSzekValasztas {
    const char* szoveg;
    int tipus;
    bool mester;
};
// The position here is also the index in the combo box, so reordering the entries moves the
// choices on screen but needs no change elsewhere in this class.
constexpr std::array<TSzekValasztas, 6> SzekValasztasok{{
    {"Helyi játékos", SzekTipus::Helyi, false},
    {"Hálózati játékos", SzekTipus::Halozati, false},
    {"Gépi játékos (kezdő)", SzekTipus::GepiKezdo, false},
    {"Gépi játékos (profi)", SzekTipus::GepiProfi, false},
    {"Gépi játékos (mester)", SzekTipus::GepiProfi, true},
    {"Üres szék", SzekTipus::Ures, false},
}};

// Both values must match: a pro seat gives 3 without mester and 4 with it. A pair that is not
// listed, such as an empty seat with mester set, gives -1, which leaves the combo box with nothing
// selected.
int ValasztasIndex(int tipus, bool mester) {
    for (std::size_t i = 0; i < SzekValasztasok.size(); ++i) {
        if (SzekValasztasok[i].tipus == tipus && SzekValasztasok[i].mester == mester)
            return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

TInditasAblak::TInditasAblak(TSzerverLobbi& lobbi, QWidget* foAblak)
    : TLobbiAblak(foAblak, "InditasAblak", "Játék indítása", SugoTema, "játékos felkészült-e"),
      lobbi_(lobbi) {
    racs_->setHorizontalSpacing(4);
    for (int szek = 1; szek <= 5; ++szek) {
        const QString n = QString::number(szek);
        TSor& sor = sorok_[szek - 1];
        sor.mod = new QComboBox(this);
        sor.mod->setObjectName("Szek" + n + "Mod");
        for (const TSzekValasztas& v : SzekValasztasok) sor.mod->addItem(QString::fromUtf8(v.szoveg));
        sor.mod->setToolTip(n + ". játékos típusa");
        sor.mod->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        sor.kirug = Gomb("Kirúg", "Jatekos" + n + "Kirug", n + ". játékos kirúgása");
        // Stays off until SorMutat reports somebody who can be thrown out.
        sor.kirug->setEnabled(false);
        // Keeps the button to its text plus 16 pixels, leaving the width to the name column.
        sor.kirug->setMaximumWidth(sor.kirug->fontMetrics().horizontalAdvance(sor.kirug->text()) + 16);
        racs_->addWidget(sor.mod, szek - 1, 1);
        racs_->addWidget(sor.kirug, szek - 1, 4);
        // Only the user's own choice counts as a change; the logic sets the lists without it.
        connect(sor.mod, &QComboBox::activated, this, [this, szek](int index) {
            // The list was filled from the same table in the same order, so the index of a chosen
            // item is valid here.
            const TSzekValasztas& v = SzekValasztasok[static_cast<std::size_t>(index)];
            lobbi_.SzekModChange(szek, v.tipus, v.mester);
        });
        connect(sor.kirug, &QPushButton::clicked, this, [this, szek] { lobbi_.JatekosKirugClick(szek); });
    }

    QPushButton* szabalyok = Gomb("Szabályok", "SzabalyokGomb", "Játékszabályok módosítása");
    inditGomb_ = Gomb("Játék indítása", "InditGomb",
                      "Játék indítása. Ha nem kattintható, akkor még nem mindenki áll készen a játékra, "
                      "vagy van el nem foglalt hálózati pozíció");
    inditGomb_->setEnabled(false);
    QPushButton* megse = Gomb("Mégse", "MegseGomb", "Ablak bezárása, szerver leállítása");
    connect(szabalyok, &QPushButton::clicked, this, [this] { lobbi_.SzabalyokGombClick(); });
    connect(inditGomb_, &QPushButton::clicked, this, [this] { lobbi_.InditGombClick(); });
    connect(megse, &QPushButton::clicked, this, [this] { lobbi_.FormClose(); });
    // Comes after the buttons are made, since it places them and then creates the chat.
    Elrendez(szabalyok, {inditGomb_, megse});

    // Must stay last: the view methods use sorok_, inditGomb_ and the chat, which all exist only
    // now.
    lobbi_.NezetBeallit(this);
}

TInditasAblak::~TInditasAblak() {
    // Keeps the logic from calling a view that no longer exists.
    lobbi_.NezetBeallit(nullptr);
}

void TInditasAblak::SorMutat(int szek, const TInditasSor& sor) {
    TSor& s = sorok_[szek - 1];
    {
        // Silences the box while the logic sets it, so a display update cannot come back as a
        // change; the block ends before the other widgets are updated.
        const QSignalBlocker csend(s.mod);
        s.mod->setCurrentIndex(ValasztasIndex(sor.Tipus, sor.Mester));
    }
    s.kirug->setEnabled(sor.Kirughato);
    SzekMutat(szek, sor.Nev, sor.Kesz, sor.Sajat);
}

void TInditasAblak::InditGombEngedelyez(bool engedelyezett) {
    inditGomb_->setEnabled(engedelyezett);
}

}  // namespace tippkaro
