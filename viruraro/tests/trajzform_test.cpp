/*
 * Drives the map window as a user would, through menu actions, clicks, wheel events and keys, and
 * checks the status panels, the view and single pixels of the image. The fixture writes a small
 * map whose scale is 1, so the expected pixels can be worked out by hand. Wheel steps change the
 * view at once but leave the redraw waiting, so tests that look at the image afterwards wait for
 * it or do something that draws first. Modal dialogs are handled by a timer set before the
 * command, because the command does not return until its dialog closes. Settings are read back
 * through a new object on the same file, which shows what really reached the disk.
 */
#include "viruraro_core/qt/trajzform.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <filesystem>
#include <fstream>

#include "testsupport/felvevouzenetek.h"
#include "platform/felhasznalobeallitasok.h"
#include "platform/widgets/sugoablak.h"
#include "platform/widgets/visszaallitas.h"
#include "testsupport/ideiglenesmappa.h"
#include "viruraro/tviruraroeger.h"
#include "viruraro_core/nagyitas.h"
#include "viruraro/virurarokonfig.h"
#include "viruraro_core/qt/tkepwidget.h"
#include "viruraro_core/qt/tkeresform.h"
#include "viruraro_core/qt/tsettingform.h"

using namespace viruraro;

namespace {

// A window on a map of three points, A (0, 0), B (400, 300) and C (400, 0), with the edges A-B and
// A-C. Both edges start at A and are one-way, so nothing leads out of B or C.
class RajzFormTeszt : public testing::Test {
protected:
    teszt::IdeiglenesMappa ideiglenes;
    // Initialised from ideiglenes, which therefore has to be declared before it.
    std::filesystem::path mappa = ideiglenes.ut();
    teszt::FelvevoUzenetek uzenetek;
    // The window reports through the recorder, so no real message box can stop a test.
    TRajzForm ablak{ViruraroKonfig(), &uzenetek};
    TViruraroEger eger{ablak.Logika()};

    void SetUp() override {
        // Box 0..400 x 0..300 in 410 x 310: scale 1.
        std::ofstream(mappa / "pontok.txt") << "A              0         0\r\nB            400       300\r\n"
                                               "C            400         0\r\n";
        // The accented letters are single bytes here, not UTF-8, while the panels below show them
        // as proper text: loading converts them.
        std::ofstream(mappa / "elek.txt") << "A     B     \xC1tl\xF3\r\nA     C     Als\xF3\r\n";
        // The handler is in place before the map is loaded, as in the program's main.
        ablak.setProgramKezelo(&eger);
        ablak.Inditas(mappa, QSize(410, 310));
    }

