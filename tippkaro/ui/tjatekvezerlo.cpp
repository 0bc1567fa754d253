/*
 * Ties the main window and its card table to the hosting and joining sides of a network game. It
 * owns a lobby and a game flow for each role, all working on the shared peldany_, whose JatekMod
 * decides where a table event goes. Input from the table passes through callbacks set in the
 * constructor; in the other direction the lobbies call back here to switch menus, open the rules
 * dialog or save settings. The destructor ends a running game and takes the callbacks off, because
 * the window and the table live on after it.
 */
#include "tippkaro/ui/tjatekvezerlo.h"

#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

#include "tippkaro/net/chatbevitel.h"
#include "tippkaro/net/widgets/tcsatlakozasablak.h"
#include "tippkaro/net/widgets/tcsatlakozvaablak.h"
#include "tippkaro/net/widgets/tinditasablak.h"
#include "tippkaro/settings/beallitasokfajl.h"
#include "tippkaro/table/qt/tqtegyszeriidozito.h"
#include "tippkaro/ui/tbeallitasokablak.h"
#include "tippkaro/ui/tfoablak.h"
#include "tippkaro/ui/tjatekasztal.h"
#include "tippkaro/ui/tszabalyokablak.h"

namespace tippkaro {

// jatek_ and lobbi_ need each other: lobbi_ receives jatek_ as an argument, while jatek_ gets a
// lambda that touches lobbi_ only when it is called. The lambda must not run during construction.
TJatekVezerlo::TJatekVezerlo(TFoAblak& ablak, TBeallitasok& beallitasok, TIniFajl& ini,
                             platform::UzenetAblakok& uzenetek, std::unique_ptr<TIdozito> idoMero,
                             std::unique_ptr<TIdozito> lepesIdoMero)
    : ablak_(ablak),
      asztal_(ablak.KartyaAsztal()),
      beallitasok_(beallitasok),
      ini_(ini),
      uzenetek_(uzenetek),
      idoMero_(std::move(idoMero)),
      lepesIdoMero_(std::move(lepesIdoMero)),
      jatek_(peldany_, beallitasok, asztal_, *idoMero_, *lepesIdoMero_, [this] { lobbi_.LobbiMegnyit(); }),
      lobbi_(peldany_, beallitasok, uzenetek, *this, asztal_, jatek_, socket_, idozitok_),
      inditasAblak_(std::make_unique<TInditasAblak>(lobbi_, &ablak)),
      kliensLepesIdoMero_(std::make_unique<TQtEgyszeriIdozito>()),
      kliensLobbi_(peldany_, beallitasok, uzenetek, *this, asztal_, kliensSocket_),
      kliensJatek_(peldany_, asztal_, kliensLobbi_, *kliensLepesIdoMero_,
                   {[this] {
                        // The client lobby hears of the start first; only then do the window's
                        // menus and the table's controls switch over.
                        kliensLobbi_.JatekIndult();
                        JatekIndult();
                    },
                    nullptr, [this](const std::string& szoveg) { kliensLobbi_.HibasKiszolgalo(szoveg); }}),
      csatlakozasAblak_(std::make_unique<TCsatlakozasAblak>(kliensLobbi_, &ablak)),
      csatlakozvaAblak_(std::make_unique<TCsatlakozvaAblak>(kliensLobbi_, &ablak)) {
    // The lobby was built without a game to talk to and receives it here, before any click can
    // start a connection.
    kliensLobbi_.JatekBeallit(&kliensKapu_);
    QObject::connect(inditasAblak_.get(), &TInditasAblak::Sugo, &ablak, &TFoAblak::Sugo);
    QObject::connect(csatlakozasAblak_.get(), &TCsatlakozasAblak::Sugo, &ablak, &TFoAblak::Sugo);
    QObject::connect(csatlakozvaAblak_.get(), &TCsatlakozvaAblak::Sugo, &ablak, &TFoAblak::Sugo);
    QObject::connect(ablak.JatekInditas, &QAction::triggered, &ablak, [this] { lobbi_.InditasClick(); });
    QObject::connect(ablak.Csatlakozas, &QAction::triggered, &ablak,
                     [this] { kliensLobbi_.CsatlakozasClick(); });

    // The own player's answers go to the game flow of the instance's role.
    asztal_.LapDuplaKatt = [this](int tag) {
        // The role is asked at each click and not when connecting, since the same program may host
        // one game and join the next. The tag packs two numbers: 203 becomes 2 and 3, so the
        // second must stay below 100.
        if (Kliens()) {
            kliensJatek_.LapDblClick(tag / 100, tag % 100);
        } else {
            jatek_.LapDblClick(tag / 100, tag % 100);
        }
    };
    asztal_.UtesValasztva = [this](int tipp) {
        if (Kliens()) {
            kliensJatek_.UtesAblakValasz(tipp);
        } else {
            jatek_.UtesAblakValasz(tipp);
        }
    };
    asztal_.UtesIdoLejart = [this] {
        if (Kliens()) {
            kliensJatek_.UtesAblakIdoLejart();
        } else {
            jatek_.UtesAblakIdoLejart();
        }
    };
    asztal_.EredmenyBezarva = [this] { EredmenyBezarva(); };
    QObject::connect(&asztal_, &TKartyaAsztal::tovabbKattint, &ablak, [this] { jatek_.LeptetGombClick(); });
    QObject::connect(&asztal_, &TKartyaAsztal::megszakitKattint, &ablak, [this] { MegszakitGombClick(); });
    QObject::connect(&asztal_, &TKartyaAsztal::chatUzenEnter, &ablak,
                     [this](const QString& szoveg) { ChatUzenKeyPress(szoveg); });

    ablak.setBezarasEllenorzes([this] { return FoAblakBezarhato(); });
    // Editable with no network role or on a host between games; otherwise the running game's rules.
    ablak.setSzabalyNezet([this] {
        const bool szerkesztheto = peldany_.JatekMod == JatekModok::Nincs ||
                                   (peldany_.JatekMod == JatekModok::Szerver && !peldany_.JatekFut);
        return TFoAblak::TSzabalyNezet{szerkesztheto, peldany_.Szabalyok};
    });
}

// Uses the window's own message boxes and two real one-shot timers; the longer constructor lets
// the caller supply others.
TJatekVezerlo::TJatekVezerlo(TFoAblak& ablak, TBeallitasok& beallitasok, TIniFajl& ini)
    : TJatekVezerlo(ablak, beallitasok, ini, ablak.Uzenetek(), std::make_unique<TQtEgyszeriIdozito>(),
                    std::make_unique<TQtEgyszeriIdozito>()) {}

TJatekVezerlo::~TJatekVezerlo() {
    // The table outlives this object: its queue and callbacks may not reach the game any more.
    if (peldany_.JatekFut) {
        // The game is aborted while both game flows and lobbies still exist, as members are
        // destroyed only after this body.
        if (Kliens()) {
            kliensJatek_.JatekMegszakit();
        } else {
            jatek_.JatekMegszakit();
        }
    }
    // The window accepts empty callbacks: without the first it closes unasked, without the second
    // the menu opens the editable rules.
    ablak_.setBezarasEllenorzes(nullptr);
    ablak_.setSzabalyNezet(nullptr);
    asztal_.LapDuplaKatt = nullptr;
    asztal_.UtesValasztva = nullptr;
    asztal_.UtesIdoLejart = nullptr;
    asztal_.EredmenyBezarva = nullptr;
}

void TJatekVezerlo::ChatUzenKeyPress(const QString& szoveg) {
    const std::string sor = szoveg.toStdString();
    // Stays false without a network role or when ChatEnter reports that nothing was sent. The
    // typed text is then left in the field and not lost.
    bool elkuldve = false;
    if (peldany_.JatekMod == JatekModok::Szerver) {
        elkuldve = ChatEnter(sor, uzenetek_, [this](std::string_view s) { lobbi_.ChatKuld(s); });
    } else if (Kliens()) {
        elkuldve = ChatEnter(sor, uzenetek_, [this](std::string_view s) { kliensLobbi_.ChatKuld(s); });
    }
    if (elkuldve) asztal_.ChatUzen()->clear();
}

// Does nothing without a network role. The answer of JatekMegszakitas matters only when the window
// is closing, so it is dropped here.
void TJatekVezerlo::MegszakitGombClick() {
    if (peldany_.JatekMod == JatekModok::Szerver) {
        lobbi_.JatekMegszakitas();
    } else if (Kliens()) {
        kliensLobbi_.JatekMegszakitas();
    }
}

// With a game running, the lobby's answer decides: false from JatekMegszakitas makes the window
// ignore the close. Without a running game nothing is asked.
bool TJatekVezerlo::FoAblakBezarhato() {
    if (!peldany_.JatekFut) return true;
    if (peldany_.JatekMod == JatekModok::Szerver) return lobbi_.JatekMegszakitas();
    if (Kliens()) return kliensLobbi_.JatekMegszakitas();
    return true;
}

// Closing the result window is what moves each side on to waiting for the next game, the host
// through its game flow and the client through its lobby.
void TJatekVezerlo::EredmenyBezarva() {
    if (peldany_.JatekMod == JatekModok::Szerver) {
        jatek_.SzerverUjJatekraVar();
    } else if (Kliens()) {
        kliensLobbi_.KliensUjJatekraVar();
    }
}

void TJatekVezerlo::FoAblakEngedelyez(bool engedelyezett) {
    // The lobby is a window-modal child and already blocks the table; the menus stay shut with it.
    ablak_.menuBar()->setEnabled(engedelyezett);
}

// The opposite step for the menus isn't here: the table's JatekVeget callback enables them again
// at the end or after a reset.
void TJatekVezerlo::JatekIndult() {
    ablak_.JatekMenuk(true);
    asztal_.MegszakitGomb()->setEnabled(true);
    asztal_.ChatUzen()->setEnabled(true);
}

void TJatekVezerlo::BeallitasokNevhez() {
    ablak_.BeallitasokAblak()->NevKerdesre();
}

void TJatekVezerlo::SzabalyokAblak() {
    // The dialog is modal to the main window only; the lobby beside it must wait for it too.
    inditasAblak_->setEnabled(false);
    // The lobby is enabled again right after this call, which works because Megnyit holds on until
    // the dialog is closed. Rules are taken from peldany_, the same place the running game reads.
    ablak_.SzabalyokAblak()->Megnyit(true, peldany_.Szabalyok);
    inditasAblak_->setEnabled(true);
}

void TJatekVezerlo::SzekTipusTarol(int szek, int tipus, bool mester) {
    // Writes this one seat to the ini file only; the settings in memory are not touched here. A
    // failure is shown and the lobby carries on.
    if (!SzekTipusIr(ini_, szek, tipus, mester))
        uzenetek_.mutat(platform::UzenetTipus::Hiba, "Beállítások", ini_.Hiba());
}

void TJatekVezerlo::SzabalyokMegtekint() {
    // Modal to the main window only; the client lobby beside it waits for it too.
    csatlakozvaAblak_->setEnabled(false);
    // The first argument, false, makes this the read-only view, as a client can look at the host's
    // rules but not change them.
    ablak_.SzabalyokAblak()->Megnyit(false, peldany_.Szabalyok);
    csatlakozvaAblak_->setEnabled(true);
}

void TJatekVezerlo::SzabalyokFrissit() {
    // Only an open dialog is reloaded; a closed one is given the current rules the next time it is
    // opened.
    if (ablak_.SzabalyokAblak()->isVisible()) ablak_.SzabalyokAblak()->VezerloBetolt(peldany_.Szabalyok);
}

void TJatekVezerlo::SzabalyokBezar() {
    // Closing the dialog also ends the wait in SzabalyokMegtekint, which then enables the client
    // lobby again.
    if (ablak_.SzabalyokAblak()->isVisible()) ablak_.SzabalyokAblak()->close();
}

void TJatekVezerlo::SzerverekTarol() {
    if (!SzerverekIr(ini_, beallitasok_))
        uzenetek_.mutat(platform::UzenetTipus::Hiba, "Beállítások", ini_.Hiba());
}

bool TJatekVezerlo::EredmenyNyitva() const {
    // Asks the window itself, so there is no separate flag that could fall out of step with it.
    return asztal_.EredmenyAblak()->isVisible();
}

}  // namespace tippkaro
