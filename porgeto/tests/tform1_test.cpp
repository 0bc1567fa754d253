/*
 * Drives a real TForm1 with clicks, keys and list choices, then compares its widgets and the
 * recorded messages with the game behind them. The message boxes are replaced by recorders, so
 * nothing waits for an answer. The expected numbers rest on the starting state: money 100, stake
 * 1, reel 0 to 5, winning symbols 0, 1 and 2. Where a test calls click() on Start and then on
 * Stop, no event loop runs in between, so no tick can come and the display still shows the first
 * slot.
 */
#include "porgeto/ablak/tform1.h"

#include <gmock/gmock.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "testsupport/felvevouzenetek.h"

using porgeto::TForm1;

namespace {

// Notes the buttons as the player sees them while a result box is up.
class GombFigyeloUzenetek final : public platform::UzenetAblakok {
public:
    void mutat(platform::UzenetTipus, const std::string&, const std::string& szoveg) override {
        // The states are copied at the moment of the call, since the buttons may change again once
        // it returns.
        allapotok.push_back({szoveg, ablak->startGomb()->isEnabled(), ablak->stopGomb()->isEnabled()});
    }
    platform::Valasz kerdez(const std::string&, const std::string&, platform::KerdesGombok) override {
        return platform::Valasz::Igen;
    }

    struct Allapot {
        std::string szoveg;
        bool start;
        bool stop;
    };
    // Set after construction, because the window needs the recorder first; no message may arrive
    // while it is null.
    TForm1* ablak = nullptr;
    std::vector<Allapot> allapotok;
};

}  // namespace

TEST(TForm1, StartTickStopShowsTheResult) {
    teszt::FelvevoUzenetek uzenetek;
    TForm1 ablak(uzenetek);
    ablak.show();
    EXPECT_EQ(ablak.windowTitle(), "Félkarú rabló");
    EXPECT_EQ(ablak.size(), QSize(307, 256));
    EXPECT_FALSE(ablak.stopGomb()->isEnabled());

    QTest::mouseClick(ablak.startGomb(), Qt::LeftButton);
    EXPECT_FALSE(ablak.startGomb()->isEnabled());
    // Waits until a tick has moved the reel off the first slot. Where it stands when Stop arrives
    // depends on timing, so the expected text is looked up by position.
    ASSERT_TRUE(QTest::qWaitFor([&] { return ablak.jatek().pozicio() != 1; }, 5000));
    QTest::mouseClick(ablak.stopGomb(), Qt::LeftButton);

    // Initial reel 0..5 and winning symbols 0, 1, 2: slots 1-3 pay 10, 5 and 2 times the stake of 1.
    const int hely = ablak.jatek().pozicio();
    const char* const vart[] = {"Nyertünk:10",   "Nyertünk:5",    "Nyertünk:2",
                                "Vesztettünk:1", "Vesztettünk:1", "Vesztettünk:1"};
    ASSERT_EQ(uzenetek.uzenetek.size(), 1u);
    // Positions count from 1: stopping at 2 expects "Nyertünk:5", stopping at 4 expects
    // "Vesztettünk:1".
    EXPECT_EQ(uzenetek.uzenetek[0].szoveg, vart[hely - 1]);
    EXPECT_EQ(uzenetek.uzenetek[0].cim, "Eredmény");
    const int penz = ablak.jatek().penz();
    EXPECT_EQ(ablak.penzMezo()->text(), QString::number(penz));
    // The stake list runs from 1 to the money, one row for each unit: a lost stake of 1 leaves 99
    // and so 99 rows.
    EXPECT_EQ(ablak.tetLista()->count(), penz);
    EXPECT_EQ(ablak.tetLista()->currentText(), "1");
    EXPECT_TRUE(ablak.startGomb()->isEnabled());
    EXPECT_FALSE(ablak.stopGomb()->isEnabled());
}