    // Finds an action by its object name, null if there is none. The twins in the pop-up menu have
    // names of their own, such as pm2_1.
    QAction* Akcio(const char* nev) { return ablak.findChild<QAction*>(nev); }
    // Turns the wheel at a place given in image pixels; 120 is one notch. The event goes to the
    // scroll area's viewport, so the place is mapped there first. sendEvent returns after the
    // event is handled, so the new view can be read at once, but the redraw may still be waiting.
    void Kerek(int delta, QPoint hely) {
        QWidget* nezo = ablak.findChild<QScrollArea*>()->viewport();
        const QPoint p = ablak.KepWidget()->mapTo(nezo, hely);
        QWheelEvent e(p, nezo->mapToGlobal(p), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(nezo, &e);
    }
};

TEST_F(RajzFormTeszt, StartsWithTheNetworkDrawn) {
    EXPECT_TRUE(uzenetek.uzenetek.empty());
    EXPECT_EQ(ablak.windowTitle(), "Nagyítás demonstráció");
    EXPECT_EQ(ablak.Kep().size(), QSize(410, 310));
    // Starting in a folder without settings creates the default settings file there.
    EXPECT_TRUE(std::filesystem::exists(mappa / "CfgDefault"));
    // With a margin of 5 pixels, base (x, y) is drawn at (x + 5, 305 - y), so A (0, 0) is at (5,
    // 305).
    EXPECT_EQ(ablak.Kep().pixelColor(5, 305), QColor(128, 128, 128));    // point A, lower left
    EXPECT_EQ(ablak.Kep().pixelColor(200, 305), QColor(128, 128, 128));  // on the edge A-C
    // This pixel is base (195, 105). A-B passes x = 195 at y = 146, well above it, so the
    // background shows.
    EXPECT_EQ(ablak.Kep().pixelColor(200, 200), QColor(Qt::white));
    EXPECT_TRUE(eger.UzenetEngedve);
}

TEST_F(RajzFormTeszt, MenusCarryNamesCaptionsAndShortcuts) {
    const auto menuk = ablak.menuBar()->actions();
    ASSERT_EQ(menuk.size(), 3);
    EXPECT_EQ(menuk[0]->text(), "&Információ");
    EXPECT_EQ(menuk[1]->text(), "&Rajzolás");
    EXPECT_EQ(menuk[2]->text(), "&Súgó");
    EXPECT_EQ(Akcio("mp1_2")->text(), "É&l");
    EXPECT_EQ(Akcio("mp2_1")->shortcut(), QKeySequence(Qt::Key_F5));
    EXPECT_EQ(Akcio("mp2_2")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_B));
    ASSERT_EQ(ablak.FelugroMenu()->actions().size(), 2);
    EXPECT_EQ(ablak.FelugroMenu()->actions()[0]->objectName(), "pm2_1");
    ablak.MenuEngedelyez("mp2_1", false);  // main menu only: the pop-up twin stays
    EXPECT_FALSE(Akcio("mp2_1")->isEnabled());
    EXPECT_TRUE(ablak.FelugroMenu()->actions()[0]->isEnabled());
}

TEST_F(RajzFormTeszt, ClickInPointModeShowsInfoAndHighlights) {
    Akcio("mp1_1")->trigger();
    EXPECT_EQ(ablak.Panel(0), "Információ Pont");
    // The click is base (395, 295), about 7 units from B: the nearest point is taken, an exact hit
    // is not needed.
    QTest::mouseClick(ablak.KepWidget(), Qt::LeftButton, {}, QPoint(400, 10));
    EXPECT_EQ(ablak.Panel(1), "Pontazonosító:B       X:400  Y:300  Kimenő élek száma:0");
    EXPECT_EQ(ablak.Kep().pixelColor(405, 5), QColor(255, 0, 0));  // "Aktuális" point in red
    Akcio("mp1_2")->trigger();
    // Changing mode clears the text of the earlier pick.
    EXPECT_EQ(ablak.Panel(1), "");
    // Base (295, 5) is 5 units from A-C and about 173 from A-B, so A-C is picked.
    QTest::mouseClick(ablak.KepWidget(), Qt::LeftButton, {}, QPoint(300, 300));
    EXPECT_EQ(ablak.Panel(1), "Kezdőpont:A  Végpont:C  Út:Alsó");
    EXPECT_EQ(ablak.Kep().pixelColor(300, 305), QColor(0, 0, 255));  // "Aktuális" segment in blue
}

TEST_F(RajzFormTeszt, FindJumpsToAHitAndHighlightsItAsAClickWould) {
    EXPECT_EQ(Akcio("mp1_4")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F));
    // Runs one search and returns the hits listed. The timer is set before the trigger, which
    // blocks while the dialog is open; the timer then fires in the dialog's own event loop. The
    // first text matches nothing and proves that the list is emptied, and the click at the end
    // closes the dialog so that the trigger returns. The captured locals are alive until then.
    const auto keres = [&](const char* szoveg) {
        QStringList lista;
        QTimer::singleShot(0, &ablak, [&] {
            auto* d = ablak.findChild<TKeresForm*>();
            ASSERT_TRUE(d);
            d->SzovegMezo()->setText("xyz");
            EXPECT_EQ(d->Lista()->count(), 0);
            d->SzovegMezo()->setText(QString::fromUtf8(szoveg));
            for (int i = 0; i < d->Lista()->count(); ++i) lista << d->Lista()->item(i)->text();
            d->findChild<QPushButton*>("ButtonUgras")->click();
        });
        Akcio("mp1_4")->trigger();
        return lista;
    };
    // Point B in the top right corner: zoomed in on it, red as after a click.
    EXPECT_EQ(keres("B"), QStringList{"Pont: B  X:400  Y:300"});
    EXPECT_EQ(ablak.Panel(1), "Pontazonosító:B       X:400  Y:300  Kimenő élek száma:0");
    const TNezet& n = ablak.Logika().Nezet();
    EXPECT_EQ(n.Jobb - n.Bal, 41);  // a tenth of the 410 pixels
    EXPECT_EQ(ablak.Kep().pixelColor(n.KepX(400), n.KepY(300)), QColor(255, 0, 0));

