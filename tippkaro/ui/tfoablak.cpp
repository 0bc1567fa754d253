/*
 * Builds the main window around the card table: menus, three status panels and the dialogs opened
 * from them. Menu clicks and dialog signals lead to short handlers here, while the actions for
 * starting and joining a game are only created and left for other code to connect. Settings flow
 * from the shared TBeallitasok object to the table at start and after the settings dialog is
 * accepted. Closing first asks an optional callback, then stores the window's place and size in
 * the settings and the ini file.
 */
#include "tippkaro/ui/tfoablak.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>

#include "platform/widgets/sugoablak.h"
#include "tippkaro/settings/beallitasokfajl.h"
#include "tippkaro/ui/ablakhely.h"
#include "tippkaro/ui/tbeallitasokablak.h"
#include "tippkaro/ui/tjatekasztal.h"
#include "tippkaro/ui/tnevjegyablak.h"
#include "tippkaro/ui/tszabalyokablak.h"

namespace tippkaro {

// The table is created in the initializer list, when the status labels are still null and the
// menus don't exist. AsztalLetrehoz may therefore only connect signals; Allapot and JatekMenuk can
// run once this body has made their targets.
TFoAblak::TFoAblak(TBeallitasok& beallitasok, TIniFajl& ini, TJelszoTarolo& jelszo, QString sugoMappa)
    : beallitasok_(beallitasok),
      ini_(ini),
      uzenetek_(this),
      sugoMappa_(sugoMappa.isEmpty() ? QApplication::applicationDirPath() + QStringLiteral("/sugo")
                                     : std::move(sugoMappa)),
      asztal_(AsztalLetrehoz()),
      beallitasokAblak_(new TBeallitasokAblak(uzenetek_, beallitasok, ini, jelszo, this)),
      szabalyokAblak_(new TSzabalyokAblak(uzenetek_, beallitasok, ini, this)),
      nevjegyAblak_(new TNevjegyAblak(this)) {
    setWindowTitle(QString::fromUtf8(kFoAblakCim));
    // Hands the table, created without a parent, over to the window, which deletes it from now on.
    setCentralWidget(asztal_);
    MenukLetrehoz();

    // One width for each element of allapot_; the loop runs by that array's size, so a fourth
    // panel needs a fourth number here.
    const int szelessegek[] = {500, 80, 80};
    for (std::size_t i = 0; i < allapot_.size(); ++i) {
        allapot_[i] = new QLabel;
        allapot_[i]->setFixedWidth(szelessegek[i]);
        allapot_[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        statusBar()->addWidget(allapot_[i]);
    }
    Allapot(0, QStringLiteral("Nincs futó játék"));

    // The help window stays usable while a dialog is open over the main window.
    beallitasokAblak_->setWindowModality(Qt::WindowModal);
    szabalyokAblak_->setWindowModality(Qt::WindowModal);
    connect(beallitasokAblak_, &TBeallitasokAblak::SugoKeres, this, &TFoAblak::Sugo);
    connect(szabalyokAblak_, &TSzabalyokAblak::SugoKeres, this, &TFoAblak::Sugo);

    // Accepted settings reach the table at once; the direct call after this covers the values
    // loaded before the window was made.
    connect(beallitasokAblak_, &TBeallitasokAblak::Elfogadva, this, &TFoAblak::AsztalBeallit);
    AsztalBeallit();
    // Comes last because adjustSize() measures the window with its table, menus and status bar in
    // place.
    HelyBeallit();
}

// Defined here, where SugoAblak is a complete type. The header only declares it, and the
// unique_ptr must be able to delete it.
TFoAblak::~TFoAblak() = default;

TJatekAsztal* TFoAblak::AsztalLetrehoz() {
    auto* asztal = new TJatekAsztal;
    connect(asztal, &TKartyaAsztal::allapotValtozott, this, &TFoAblak::Allapot);
    connect(asztal, &TKartyaAsztal::sugoKeres, this, &TFoAblak::Sugo);
    // The table calls this after a finished game and after a reset, so the menus come back by
    // either way.
    asztal->JatekVeget = [this] { JatekMenuk(false); };
    return asztal;
}

// The scoresheet and the rules stay open to the player during a game.
void TFoAblak::JatekMenuk(bool jatekFut) {
    JatekInditas->setEnabled(!jatekFut);
    Csatlakozas->setEnabled(!jatekFut);
    Beallit->setEnabled(!jatekFut);
}

void TFoAblak::MenukLetrehoz() {
    QMenu* jatek = menuBar()->addMenu(QStringLiteral("Játék"));
    JatekInditas = jatek->addAction(QStringLiteral("Játék indítása..."));
    Csatlakozas = jatek->addAction(QStringLiteral("Csatlakozás..."));
    jatek->addSeparator();
    Pontozolap = jatek->addAction(QStringLiteral("Pontozólap"));
    jatek->addSeparator();
    Kilepes = jatek->addAction(QStringLiteral("Kilépés"));

    QMenu* beallitasok = menuBar()->addMenu(QStringLiteral("Beállítások"));
    Beallit = beallitasok->addAction(QStringLiteral("Beállítások"));
    SzabalyokBeall = beallitasok->addAction(QStringLiteral("Szabályok"));

    QMenu* sugo = menuBar()->addMenu(QStringLiteral("Súgó"));
    Hasznalat = sugo->addAction(QStringLiteral("Használat"));
    Szabalyok = sugo->addAction(QStringLiteral("Szabályok"));
    sugo->addSeparator();
    Nevjegy = sugo->addAction(QStringLiteral("Névjegy"));

    // Goes through close(), so the menu item passes the same check in closeEvent as the window's
    // own close button.
    connect(Kilepes, &QAction::triggered, this, &QWidget::close);
    connect(Pontozolap, &QAction::triggered, asztal_, &TKartyaAsztal::PontozolapMutat);
    connect(Beallit, &QAction::triggered, this, &TFoAblak::BeallitClick);
    connect(SzabalyokBeall, &QAction::triggered, this, &TFoAblak::SzabalyokBeallClick);
    connect(Hasznalat, &QAction::triggered, this, [this] { Sugo(kHasznalatTema); });
    connect(Szabalyok, &QAction::triggered, this, [this] { Sugo(kSzabalyokTema); });
    connect(Nevjegy, &QAction::triggered, this, &TFoAblak::NevjegyClick);
}

void TFoAblak::AsztalBeallit() {
    asztal_->TiltottLapokHalvanyan(beallitasok_.TiltottLapokHalvanyan);
    asztal_->LapokJatekosElott(beallitasok_.LapokJatekosElott);
    asztal_->KezRendezes(beallitasok_.RendezettKez);
}

void TFoAblak::HelyBeallit() {
    adjustSize();
    // The size the layout asks for, taken before the resize and passed on as the lower limit for
    // the stored one.
    const QSize legkisebb = size();
    const QScreen* kepernyo = QGuiApplication::primaryScreen();
    const QRect terulet = kepernyo ? kepernyo->availableGeometry() : QRect(0, 0, 1024, 768);
    // The frame is not known before the window is shown; the stored size is the client area's.
    resize(AblakMerete(beallitasok_.AblakSzelesseg, beallitasok_.AblakMagassag, legkisebb, terulet));
    QList<QRect> kepernyok;
    for (const QScreen* kepernyo : QGuiApplication::screens())
        kepernyok.append(kepernyo->availableGeometry());
    const QScreen* elsodleges = QGuiApplication::primaryScreen();
    const QRect alap = elsodleges ? elsodleges->availableGeometry() : QRect(0, 0, 1024, 768);
    // Must follow the resize, since the frame's size is part of the calculation. All screens are
    // passed, with the primary one as the fallback area.
    move(AblakHelye(beallitasok_.AblakX, beallitasok_.AblakY, frameGeometry().size(), kepernyok, alap));
}

void TFoAblak::Allapot(int panel, const QString& szoveg) {
    allapot_[static_cast<std::size_t>(panel)]->setText(szoveg);
}

// The help window is made at the first request and then kept. If its pages are missing, the
// message names the folder, and the next request asks the same object again.
void TFoAblak::Sugo(int tema) {
    if (!sugo_) sugo_ = std::make_unique<platform::SugoAblak>(sugoMappa_, QStringLiteral("Tippkaro súgó"));
    if (!sugo_->elerheto()) {
        uzenetek_.mutat(platform::UzenetTipus::Hiba, "Súgó",
                        "A súgó oldalai nem találhatók itt: " + sugoMappa_.toStdString());
        return;
    }
    sugo_->tema(tema);
}

void TFoAblak::BeallitClick() {
    beallitasokAblak_->Megnyit();
}

void TFoAblak::SzabalyokBeallClick() {
    // With no callback set, a default TSzabalyNezet opens the dialog editable with default rules.
    const TSzabalyNezet nezet = szabalyNezet_ ? szabalyNezet_() : TSzabalyNezet{};
    szabalyokAblak_->Megnyit(nezet.szerkesztheto, nezet.jatek);
}

void TFoAblak::NevjegyClick() {
    nevjegyAblak_->exec();
}

void TFoAblak::closeEvent(QCloseEvent* esemeny) {
    // Stands before every write, so a refused close leaves settings, ini file and the other
    // windows as they were.
    if (bezarasEllenorzes_ && !bezarasEllenorzes_()) {
        esemeny->ignore();
        return;
    }
    beallitasok_.AblakX = x();
    beallitasok_.AblakY = y();
    // A maximized or full-screen window stores its normal size, otherwise the next start would
    // open an ordinary window as large as the screen.
    const QSize meret = isMaximized() || isFullScreen() ? normalGeometry().size() : size();
    beallitasok_.AblakSzelesseg = meret.width();
    beallitasok_.AblakMagassag = meret.height();
    // The size is written first and its result kept, so || can't skip either write, and two
    // failures still give one message. A failed write doesn't stop the window from closing.
    const bool meretJo = AblakMeretIr(ini_, meret.width(), meret.height());
    if (!AblakPozicioIr(ini_, x(), y()) || !meretJo)
        uzenetek_.mutat(platform::UzenetTipus::Hiba, "Beállítások", ini_.Hiba());
    // The help window was created without a parent, so it wouldn't close along with this one.
    if (sugo_) sugo_->close();
    asztal_->PontozolapAblak()->close();
    esemeny->accept();
}

}  // namespace tippkaro