TEST(TForm1, ListsAndSlotsForwardToTheGame) {
    teszt::FelvevoUzenetek uzenetek;
    TForm1 ablak(uzenetek);
    // Row 99 is the stake 100, all the money there is, so a single loss ends the game.
    ablak.tetLista()->setCurrentIndex(99);
    ablak.idoLista()->setCurrentIndex(9);
    QTest::mouseClick(ablak.kerekGomb(1), Qt::LeftButton);
    // Steps the first winning symbol from 0 to 1; the winners are then 1, 1 and 2.
    QTest::mouseClick(ablak.nyeroGomb(1), Qt::LeftButton);
    EXPECT_EQ(ablak.jatek().kerek(1), 1);
    EXPECT_EQ(ablak.jatek().nyero(1), 1);
    EXPECT_EQ(ablak.jatek().ido().kijelolt(), 9);

    // Display shows 0, which no longer wins: the whole stake is lost and the game ends.
    ablak.startGomb()->click();
    ablak.stopGomb()->click();
    EXPECT_THAT(uzenetek.szovegek(), testing::ElementsAre("Vesztettünk:100", "Vége a játéknak!"));
    EXPECT_EQ(ablak.tetLista()->count(), 1);
    EXPECT_EQ(ablak.tetLista()->itemText(0), "0");
    // -1 means that no row is selected: the single row "0" is not a stake.
    EXPECT_EQ(ablak.tetLista()->currentIndex(), -1);
    EXPECT_EQ(ablak.penzMezo()->text(), "0");
    EXPECT_FALSE(ablak.startGomb()->isEnabled());
    EXPECT_FALSE(ablak.stopGomb()->isEnabled());
}

TEST(TForm1, ResultBoxesSeeStartEnabledAndStopDisabled) {
    GombFigyeloUzenetek uzenetek;
    TForm1 ablak(uzenetek);
    uzenetek.ablak = &ablak;
    ablak.tetLista()->setCurrentIndex(99);
    // Takes symbol 0 out of the winners, so stopping at once loses the whole stake and brings two
    // boxes, the result and the end of the game.
    QTest::mouseClick(ablak.nyeroGomb(1), Qt::LeftButton);
    ablak.startGomb()->click();
    ablak.stopGomb()->click();
    ASSERT_EQ(uzenetek.allapotok.size(), 2u);
    EXPECT_EQ(uzenetek.allapotok[0].szoveg, "Vesztettünk:100");
    // The first box already sees the buttons of the stopped game, which holds only if the window
    // is refreshed before the box is shown.
    EXPECT_TRUE(uzenetek.allapotok[0].start);
    EXPECT_FALSE(uzenetek.allapotok[0].stop);
    EXPECT_EQ(uzenetek.allapotok[1].szoveg, "Vége a játéknak!");
}

TEST(TForm1, MoneyIsReadOnlyButNotGreyedOut) {
    teszt::FelvevoUzenetek uzenetek;
    TForm1 ablak(uzenetek);
    EXPECT_TRUE(ablak.penzMezo()->isEnabled());
    EXPECT_TRUE(ablak.penzMezo()->isReadOnly());
}

TEST(TForm1, StakePopUpIsADropDownAndNothingOpensAtGameOver) {
    teszt::FelvevoUzenetek uzenetek;
    TForm1 ablak(uzenetek);
    ablak.show();
    QComboBox* tet = ablak.tetLista();
    tet->showPopup();
    ASSERT_TRUE(tet->view()->isVisible());
    // Whole rows that fit the visible part of the list; the division drops a row cut in half.
    const int sorok = tet->view()->viewport()->height() / tet->view()->sizeHintForRow(0);
    EXPECT_LE(sorok, tet->maxVisibleItems());
    // In pixels, for the whole pop-up window with its frame: a list as tall as the screen would
    // fail here.
    EXPECT_LE(tet->view()->window()->height(), 400);
    tet->hidePopup();

    tet->setCurrentIndex(99);
    QTest::mouseClick(ablak.nyeroGomb(1), Qt::LeftButton);
    ablak.startGomb()->click();
    ablak.stopGomb()->click();
    ASSERT_EQ(ablak.penzMezo()->text(), "0");
    // With the money at 0 the list's nyithato returns false, so showPopup returns without opening
    // anything.
    tet->showPopup();
    EXPECT_FALSE(tet->view()->isVisible());
}