    // The whole edge needs the whole network; it is blue as after a click.
    EXPECT_EQ(keres("ALSO"), QStringList{"Út: Alsó  A → C"});
    // ALSO has found Alsó, so the search ignores both letter case and accents.
    EXPECT_EQ(ablak.Panel(1), "Kezdőpont:A  Végpont:C  Út:Alsó");
    EXPECT_TRUE(ablak.Logika().Nezet().KezdoNezet());
    EXPECT_EQ(ablak.Kep().pixelColor(300, 305), QColor(0, 0, 255));

    // Cancelling changes nothing.
    QTimer::singleShot(0, &ablak, [&] { ablak.findChild<TKeresForm*>()->reject(); });
    // The view and the panel must still be those of the previous hit.
    Akcio("mp1_4")->trigger();
    EXPECT_TRUE(ablak.Logika().Nezet().KezdoNezet());
    EXPECT_EQ(ablak.Panel(1), "Kezdőpont:A  Végpont:C  Út:Alsó");
}

TEST_F(RajzFormTeszt, LabelThinningIsACheckedMenuItemKeptForTheUser) {
    const std::filesystem::path fajl = mappa / "felhasznalo.conf";
    platform::FelhasznaloBeallitasok tarolo(fajl);
    // Attaching the store also loads the saved choice; the file does not exist yet, so thinning
    // starts switched off.
    ablak.RitkitasTarolas(&tarolo);
    QAction* a = Akcio("mp2_3");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->text(), "&Feliratok ritkítása");
    EXPECT_FALSE(a->isChecked());
    a->trigger();
    EXPECT_TRUE(a->isChecked());
    EXPECT_TRUE(ablak.Logika().FeliratRitkitas());
    // Read through a new object, so the value has to be in the file and not just in tarolo's
    // memory.
    EXPECT_EQ(platform::FelhasznaloBeallitasok(fajl).ertek("feliratRitkitas"), "true");

    // Another window of the same user starts with it on.
    platform::FelhasznaloBeallitasok masikTarolo(fajl);
    TRajzForm masik(ViruraroKonfig(), &uzenetek);
    // The second window is never started with a map: attaching the store is enough to set both its
    // logic and its menu item.
    masik.RitkitasTarolas(&masikTarolo);
    EXPECT_TRUE(masik.Logika().FeliratRitkitas());
    EXPECT_TRUE(masik.findChild<QAction*>("mp2_3")->isChecked());
    a->trigger();
    EXPECT_FALSE(ablak.Logika().FeliratRitkitas());
    EXPECT_FALSE(a->isChecked());
}

// A choice that cannot be saved is told, and holds while the window is open.
TEST_F(RajzFormTeszt, LabelThinningThatCannotBeSavedIsTold) {
    const std::filesystem::path fajl = mappa / "felhasznalo.conf";
    // One byte over the size limit makes the settings file unacceptable, so saving fails in a way
    // that does not depend on file permissions.
    std::ofstream(fajl) << std::string(platform::FelhasznaloBeallitasok::LegfeljebbBajt + 1, '#');
    platform::FelhasznaloBeallitasok tarolo(fajl);
    ablak.RitkitasTarolas(&tarolo);
    Akcio("mp2_3")->trigger();
    EXPECT_TRUE(ablak.Logika().FeliratRitkitas());
    EXPECT_TRUE(Akcio("mp2_3")->isChecked());
    const std::vector<std::string> szovegek = uzenetek.szovegek();
    ASSERT_EQ(szovegek.size(), 1u);
    EXPECT_THAT(szovegek[0], testing::StartsWith("A feliratok ritkítása nem menthető.\n"));
    EXPECT_THAT(szovegek[0], testing::HasSubstr(fajl.string()));
    // The unchanged length shows that the failed save did not replace the user's file.
    EXPECT_EQ(std::filesystem::file_size(fajl), platform::FelhasznaloBeallitasok::LegfeljebbBajt + 1);
}

