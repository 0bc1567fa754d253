/*
 * Builds the client lobby on top of TLobbiAblak, adding a type label for each seat and the three
 * buttons. Clicks go to TKliensLobbi, and what the window shows comes back from there through
 * SorMutat and KeszFelirat. The window does not change its own rows or the ready caption on a
 * click. It is registered with the lobby from the end of the constructor until the destructor.
 */
#include "tippkaro/net/widgets/tcsatlakozvaablak.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tippkaro {

TCsatlakozvaAblak::TCsatlakozvaAblak(TKliensLobbi& lobbi, QWidget* foAblak)
    : TLobbiAblak(foAblak, "CsatlakozvaAblak", "Csatlakozva", SugoTema, "játékos készenvan-e"),
      lobbi_(lobbi) {
    racs_->setHorizontalSpacing(6);
    for (int szek = 1; szek <= 5; ++szek) {
        const QString n = QString::number(szek);
        // A reference to the array slot, so the assignment below stores the label where SorMutat
        // later finds it: seat 1 is in slot 0.
        QLabel*& tipus = tipusok_[szek - 1];
        tipus = new QLabel(this);
        tipus->setObjectName("Jatekos" + n + "Tipus");
        tipus->setToolTip(n + ". játékos típusa");
        racs_->addWidget(tipus, szek - 1, 1);
    }
    racs_->setColumnMinimumWidth(1, 130);

    QPushButton* szabalyok = Gomb("Szabályok", "SzabalyokGomb", "Érvényes szabályok megtekintése");
    keszGomb_ = Gomb("Készen állok", "KeszGomb", "Készenlét jelzése");
    QFont vastag = keszGomb_->font();
    vastag.setBold(true);
    keszGomb_->setFont(vastag);
    // Wide enough for both captions, so that the toggle does not move the buttons.
    keszGomb_->setMinimumWidth(QFontMetrics(vastag).horizontalAdvance("Nem állok készen") + 20);
    QPushButton* kilepes = Gomb("Kilépés", "KilepesGomb", "Kilépés, kapcsolat bontása");
    connect(szabalyok, &QPushButton::clicked, this, [this] { lobbi_.SzabalyokGombClick(); });
    connect(keszGomb_, &QPushButton::clicked, this, [this] { lobbi_.KeszGombClick(); });
    connect(kilepes, &QPushButton::clicked, this, [this] { lobbi_.LobbiFormClose(); });
    Elrendez(szabalyok, {keszGomb_, kilepes});

    // Comes after the last widget is built, because the lobby can call back through this pointer.
    lobbi_.LobbiNezetBeallit(this);
}

TCsatlakozvaAblak::~TCsatlakozvaAblak() {
    lobbi_.LobbiNezetBeallit(nullptr);
}

void TCsatlakozvaAblak::Megjelenit() {
    KozepenMutat(ChatUzen());
}

void TCsatlakozvaAblak::SorMutat(int szek, const TCsatlakozvaSor& sor) {
    // Seats count from 1 to 5 and the index is not checked, so callers must keep to that range.
    tipusok_[szek - 1]->setText(Utf8Szoveg(sor.TipusSzoveg));
    SzekMutat(szek, sor.Nev, sor.Kesz, sor.Sajat);
}

void TCsatlakozvaAblak::KeszFelirat(std::string_view felirat) {
    keszGomb_->setText(Utf8Szoveg(felirat));
}

}  // namespace tippkaro
