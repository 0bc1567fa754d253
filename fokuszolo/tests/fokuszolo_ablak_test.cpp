/*
 * Drives the real window with Qt events (menu actions, drags, keys, resizing, the move dialog) on
 * a copy of the sample network. The base fixture connects handler and window in the program's
 * order; one derived fixture adds a zoomed view to the history, the other the map tools. The tests
 * then compare the view, the history position, the enabled actions and pixels of the picture.
 * Changes of window state arrive through the event loop, so they are waited for before anything
 * depends on them.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <filesystem>

#include "fokuszolo/fokuszolokonfig.h"
#include "fokuszolo/qt/fokuszolobekotes.h"
#include "fokuszolo/qt/nyilkepek.h"
#include "fokuszolo/qt/tfokuszform.h"
#include "platform/widgets/visszaallitas.h"
#include "testsupport/felvevouzenetek.h"
#include "testsupport/ideiglenesmappa.h"
#include "viruraro_core/qt/tkepwidget.h"
#include "viruraro_core/qt/tterkepeszkozok.h"
#include "viruraro_core/nagyitas.h"

using namespace fokuszolo;
using viruraro::TNezet;

namespace {

// Restores the maximized window and waits until it has its normal place.
void Visszaallit(viruraro::TRajzForm& ablak) {
    // showNormal() may take effect later, so the geometry is polled for up to 2000 ms. A failed
    // ASSERT leaves only this helper: the calling test is marked as failed but runs on.
    ablak.showNormal();
    ASSERT_TRUE(QTest::qWaitFor([&] { return ablak.geometry() == ablak.Visszaallitas().hely(); }, 2000));
}

// Fokuszolo started as the program does, on the shipped sample network.
class FokuszoloAblakTeszt : public testing::Test {
protected:
    // The order of these members matters: they are built from top to bottom and destroyed in
    // reverse. The window refers to konfig and uzenetek, and the handler is made from the window's
    // logic, so each stays below what it uses.
    teszt::IdeiglenesMappa mappa;
    teszt::FelvevoUzenetek uzenetek;
    const viruraro::TProgramKonfig konfig = FokuszoloKonfig();
    viruraro::TRajzForm ablak{konfig, &uzenetek};
    TFokuszoloKezelo kezelo{ablak.Logika()};

    void SetUp() override {
        // Only the two map files are copied, so a settings file found in the folder later was
        // written by the program, and the sample folder itself stays unchanged.
        for (const char* f : {"pontok.txt", "elek.txt"}) {
            std::filesystem::copy_file(std::filesystem::path(KP_MINTA_HALOZAT) / f, mappa / f);
        }
        FokuszoloBekotes(ablak, kezelo);
        ablak.Inditas(mappa.ut());
    }
    QAction* Akcio(const char* nev) { return ablak.findChild<QAction*>(nev); }
    void Mozgat(QPoint hely) {
        // For a move, the first button argument is NoButton because no button changed; the second
        // lists the buttons held down, and LeftButton there makes it a drag. sendEvent delivers it
        // before returning, so the picture can be checked at once.
        QMouseEvent e(QEvent::MouseMove, hely, ablak.KepWidget()->mapToGlobal(hely), Qt::NoButton,
                      Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(ablak.KepWidget(), &e);
    }
};

TEST_F(FokuszoloAblakTeszt, StartsOnTheSampleNetworkWithItsMenus) {
    EXPECT_TRUE(uzenetek.uzenetek.empty());
    EXPECT_GT(ablak.Logika().Halozat().PontSzam(), 1000);
    EXPECT_EQ(std::filesystem::file_size(mappa / "CfgDefault.set"), 256u);
    EXPECT_TRUE(ablak.Logika().Nezet().KezdoNezet());
    const auto menuk = ablak.menuBar()->actions();
    ASSERT_EQ(menuk.size(), 3);
    EXPECT_EQ(menuk[1]->text(), "&Rajzolás");
    EXPECT_EQ(menuk[2]->text(), "&Súgó");
    EXPECT_EQ(Akcio("mp4_3")->shortcut(), QKeySequence(Qt::Key_F7));
    EXPECT_EQ(Akcio("mp4_4")->shortcut(), QKeySequence(Qt::Key_F8));
    EXPECT_EQ(Akcio("mp4_5")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_M));
    EXPECT_EQ(Akcio("mp4_6")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_B));
    EXPECT_TRUE(Akcio("mp4_1")->isEnabled());
    // In the initial view there is nothing to go back or forward to and nothing to move, so
    // zooming is the only one of the five that starts enabled.
    for (const char* nev : {"mp4_2", "mp4_3", "mp4_4", "mp4_5"}) EXPECT_FALSE(Akcio(nev)->isEnabled()) << nev;
    QStringList felugro;
    for (QAction* a : ablak.FelugroMenu()->actions()) felugro << a->objectName();
    // Comparing whole lists checks the order and the absence of further items too.
    EXPECT_EQ(felugro, (QStringList{"pm4_1", "pm4_6"}));
}

TEST_F(FokuszoloAblakTeszt, RubberBandIsErasedExactlyAndTheReleaseZooms) {
    Akcio("mp4_1")->trigger();
    EXPECT_EQ(ablak.Panel(0), "Rajzolás Nagyítás");
    // copy() makes a deep copy, so drawing into the window's picture later cannot change this
    // reference.
    const QImage elotte = ablak.Kep().copy();
    QTest::mousePress(ablak.KepWidget(), Qt::LeftButton, {}, QPoint(100, 50));
    // The press alone leaves the picture as it was; the frame appears with the first move.
    EXPECT_EQ(ablak.Kep(), elotte);
    Mozgat(QPoint(400, 60));
    EXPECT_NE(ablak.Kep(), elotte);
    Mozgat(QPoint(300, 500));
    // x is checked against the mouse's 300, while y is taken from the handler as it stands: the
    // frame can be removed only by inverting it with exactly the corner that was used to draw it.
    const auto sarok = kezelo.TeglalapSarok();
    EXPECT_EQ(sarok.x, 300);
    // Taking the second frame off leaves exactly the picture before the drag: the first is gone.
    ablak.Logika().Felulet().InverzKeret(100, 50, sarok.x, sarok.y);
    ablak.Logika().Felulet().Kesz();
    EXPECT_EQ(ablak.Kep(), elotte);
    // Inverting the same frame twice gives back the same pixels, so this puts the drag's picture
    // back as the handler left it before the release is sent.
    ablak.Logika().Felulet().InverzKeret(100, 50, sarok.x, sarok.y);
    // A copy, because the release replaces the view. The new edges must be the base coordinates
    // which pixel columns 100 and 300 had in this old view.
    const TNezet regi = ablak.Logika().Nezet();
    QTest::mouseRelease(ablak.KepWidget(), Qt::LeftButton, {}, QPoint(300, 500));
    EXPECT_EQ(ablak.Logika().Nezet().Bal, regi.AlapKoordX(100));
    EXPECT_EQ(ablak.Logika().Nezet().Jobb, regi.AlapKoordX(300));
    EXPECT_EQ(ablak.Logika().Uzemmod(), "");
    EXPECT_TRUE(Akcio("mp4_3")->isEnabled());
    EXPECT_TRUE(uzenetek.uzenetek.empty());
}

TEST_F(FokuszoloAblakTeszt, SmallerWindowDisablesTheViewCommandsAndTheirKeys) {
    // Zooms through the pop-up menu's item this time; the drag gives the history a second entry,
    // without which "Vissza" would be disabled anyway and prove nothing.
    Akcio("pm4_1")->trigger();
    QTest::mousePress(ablak.KepWidget(), Qt::LeftButton, {}, QPoint(100, 50));
    Mozgat(QPoint(400, 60));
    QTest::mouseRelease(ablak.KepWidget(), Qt::LeftButton, {}, QPoint(400, 60));
    ASSERT_TRUE(Akcio("mp4_3")->isEnabled());
    EXPECT_EQ(ablak.TeljesMeret(), ablak.frameGeometry().size());
    Visszaallit(ablak);
    // Half the full size in both directions; the enabling follows once the resize has been
    // processed, hence the wait.
    ablak.resize(ablak.TeljesMeret() / 2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Akcio("mp4_1")->isEnabled(); }, 2000));
    for (const char* nev : {"mp4_1", "mp4_2", "mp4_3", "mp4_4", "mp4_5"})
        EXPECT_FALSE(Akcio(nev)->isEnabled()) << nev;
    // The pop-up's zoom item does not follow the window size, unlike its main-menu twin.
    EXPECT_TRUE(Akcio("pm4_1")->isEnabled());
    const TNezet nagyitott = ablak.Logika().Nezet();
    ablak.activateWindow();
    // A disabled action does not answer its shortcut, so F7 must leave the zoomed view alone
    // although the history has an earlier entry.
    QTest::keyClick(&ablak, Qt::Key_F7);
    EXPECT_EQ(ablak.Logika().Nezet(), nagyitott);
    ablak.showMaximized();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Akcio("mp4_3")->isEnabled(); }, 2000));
    // The same key works again at full size: it steps from the second entry to the first, the
    // initial view.
    QTest::keyClick(&ablak, Qt::Key_F7);
    EXPECT_TRUE(ablak.Logika().Nezet().KezdoNezet());
}

// Restored, the window fills the work area at the full size: every view command stays usable.
TEST_F(FokuszoloAblakTeszt, RestoredWindowKeepsTheFullSizeAndItsCommands) {
    Akcio("pm4_1")->trigger();
    QTest::mousePress(ablak.KepWidget(), Qt::LeftButton, {}, QPoint(100, 50));
    Mozgat(QPoint(400, 60));
    QTest::mouseRelease(ablak.KepWidget(), Qt::LeftButton, {}, QPoint(400, 60));
    const QRect munkaterulet = ablak.screen()->availableGeometry();
    // Restoring is tried twice, from the start-up state and again after maximizing, since the
    // second time the window has already had a normal place.
    for (const bool maximalizalt : {false, true, false}) {
        if (maximalizalt) {
            ablak.showMaximized();
            ASSERT_TRUE(QTest::qWaitFor([&] { return ablak.isMaximized(); }, 2000));
        } else {
            Visszaallit(ablak);
        }
        EXPECT_EQ(ablak.frameGeometry(), munkaterulet) << maximalizalt;
        EXPECT_EQ(ablak.frameGeometry().size(), ablak.TeljesMeret()) << maximalizalt;
        // "mp4_4" is left out: after a single zoom there is no later view to go forward to.
        for (const char* nev : {"mp4_1", "mp4_2", "mp4_3", "mp4_5"})
            EXPECT_TRUE(Akcio(nev)->isEnabled()) << nev << " " << maximalizalt;
    }
}

TEST_F(FokuszoloAblakTeszt, CtrlMOpensTheMoveDialogAndCtrlBTheSettingsHook) {
    Akcio("mp4_1")->trigger();
    QTest::mousePress(ablak.KepWidget(), Qt::LeftButton, {}, QPoint(100, 50));
    Mozgat(QPoint(400, 60));
    QTest::mouseRelease(ablak.KepWidget(), Qt::LeftButton, {}, QPoint(400, 60));
    const TNezet nagyitott = ablak.Logika().Nezet();
    QString cim;
    // The dialog's exec() keeps keyClick from returning until it is closed, so the clicks are
    // queued beforehand. The zero timer fires inside the dialog's own event loop, when it is
    // already the active modal widget.
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<TFokuszForm*>(QApplication::activeModalWidget());
        // Without the dialog cim stays empty, and the title check below reports it.
        if (!d) return;
        cim = d->windowTitle();
        d->findChild<QPushButton*>("BitBtn2")->click();
        d->findChild<QPushButton*>("ButtonOk")->click();
    });
    ablak.activateWindow();
    QTest::keyClick(&ablak, Qt::Key_M, Qt::ControlModifier);
    EXPECT_EQ(cim, "Mozgatás");
    // One click to the right with the preset step of 10 raises the left edge by 10; "OK" then
    // writes that view into the current history entry.
    EXPECT_EQ(ablak.Logika().Nezet().Bal, nagyitott.Bal + 10);
    EXPECT_EQ(kezelo.Elozmeny().Aktualis(), ablak.Logika().Nezet());

    int beallitas = 0;
    // Replaces the hook by a counter, so no settings dialog opens and a key answered twice would
    // show as 2.
    ablak.beallitasokDialogus = [&] { ++beallitas; };
    ablak.activateWindow();
    // Shortcuts reach only the active window, and the move dialog has just taken the activation
    // away.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ablak));
    QTest::keyClick(&ablak, Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(beallitas, 1);  // one action answers the key, the pop-up twin does not compete
    EXPECT_EQ(ablak.Logika().Uzemmod(), "");
}

// Two junctions of the sample town, clicked in route mode on a view that holds them both apart.
TEST_F(FokuszoloAblakTeszt, RouteModeOnTheSampleNetwork) {
    const auto& h = ablak.Logika().Halozat();
    const int a = h.PontKeres("P03817").index, b = h.PontKeres("P04236").index;
    // A copy to edit: the window keeps its old view until NezetBeallit.
    TNezet n = ablak.Logika().Nezet();
    const double x0 = std::min(h.AlapX(a), h.AlapX(b)), x1 = std::max(h.AlapX(a), h.AlapX(b));
    const double y0 = std::min(h.AlapY(a), h.AlapY(b));
    n.Bal = static_cast<int>(x0) - 10;
    n.Jobb = static_cast<int>(x1) + 10;
    n.Lent = static_cast<int>(y0) - 10;
    // The height is derived from the width with the ratio n.H / n.W, so the scale is the same in
    // both directions. With 600 / 1000 and a width of 300 the top would be 180 above the bottom.
    // The factor is set afterwards, once all four edges are known.
    n.Fent = n.Lent + static_cast<int>(viruraro::Kerekit(static_cast<double>(n.H) / n.W * (n.Jobb - n.Bal)));
    n.SzorzoBeallit();
    // No command made this change, so the test does the three steps itself: history entry, view,
    // menu state. The last one matters for F7 below, which works only while "Vissza" is enabled.
    kezelo.Elozmeny().Uj(n);
    ablak.Logika().NezetBeallit(n);
    kezelo.MenuAllapot();

    Akcio("mp1_6")->trigger();
    // The base coordinates go through the same view that the window shows, so the clicks land on
    // the junctions' own pixels.
    QTest::mouseClick(ablak.KepWidget(), Qt::LeftButton, {}, QPoint(n.KepX(h.AlapX(a)), n.KepY(h.AlapY(a))));
    QTest::mouseClick(ablak.KepWidget(), Qt::LeftButton, {}, QPoint(n.KepX(h.AlapX(b)), n.KepY(h.AlapY(b))));
    // A reference into the logic, not a copy: kozep below reads the route through it at every
    // call.
    const auto& ut = ablak.Logika().MeresUtvonal().Ut();
    ASSERT_TRUE(ut);
    EXPECT_EQ(ut->pontok.front(), a);
    EXPECT_EQ(ut->pontok.back(), b);
    EXPECT_NEAR(ut->hossz, 598.065085, 1e-6);
    EXPECT_EQ(ablak.Panel(1), "Útvonal: P03817 → P04236  Hossz: 598,1 egység ≈ 598 m  Szakaszok: 25");
    const auto kozep = [&] {
        // 25 sections run between 26 points, numbered 0 to 25, so points 12 and 13 bound the
        // middle section. The pixel halfway between them is tested for the route's blue.
        const int p = ut->pontok[12], q = ut->pontok[13];
        return QPoint((n.KepX(h.AlapX(p)) + n.KepX(h.AlapX(q))) / 2, (n.KepY(h.AlapY(p)) + n.KepY(h.AlapY(q))) / 2);
    };
    EXPECT_EQ(ablak.Kep().pixelColor(kozep()), QColor(0, 0, 255));
    QTest::keyClick(&ablak, Qt::Key_F7);  // back to the whole town and forward again: redrawn with it
    EXPECT_TRUE(ablak.Logika().Nezet().KezdoNezet());
    QTest::keyClick(&ablak, Qt::Key_F8);
    EXPECT_EQ(ablak.Logika().Nezet(), n);
    EXPECT_EQ(ablak.Kep().pixelColor(kozep()), QColor(0, 0, 255));
    Akcio("mp4_1")->trigger();  // zooming needs its own mode: the route stays all the same
    EXPECT_EQ(ablak.Panel(0), "Rajzolás Nagyítás");
    // Press and release at the same pixel give a rectangle without any extent. It is refused with
    // the message checked at the end, and the view and the route stay.
    QTest::mouseClick(ablak.KepWidget(), Qt::LeftButton, {}, QPoint(5, 5));  // too small a rectangle
    EXPECT_EQ(ablak.Kep().pixelColor(kozep()), QColor(0, 0, 255));
    // Worked out before Esc, because kozep() needs the route that Esc removes.
    const QPoint utKozep = kozep();
    QTest::keyClick(&ablak, Qt::Key_Escape);  // Esc still takes it off
    EXPECT_FALSE(ablak.Logika().MeresUtvonal().VanRajz());
    EXPECT_NE(ablak.Kep().pixelColor(utKozep), QColor(0, 0, 255));
    // Exactly one message, from the refused rectangle: the route clicks and history steps gave
    // none.
    ASSERT_EQ(uzenetek.uzenetek.size(), 1u);
    EXPECT_EQ(uzenetek.uzenetek[0].szoveg, "Túl nagy nagyítás!");
}

// Starts from a zoomed view with known edges that is both shown and the current history entry, as
// it would be after a real zoom.
class FokuszFormTeszt : public FokuszoloAblakTeszt {
protected:
    void SetUp() override {
        FokuszoloAblakTeszt::SetUp();
        TNezet n = ablak.Logika().Nezet();
        // The arguments are left, right, bottom, top: a view 300 wide and 180 high with room to
        // move up, down and right, but only 20 to the left.
        n.Terulet(20, 320, 100, 280);
        kezelo.Elozmeny().Uj(n);
        ablak.Logika().NezetBeallit(n);
    }
    QPushButton* Gomb(TFokuszForm& d, const char* nev) { return d.findChild<QPushButton*>(nev); }
};

TEST_F(FokuszFormTeszt, LayoutListAndArrows) {
    TFokuszForm d(ablak.Logika(), kezelo.Elozmeny(), &ablak);
    EXPECT_EQ(d.windowTitle(), "Mozgatás");
    EXPECT_EQ(d.size(), QSize(242, 172));
    auto* lista = d.findChild<QComboBox*>("ComboBox1");
    ASSERT_EQ(lista->count(), 3);
    EXPECT_EQ(lista->currentText(), "Közepes");
    EXPECT_EQ(lista->itemText(2), "Nagy");
    // The preset entry is the middle one of three, and its step is 10 base units.
    EXPECT_EQ(d.Logika().Lepes(), 10);
    // The numbers in the names do not follow the directions: by position 4 is up, 1 left, 2 right
    // and 3 down.
    EXPECT_EQ(Gomb(d, "BitBtn4")->geometry(), QRect(96, 16, 41, 25));
    EXPECT_EQ(Gomb(d, "BitBtn1")->geometry(), QRect(16, 56, 41, 25));
    EXPECT_EQ(Gomb(d, "BitBtn2")->geometry(), QRect(184, 56, 41, 25));
    EXPECT_EQ(Gomb(d, "BitBtn3")->geometry(), QRect(96, 88, 41, 25));
    EXPECT_TRUE(Gomb(d, "ButtonOk")->isDefault());
    EXPECT_EQ(Gomb(d, "ButtonMegsem")->text(), "Mégsem");
    for (auto irany : {TNyilIrany::Fel, TNyilIrany::Balra, TNyilIrany::Jobbra, TNyilIrany::Le}) {
        const QImage be = NyilKep(irany, true).toImage();
        const QImage ki = NyilKep(irany, false).toImage();
        EXPECT_EQ(be.size(), QSize(16, 16));
        // The middle of each arrow is filled, while its corner pixel stays transparent so that the
        // button shows through.
        EXPECT_EQ(be.pixelColor(8, 8), QColor(Qt::red));
        EXPECT_NE(ki.pixelColor(8, 8), QColor(Qt::red));
        EXPECT_EQ(be.pixelColor(0, 0).alpha(), 0);
    }
    // The tip of each arrow is on the side it points to.
    EXPECT_GT(NyilKep(TNyilIrany::Fel, true).toImage().pixelColor(3, 6).alpha(), 0);
    // The same pixel is painted for up and empty for down, so exchanged pictures would be noticed.
    EXPECT_EQ(NyilKep(TNyilIrany::Le, true).toImage().pixelColor(3, 6).alpha(), 0);
    EXPECT_GT(NyilKep(TNyilIrany::Balra, true).toImage().pixelColor(6, 3).alpha(), 0);
    EXPECT_EQ(NyilKep(TNyilIrany::Jobbra, true).toImage().pixelColor(6, 3).alpha(), 0);
}

TEST_F(FokuszFormTeszt, ButtonsMoveAndEscapeIsCancelButTheFrameIsNot) {
    const TNezet nyitaskor = ablak.Logika().Nezet();
    {
        TFokuszForm d(ablak.Logika(), kezelo.Elozmeny(), &ablak);
        d.findChild<QComboBox*>("ComboBox1")->setCurrentIndex(2);
        Gomb(d, "BitBtn1")->click();  // "Nagy" at NezetBal = 20: refused
        EXPECT_EQ(ablak.Logika().Nezet().Bal, 20);
        // "Nagy" is a step of 30: the top goes from 280 to 310. To the left, 20 - 30 would have
        // been below 0.
        Gomb(d, "BitBtn4")->click();
        EXPECT_EQ(ablak.Logika().Nezet().Fent, 310);
        d.show();
        QTest::keyClick(&d, Qt::Key_Escape);
        EXPECT_EQ(d.result(), QDialog::Rejected);
    }
    EXPECT_EQ(ablak.Logika().Nezet(), nyitaskor);
    {
        // A new dialog begins with the preset step again, so one click down takes the bottom from
        // 100 to 90.
        TFokuszForm d(ablak.Logika(), kezelo.Elozmeny(), &ablak);
        d.show();
        Gomb(d, "BitBtn3")->click();
        d.close();
    }
    EXPECT_EQ(ablak.Logika().Nezet().Lent, 90);
    // Closing by the frame keeps the moved view on the screen, but the history entry still holds
    // the view from before the dialog.
    EXPECT_EQ(kezelo.Elozmeny().Aktualis(), nyitaskor);
}

}  // namespace

namespace {

class FokuszoloNavigacioTeszt : public FokuszoloAblakTeszt {
protected:
    // A pointer, because the tools are made only after the base class has started the window. As a
    // member of the derived class it is also destroyed before the window and handler it refers to.
    std::unique_ptr<viruraro::TTerkepEszkozok> eszkozok;
    void SetUp() override {
        FokuszoloAblakTeszt::SetUp();
        eszkozok = std::make_unique<viruraro::TTerkepEszkozok>(ablak, kezelo, uzenetek);
        ablak.activateWindow();
        // A fatal failure in SetUp skips the test body, so no keys are sent to an inactive window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&ablak));
    }
    const TNezet& Nezet() { return ablak.Logika().Nezet(); }
    void Gomb(Qt::MouseButton gomb) {
        // Only the press is sent: the step must happen on it, without waiting for a release.
        QMouseEvent e(QEvent::MouseButtonPress, QPointF(50, 50), ablak.KepWidget()->mapToGlobal(QPointF(50, 50)), gomb,
                      gomb, Qt::NoModifier);
        QApplication::sendEvent(ablak.KepWidget(), &e);
    }
};

TEST_F(FokuszoloNavigacioTeszt, KeysFollowTheHistoryAndTheMenuEnabling) {
    const TNezet kezdo = Nezet();
    // In the initial view "Mozgatás", "Vissza" and "Kezdőkép" are disabled, and so are their keys.
    QTest::keyClick(&ablak, Qt::Key_Left);
    QTest::keyClick(&ablak, Qt::Key_Left, Qt::AltModifier);
    QTest::keyClick(&ablak, Qt::Key_Home);
    EXPECT_EQ(Nezet(), kezdo);
    // "+" is a wheel step about the middle, recorded in the history like a rectangle zoom.
    QTest::keyClick(&ablak, Qt::Key_Plus);
    EXPECT_EQ(Nezet(), viruraro::KerekNagyitas(kezdo, 1, kezdo.W / 2, kezdo.H / 2).nezet);
    EXPECT_EQ(kezelo.Elozmeny().Poz(), 2);
    const TNezet ketto = Nezet();
    QTest::keyClick(&ablak, Qt::Key_Plus);
    QTest::keyClick(&ablak, Qt::Key_Plus);
    const TNezet egy = Nezet();
    // The initial view is entry 1 and the three zooms are 2, 3 and 4.
    EXPECT_EQ(kezelo.Elozmeny().Poz(), 4);
    EXPECT_TRUE(Akcio("mp4_3")->isEnabled());
    // An arrow moves a tenth, like the move dialog with "OK": the current entry takes it.
    QTest::keyClick(&ablak, Qt::Key_Left);
    const TNezet mozgatott = Nezet();
    // With a width of 300, for example, the left edge goes down by 30; the factor must not change,
    // since this is no zoom.
    EXPECT_EQ(mozgatott.Bal, egy.Bal - static_cast<int>(viruraro::Kerekit((egy.Jobb - egy.Bal) / 10.0)));
    EXPECT_EQ(mozgatott.Szorzo, egy.Szorzo);
    EXPECT_EQ(kezelo.Elozmeny().Aktualis(), mozgatott);
    // Alt+Left and Alt+Right are "Vissza" and "Előre"; so are the mouse's back and forward buttons.
    QTest::keyClick(&ablak, Qt::Key_Left, Qt::AltModifier);
    QTest::keyClick(&ablak, Qt::Key_Left, Qt::AltModifier);
    // Two steps back, from entry 4 to 2.
    EXPECT_EQ(Nezet(), ketto);
    QTest::keyClick(&ablak, Qt::Key_Right, Qt::AltModifier);
    QTest::keyClick(&ablak, Qt::Key_Right, Qt::AltModifier);
    // Entry 4 comes back with the arrow's move in it, not as the zoom first left it.
    EXPECT_EQ(Nezet(), mozgatott);
    Gomb(Qt::BackButton);
    EXPECT_NE(Nezet(), mozgatott);
    Gomb(Qt::ForwardButton);
    EXPECT_EQ(Nezet(), mozgatott);
    // "−" past the whole network: the initial view as a new entry; Home restarts the history.
    for (int i = 0; i < 10; ++i) QTest::keyClick(&ablak, Qt::Key_Minus);
    EXPECT_TRUE(Nezet().KezdoNezet());
    // Five is the history's capacity. From entry 4 the first new view becomes 5, and later ones
    // push out the oldest while the position stays, so the result does not depend on how many of
    // the ten presses were recorded.
    EXPECT_EQ(kezelo.Elozmeny().Poz(), 5);
    QTest::keyClick(&ablak, Qt::Key_Home);
    EXPECT_EQ(kezelo.Elozmeny().Poz(), 1);
    EXPECT_EQ(kezelo.Elozmeny().Szam(), 1);
    EXPECT_TRUE(uzenetek.uzenetek.empty());
}

TEST_F(FokuszoloNavigacioTeszt, SmallerWindowStopsTheKeysAndBookmarksJoinTheHistory) {
    QTest::keyClick(&ablak, Qt::Key_Plus);
    // Answers the question for the bookmark's name at once, so nothing waits for input.
    eszkozok->nevKerdes = [] { return std::optional<std::string>("Kaposvár belváros"); };
    ablak.findChild<QAction*>("nezetMentese")->trigger();
    const TNezet mentett = Nezet();
    QTest::keyClick(&ablak, Qt::Key_Home);
    eszkozok->Konyvjelzok().Ugras(0);
    EXPECT_EQ(Nezet(), mentett);
    // Home cut the history to one entry, so the jump to the bookmark becomes the second.
    EXPECT_EQ(kezelo.Elozmeny().Poz(), 2);
    QTest::keyClick(&ablak, Qt::Key_F7);
    EXPECT_TRUE(Nezet().KezdoNezet());

    // Forward to the bookmarked view again, so the checks below start from a zoomed view at entry
    // 2 with somewhere to go back to.
    QTest::keyClick(&ablak, Qt::Key_F8);
    Visszaallit(ablak);
    ablak.resize(ablak.TeljesMeret() / 2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Akcio("mp4_1")->isEnabled(); }, 2000));
    ablak.activateWindow();
    for (auto kulcs : {Qt::Key_Plus, Qt::Key_Minus, Qt::Key_Left, Qt::Key_Home}) QTest::keyClick(&ablak, kulcs);
    QTest::keyClick(&ablak, Qt::Key_Left, Qt::AltModifier);
    Gomb(Qt::BackButton);
    eszkozok->Konyvjelzok().Ugras(0);
    EXPECT_EQ(Nezet(), mentett);
    // The bookmark holds the view already shown, so comparing views could not reveal a jump; a
    // position still at 2 shows that nothing was added.
    EXPECT_EQ(kezelo.Elozmeny().Poz(), 2);
}

}  // namespace