// Restored, the window fills the work area until the user gives it a size of its own, which it
// keeps for the next start; every command stays as it was.
TEST_F(RajzFormTeszt, RestoredWindowHasTheUsersLastNormalSize) {
    const std::filesystem::path fajl = mappa / "felhasznalo.conf";
    platform::FelhasznaloBeallitasok tarolo(fajl);
    const QRect munkaterulet = ablak.screen()->availableGeometry();
    const QSize sajat(500, 400);
    // Names of the enabled actions of a window, compared later to show that restoring does not
    // switch commands on or off. Actions without a name are left out.
    const auto engedelyezett = [](const TRajzForm& w) {
        QStringList nevek;
        for (const QAction* a : w.findChildren<QAction*>()) {
            if (a->isEnabled() && !a->objectName().isEmpty()) nevek << a->objectName();
        }
        return nevek;
    };
    const QStringList mind = engedelyezett(ablak);
    // Both rounds share one store. The first finds no saved size and leaves 500 x 400 behind; the
    // second, with a new window, has to start from that.
    for (const bool masodikInditas : {false, true}) {
        SCOPED_TRACE(masodikInditas);
        TRajzForm w(ViruraroKonfig(), &uzenetek);
        // Attached before the start, so the saved size is known by the time the window is first
        // shown.
        w.Visszaallitas().meretTarolas(&tarolo);
        w.Inditas(mappa, QSize(410, 310));
        // The window system may change the window state later than the call, so the state is
        // waited for rather than read at once.
        ASSERT_TRUE(QTest::qWaitFor([&] { return w.isMaximized(); }, 2000));
        w.showNormal();
        if (masodikInditas) {
            QTRY_COMPARE(w.size(), sajat);
        } else {
            // The frame is compared here, not the inner size: it is the window with its borders
            // that fills the work area.
            QTRY_COMPARE(w.frameGeometry(), munkaterulet);
            w.resize(sajat);
            // Saving waits until the resizing has settled, hence the repeated reading. The text is
            // the form in which QSettings stores a QSize.
            QTRY_COMPARE(platform::FelhasznaloBeallitasok(fajl).ertek("ablak/normalMeret"), "@Size(500 400)");
            // Once the user has chosen a size, maximizing and restoring returns to it and no
            // longer to the work area.
            w.showMaximized();
            ASSERT_TRUE(QTest::qWaitFor([&] { return w.isMaximized(); }, 2000));
            w.showNormal();
            QTRY_COMPARE(w.size(), sajat);
        }
        EXPECT_EQ(engedelyezett(w), mind);
    }
}

// A size given just before closing is not lost to the wait for the end of a drag.
TEST_F(RajzFormTeszt, TheLastNormalSizeIsSavedWhenTheWindowCloses) {
    const std::filesystem::path fajl = mappa / "felhasznalo.conf";
    platform::FelhasznaloBeallitasok tarolo(fajl);
    TRajzForm w(ViruraroKonfig(), &uzenetek);
    w.Visszaallitas().meretTarolas(&tarolo);
    // Shown without loading a map, as the window's size is all that matters here.
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.resize(520, 410);
    QTRY_COMPARE(w.size(), QSize(520, 410));
    w.close();
    // Read once, with no waiting: the size must have been written by the time close() returns.
    EXPECT_EQ(platform::FelhasznaloBeallitasok(fajl).ertek("ablak/normalMeret"), "@Size(520 410)");
}