TEST(TForm1, FocusMovesBetweenStartAndStopAndNeverToASlot) {
    teszt::FelvevoUzenetek uzenetek;
    TForm1 ablak(uzenetek);
    ablak.show();
    EXPECT_EQ(ablak.focusWidget(), ablak.startGomb());
    for (int hely = 1; hely <= porgeto::FelkaruRablo::KerekMeret; ++hely) {
        EXPECT_EQ(ablak.kerekGomb(hely)->focusPolicy(), Qt::NoFocus);
    }
    for (int hely = 1; hely <= porgeto::FelkaruRablo::NyeroSzam; ++hely) {
        EXPECT_EQ(ablak.nyeroGomb(hely)->focusPolicy(), Qt::NoFocus);
    }

    // Space on the focused button, twice round; then the same by mouse.
    for (int kor = 0; kor < 2; ++kor) {
        // The key goes to whichever widget has the focus, as it would for a player, so a wrong
        // focus shows up as a reel that does not start or stop.
        QTest::keyClick(ablak.focusWidget(), Qt::Key_Space);
        EXPECT_TRUE(ablak.jatek().forog());
        EXPECT_EQ(ablak.focusWidget(), ablak.stopGomb());
        QTest::keyClick(ablak.focusWidget(), Qt::Key_Space);
        EXPECT_FALSE(ablak.jatek().forog());
        EXPECT_EQ(ablak.focusWidget(), ablak.startGomb());
    }
    QTest::mouseClick(ablak.startGomb(), Qt::LeftButton);
    EXPECT_EQ(ablak.focusWidget(), ablak.stopGomb());
    QTest::mouseClick(ablak.stopGomb(), Qt::LeftButton);
    EXPECT_EQ(ablak.focusWidget(), ablak.startGomb());
    // Two rounds by keyboard and one by mouse, each with one result box. With a stake of 1 out of
    // 100 the money cannot run out, so no closing message is added.
    EXPECT_EQ(uzenetek.uzenetek.size(), 3u);
}

TEST(TForm1, StakeListFollowsTheMoneyUpAndDown) {
    teszt::FelvevoUzenetek uzenetek;
    TForm1 ablak(uzenetek);
    ablak.show();
    QComboBox* tet = ablak.tetLista();
    // The count, and the last row the open drop-down scrolls to.
    const auto lista = [&] {
        tet->showPopup();
        tet->view()->scrollToBottom();
        // The last row is read from the screen and not from the model: the point lies two pixels
        // above the bottom edge of the view, inside the row that shows there after scrolling.
        const QRect latszik = tet->view()->viewport()->rect();
        const QString utolso =
            tet->view()->indexAt(QPoint(latszik.center().x(), latszik.bottom() - 2)).data().toString();
        tet->hidePopup();
        return std::pair(tet->count(), utolso);
    };

    // Stopping before the first tick shows symbol 0, which pays ten times until the first winning
    // slot moves on from it.
    struct Porgetes {
        // A row index, one less than the stake: 99 stakes 100.
        int tetIndex;
        bool nyeroLeptet;
        int penz;
        QString tet;
    };
    // Each round starts from the money of the one before: 100 + 10 * 100 = 1100, then 1100 + 10 *
    // 1000 = 11100, then a loss, 11100 - 1000 = 10100.
    const Porgetes porgetesek[] = {
        {99, false, 1100, "100"},
        {999, false, 11100, "1000"},
        {999, true, 10100, "1000"},
    };
    for (const Porgetes& p : porgetesek) {
        SCOPED_TRACE(p.penz);
        tet->setCurrentIndex(p.tetIndex);
        if (p.nyeroLeptet) QTest::mouseClick(ablak.nyeroGomb(1), Qt::LeftButton);
        ablak.startGomb()->click();
        ablak.stopGomb()->click();
        // Stops the test at the first wrong sum, since the later rounds build on it.
        ASSERT_EQ(ablak.penzMezo()->text(), QString::number(p.penz));
        EXPECT_EQ(lista(), std::pair(p.penz, QString::number(p.penz)));
        EXPECT_EQ(tet->currentText(), p.tet);
    }

    // Stakes all 10100. The first winning slot still stands on 1 from the last round, so symbol 0
    // loses again and the list shrinks from 10100 rows to one.
    tet->setCurrentIndex(10099);
    ablak.startGomb()->click();
    ablak.stopGomb()->click();
    EXPECT_EQ(tet->count(), 1);
    EXPECT_EQ(tet->itemText(0), "0");
    EXPECT_EQ(tet->currentIndex(), -1);
}