TEST_F(RajzFormTeszt, SettingsCommandShowsItsTitleWhileTheDialogRuns) {
    QString kozben;
    // Takes the place of the settings dialog, so the panel can be read while the command is still
    // running.
    ablak.beallitasokDialogus = [&] { kozben = ablak.Panel(0); };
    Akcio("mp2_2")->trigger();
    EXPECT_EQ(kozben, "Rajzolás Beállítások...");
    EXPECT_EQ(ablak.Panel(0), "");
    // The settings command is not a mode: it leaves none selected when it is done.
    EXPECT_EQ(ablak.Logika().Uzemmod(), "");
}

TEST_F(RajzFormTeszt, SettingsCommandOpensTheDialogOkSavesAndRedraws) {
    TSettingForm* nyitott = nullptr;
    QString cim;
    // Sets up what to do with the dialog that the next command opens. mit is copied because the
    // parameter is gone when the timer fires; the rest is captured by reference and belongs to the
    // test. If no settings dialog is open, nyitott stays null and the caller's assertion fails.
    const auto kezel = [&](const std::function<void(TSettingForm&)>& mit) {
        QTimer::singleShot(0, &ablak, [&, mit] {
            nyitott = qobject_cast<TSettingForm*>(QApplication::activeModalWidget());
            if (!nyitott) return;
            cim = nyitott->windowTitle();
            mit(*nyitott);
        });
    };
    kezel([](TSettingForm& f) {
        // The first check box belongs to the first row of the table, the points, and makes their
        // identifiers visible.
        QTest::mouseClick(f.findChild<QCheckBox*>("CheckBox1"), Qt::LeftButton);
        f.findChild<QPushButton*>("ButtonOk")->click();
    });
    Akcio("mp2_2")->trigger();
    // After the command the pointer serves just as a sign that the dialog was found; it is not
    // followed.
    ASSERT_TRUE(nyitott);
    EXPECT_EQ(cim, "CfgDefault");
    EXPECT_EQ(ablak.Panel(0), "");
    TRajzBeallitasok lemezen(12);
    // Loads the file into a separate table, so what is on the disk is checked apart from what the
    // window holds. The result converts to false on success.
    ASSERT_FALSE(lemezen.BeallitasBetoltes(mappa / "CfgDefault"));
    EXPECT_TRUE(lemezen.Sor(1).AzonositoLatszik());
    // The redraw writes the point identifiers in red (the label colour follows the current colour).
    bool felirat = false;
    // Searches the surroundings of A, which is at (5, 305), for a reddish pixel. The limits are
    // loose because smoothed letters blend red with the background.
    for (int x = 0; x < 30; ++x) {
        for (int y = 290; y < 310; ++y) {
            const QColor c = ablak.Kep().pixelColor(x, y);
            felirat = felirat || (c.red() > 150 && c.green() < 120 && c.blue() < 120);
        }
    }
    EXPECT_TRUE(felirat);

    // Closed by its frame from the pop-up menu: the edit stays in the table, nothing is saved.
    nyitott = nullptr;
    kezel([](TSettingForm& f) {
        QTest::mouseClick(f.findChild<QCheckBox*>("CheckBox1"), Qt::LeftButton);
        f.close();
    });
    // The second pop-up item opens the same dialog as mp2_2.
    ablak.FelugroMenu()->actions()[1]->trigger();
    ASSERT_TRUE(nyitott);
    // The second click has unticked the box in memory, while the file below still has the value
    // saved by OK.
    EXPECT_FALSE(ablak.Logika().Beallitasok().Sor(1).AzonositoLatszik());
    ASSERT_FALSE(lemezen.BeallitasBetoltes(mappa / "CfgDefault"));
    EXPECT_TRUE(lemezen.Sor(1).AzonositoLatszik());
}

TEST_F(RajzFormTeszt, WheelStepsShowAScaledPreviewAndShareOneRedraw) {
    // A copy of the image as it was, to show later that the wheel steps alone did not repaint it.
    const QImage elotte = ablak.Kep().copy();
    const TNezet kezdo = ablak.Logika().Nezet();
    Kerek(60, QPoint(205, 155));  // half a notch: nothing yet
    EXPECT_TRUE(ablak.Logika().Nezet().KezdoNezet());
    EXPECT_FALSE(ablak.KepWidget()->Elonezet());
    // The first 60 completes the half notch above; the two full notches make it 60 + 60 + 120 +
    // 120 = 360, which is three steps.
    for (int i = 0; i < 3; ++i) Kerek(i == 0 ? 60 : 120, QPoint(205, 155));
    // Three steps taken, the image not yet redrawn: the preview maps it straight to the last view.
    const TNezet vege = ablak.Logika().Nezet();
    TNezet vart = kezdo;
    // The expected view comes from three single steps in a row, as each step starts from the view
    // the previous one left.
    for (int i = 0; i < 3; ++i) vart = KerekNagyitas(vart, 120, 205, 155).nezet;
    EXPECT_EQ(vege, vart);
    EXPECT_EQ(ablak.Kep(), elotte);
    ASSERT_TRUE(ablak.KepWidget()->Elonezet());
    // m11 is the horizontal scale of the preview's transformation.
    EXPECT_DOUBLE_EQ(ablak.KepWidget()->Elonezet()->m11(), NezetLekepezes(kezdo, vege).skala);
    // The redraw follows by itself and equals drawing the view at once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !ablak.KepWidget()->Elonezet(); }, 5000));
    const QImage halasztott = ablak.Kep().copy();
    EXPECT_NE(halasztott, elotte);
    // An immediate redraw of the same view must give the same pixels, so delaying the drawing does
    // not change its result.
    ablak.Logika().Ujrarajzol();
    EXPECT_EQ(ablak.Kep(), halasztott);
}

TEST_F(RajzFormTeszt, AClickBeforeTheWaitingRedrawPicksOnTheNewView) {
    Kerek(120, QPoint(205, 155));
    Akcio("mp1_1")->trigger();  // a command draws the waiting view first
    EXPECT_FALSE(ablak.Logika().RajzolasFugg());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !ablak.KepWidget()->Elonezet(); }, 5000));
    Kerek(-120, QPoint(205, 155));
    ASSERT_TRUE(ablak.KepWidget()->Elonezet());
    // The wheel has been turned back but the image not redrawn. The click has to draw the waiting
    // view before it picks, or it would be matched against a picture that no longer fits the view.
    QTest::mouseClick(ablak.KepWidget(), Qt::LeftButton, {}, QPoint(405, 5));
    EXPECT_FALSE(ablak.KepWidget()->Elonezet());
    EXPECT_EQ(ablak.Panel(1), "Pontazonosító:B       X:400  Y:300  Kimenő élek száma:0");
    const TNezet& n = ablak.Logika().Nezet();
    // The pixel is worked out from the current view, so the check holds whatever the two wheel
    // steps left.
    EXPECT_EQ(ablak.Kep().pixelColor(n.KepX(400), n.KepY(300)), QColor(255, 0, 0));
}

TEST_F(RajzFormTeszt, WheelZoomsAndDragPans) {
    Kerek(120, QPoint(205, 155));
    const TNezet nagyitott = ablak.Logika().Nezet();
    EXPECT_FALSE(nagyitott.KezdoNezet());
    QTest::mousePress(ablak.KepWidget(), Qt::LeftButton, {}, QPoint(200, 150));
    // A move during a drag: no button caused the event, but the left one is held down.
    QMouseEvent mozgas(QEvent::MouseMove, QPointF(170, 150), QPointF(170, 150), Qt::NoButton, Qt::LeftButton,
                       Qt::NoModifier);
    QApplication::sendEvent(ablak.KepWidget(), &mozgas);
    EXPECT_TRUE(eger.HuzasFolyik());
    QTest::mouseRelease(ablak.KepWidget(), Qt::LeftButton, {}, QPoint(170, 150));
    // The picture was dragged 30 pixels to the left, which brings in more of the right side, so
    // the left edge of the view grows.
    EXPECT_GT(ablak.Logika().Nezet().Bal, nagyitott.Bal);
    // Redrawing with F5 also goes back to the whole network, wherever the drag had moved the view.
    Akcio("mp2_1")->trigger();
    EXPECT_TRUE(ablak.Logika().Nezet().KezdoNezet());
}

TEST(RajzFormMeres, MeasuredAreaFillsTheMaximizedWindowWithoutScrollBars) {
    const teszt::IdeiglenesMappa ideiglenes;
    const auto& mappa = ideiglenes.ut();
    teszt::FelvevoUzenetek uzenetek;
    TRajzForm ablak(ViruraroKonfig(), &uzenetek);
    // No size is given, so the image is measured from the maximized window. The folder is empty;
    // the message about it goes to the recorder.
    ablak.Inditas(mappa);
    auto* gorgeto = ablak.findChild<QScrollArea*>();
    EXPECT_TRUE(ablak.isMaximized());
    // The image is one pixel narrower than the viewport but just as high.
    EXPECT_EQ(ablak.Kep().width(), gorgeto->viewport()->width() - 1);
    EXPECT_EQ(ablak.Kep().height(), gorgeto->viewport()->height());
    EXPECT_FALSE(gorgeto->verticalScrollBar()->isVisible());
    EXPECT_FALSE(gorgeto->horizontalScrollBar()->isVisible());
    EXPECT_EQ(ablak.TeljesMeret(), ablak.frameGeometry().size());
}

TEST(RajzFormHibak, MissingFilesGiveAMessageAndAnEmptyUsableMap) {
    const teszt::IdeiglenesMappa ideiglenes;
    const auto& mappa = ideiglenes.ut();
    teszt::FelvevoUzenetek uzenetek;
    TRajzForm ablak(ViruraroKonfig(), &uzenetek);
    ablak.Inditas(mappa, QSize(200, 100));
    // Both map files are missing, yet there is one message, and it names the points file.
    ASSERT_EQ(uzenetek.uzenetek.size(), 1u);
    EXPECT_NE(uzenetek.uzenetek[0].szoveg.find("pontok.txt"), std::string::npos);
    EXPECT_EQ(ablak.Kep().pixelColor(5, 95), QColor(Qt::white));
    ablak.findChild<QAction*>("mp1_1")->trigger();
    // With no points to choose from, a click in point mode must do nothing.
    QTest::mouseClick(ablak.KepWidget(), Qt::LeftButton, {}, QPoint(50, 50));
    EXPECT_EQ(ablak.Panel(1), "");
}

TEST_F(RajzFormTeszt, RouteModeByClicksDrawsTheRouteAndKeepsItOverRedraws) {
    const QColor kek(0, 0, 255), szurke(128, 128, 128);
    Akcio("mp1_6")->trigger();
    EXPECT_EQ(Akcio("mp1_6")->text(), "Út&vonal");
    EXPECT_EQ(ablak.Panel(0), "Információ Útvonal");
    QTest::mouseClick(ablak.KepWidget(), Qt::LeftButton, {}, QPoint(12, 300));  // near A
    QTest::mouseClick(ablak.KepWidget(), Qt::LeftButton, {}, QPoint(400, 12));  // near B
    // A-B is the long side of a right-angled triangle with sides 400 and 300, so its length is
    // 500.
    EXPECT_EQ(ablak.Panel(1), "Útvonal: A → B  Hossz: 500,0 egység ≈ 500 m  Szakaszok: 1");
    // The middle of A-B is base (200, 150), drawn at (205, 155).
    EXPECT_EQ(ablak.Kep().pixelColor(205, 155), kek);  // the middle of A-B, 4 pixels wide
    EXPECT_EQ(ablak.Kep().pixelColor(206, 155), kek);
    EXPECT_EQ(ablak.Kep().pixelColor(200, 305), szurke);  // A-C is not on the route

    Kerek(120, QPoint(205, 155));  // a wheel step redraws the map: the route comes back on it
    // The wheel step leaves the redraw waiting; the pixel can be checked once it is done.
    QTRY_VERIFY_WITH_TIMEOUT(!ablak.Logika().RajzolasFugg(), 5000);
    const TNezet& n = ablak.Logika().Nezet();
    EXPECT_FALSE(n.KezdoNezet());
    EXPECT_EQ(ablak.Kep().pixelColor((n.KepX(0) + n.KepX(400)) / 2, (n.KepY(0) + n.KepY(300)) / 2), kek);

    // Back to the whole network, so that the pixel positions used below are valid again.
    ablak.mpAltClick("mp2_1");
    QTest::mouseClick(ablak.KepWidget(), Qt::LeftButton, {}, QPoint(400, 300));  // C: no way out of it
    QTest::mouseClick(ablak.KepWidget(), Qt::LeftButton, {}, QPoint(5, 305));
    EXPECT_EQ(ablak.Panel(1), "Nincs útvonal: C → A");
    // The failed search also gives one message; the successful route gave none.
    ASSERT_EQ(uzenetek.uzenetek.size(), 1u);
    EXPECT_NE(uzenetek.uzenetek[0].szoveg.find("nem vezet út"), std::string::npos);
    EXPECT_EQ(ablak.Kep().pixelColor(205, 155), szurke);  // the old route is gone

    // Esc clears; another mode leaves the map as the Parts draw it.
    ablak.activateWindow();
    QTest::keyClick(&ablak, Qt::Key_Escape);
    EXPECT_EQ(ablak.Panel(1), "");
    // The start marked at C is gone and the point has its own colour again.
    EXPECT_EQ(ablak.Kep().pixelColor(405, 305), szurke);
    Akcio("mp1_1")->trigger();
    QTest::mouseClick(ablak.KepWidget(), Qt::LeftButton, {}, QPoint(400, 10));
    EXPECT_EQ(ablak.Panel(1), "Pontazonosító:B       X:400  Y:300  Kimenő élek száma:0");
}

TEST_F(RajzFormTeszt, MeasureModeByClicksShowsTheRunningLength) {
    Akcio("mp1_5")->trigger();
    EXPECT_EQ(ablak.Panel(0), "Információ Távolságmérés");
    QTest::mouseClick(ablak.KepWidget(), Qt::LeftButton, {}, QPoint(5, 305));
    QTest::mouseClick(ablak.KepWidget(), Qt::LeftButton, {}, QPoint(305, 305));
    QTest::mouseClick(ablak.KepWidget(), Qt::LeftButton, {}, QPoint(305, 5));
    // The clicks are base (0, 0), (300, 0) and (300, 300), so the length is 300 + 300 = 600.
    EXPECT_EQ(ablak.Panel(1), "Távolság: 600,0 egység ≈ 600 m  Pontok: 3");
    // On the second leg, which runs straight up at x = 305.
    EXPECT_EQ(ablak.Kep().pixelColor(305, 100), QColor(255, 0, 0));
    // The right button ends the measurement and adds no point: the count stays 3 and the length
    // 600.
    QTest::mouseClick(ablak.KepWidget(), Qt::RightButton, {}, QPoint(100, 100));
    EXPECT_EQ(ablak.Panel(1), "Mért távolság: 600,0 egység ≈ 600 m  Pontok: 3");
    Akcio("mp1_5")->trigger();  // chosen again: a fresh start
    EXPECT_EQ(ablak.Kep().pixelColor(305, 100), QColor(Qt::white));
}

TEST_F(RajzFormTeszt, F1OpensTheHelpPagesOrSaysWhereTheyAreMissing) {
    // A folder that does not exist: the command gives a message instead of opening a window.
    ablak.SugoMappaBeallit(QString::fromStdString((mappa / "nincs").string()));
    ablak.mpAltClick("mp3_1");
    ASSERT_EQ(uzenetek.uzenetek.size(), 1u);
    EXPECT_NE(uzenetek.uzenetek[0].szoveg.find("A súgó nem található"), std::string::npos);
    ablak.SugoMappaBeallit(QStringLiteral(KP_SUGO_MAPPA));
    EXPECT_EQ(Akcio("mp3_1")->shortcut(), QKeySequence(Qt::Key_F1));
    Akcio("mp3_1")->trigger();
    // The help window exists once the command has found the pages.
    ASSERT_TRUE(ablak.Sugo());
    EXPECT_TRUE(ablak.Sugo()->isVisible());
    EXPECT_TRUE(ablak.Sugo()->aktualisOldal().endsWith("index.html"));
}

}  // namespace
