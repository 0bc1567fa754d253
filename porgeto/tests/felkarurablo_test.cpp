/*
 * Checks the game's rules without a window or a real timer. The fixture joins a game to a timer
 * that only records calls and to message boxes that only store their texts. Tests call Forgat
 * themselves, so the slot where a spin stops follows from the number of ticks. Most results are
 * read from the money, the stake list and the recorded texts.
 */
#include "porgeto/felkarurablo.h"

#include <gmock/gmock.h>

#include "testsupport/felvevouzenetek.h"

using namespace porgeto;
using testing::ElementsAre;

namespace {

// Never ticks by itself; it keeps the last interval and whether the game has it running.
struct KezziIdozito : Idozito {
    void intervallum(int uj) override { ms = uj; }
    void indit() override { fut = true; }
    void leallit() override { fut = false; }
    int ms = 0;
    bool fut = false;
};

class Porgeto : public testing::Test {
protected:
    // One spin: ticks timer ticks, then Stop.
    void porget(int tikk) {
        jatek.StartClick();
        for (int i = 0; i < tikk; ++i) jatek.Forgat();
        jatek.StopClick();
    }
    // The stake list starts at 1 in steps of 1, so a stake sits at the index one below its value:
    // 60 is at index 59.
    void tet(std::int64_t ertek) { jatek.TetChange(ertek - 1); }
    std::vector<std::string> tetLista() const {
        std::vector<std::string> ki;
        for (std::int64_t i = 0; i < jatek.tet().darab(); ++i) ki.push_back(jatek.tet().elem(i));
        return ki;
    }
    std::string kijeloltTet() const {
        const auto k = jatek.tet().kijelolt();
        return k < 0 ? "" : jatek.tet().elem(k);
    }

    // Declared before jatek, whose constructor already sets the interval on it.
    KezziIdozito idozito;
    teszt::FelvevoUzenetek uzenetek;
    FelkaruRablo jatek{idozito, uzenetek};
};

}  // namespace

TEST_F(Porgeto, StartsWithTheInitialWindowState) {
    EXPECT_EQ(jatek.penz(), 100);
    EXPECT_EQ(jatek.tet().darab(), 100);
    EXPECT_EQ(kijeloltTet(), "1");
    EXPECT_EQ(jatek.ido().darab(), 10);
    EXPECT_EQ(jatek.ido().elem(9), "1000");
    EXPECT_EQ(jatek.ido().elem(jatek.ido().kijelolt()), "100");
    EXPECT_EQ(idozito.ms, 100);
    EXPECT_EQ(jatek.kijelzo(), 0);
    EXPECT_TRUE(jatek.startEngedelyezett());
    EXPECT_FALSE(jatek.stopEngedelyezett());
}

TEST_F(Porgeto, StopBeforeTheFirstTickWinsTenTimes) {
    // Without a tick the display still shows its initial symbol 0, which matches winning slot 1,
    // so the stake of 1 pays 10.
    porget(0);
    EXPECT_THAT(uzenetek.szovegek(), ElementsAre("Nyertünk:10"));
    EXPECT_EQ(uzenetek.uzenetek[0].cim, "Eredmény");
    EXPECT_EQ(jatek.penz(), 110);
    EXPECT_EQ(jatek.tet().darab(), 110);
    EXPECT_EQ(kijeloltTet(), "1");
    EXPECT_TRUE(jatek.startEngedelyezett());
    EXPECT_FALSE(idozito.fut);
}

TEST_F(Porgeto, EachReelSlotPaysByTheInitialWinningSymbols) {
    struct Eset {
        int tikk;  // from slot 1, the slot where the spin stops is tikk % 6 + 1
        const char* uzenet;
        std::int64_t penz;
    };
    const Eset esetek[] = {{6, "Nyertünk:100", 200}, {1, "Nyertünk:50", 150}, {2, "Nyertünk:20", 120},
                           {3, "Vesztettünk:10", 90}, {4, "Vesztettünk:10", 90}, {5, "Vesztettünk:10", 90}};
    for (const auto& e : esetek) {
        // Each case gets a game of its own, so the money starts at 100 and the reel at slot 1.
        KezziIdozito i;
        teszt::FelvevoUzenetek u;
        FelkaruRablo j(i, u);
        // Index 9 is a stake of 10.
        j.TetChange(9);
        j.StartClick();
        for (int t = 0; t < e.tikk; ++t) j.Forgat();
        // The reel holds 0 to 5 in order, so slot tikk % 6 + 1 shows the symbol tikk % 6; six
        // ticks lead back to symbol 0.
        EXPECT_EQ(j.kijelzo(), e.tikk % 6) << e.tikk;
        j.StopClick();
        EXPECT_THAT(u.szovegek(), ElementsAre(e.uzenet)) << e.tikk;
        EXPECT_EQ(j.penz(), e.penz) << e.tikk;
    }
}

TEST_F(Porgeto, TwoMatchingWinningSlotsPayTheLowerMultiplier) {
    for (int i = 0; i < 10; ++i) jatek.Leptet(FelkaruRablo::Csoport::Nyerok, 3);  // 2 wraps round to 0
    ASSERT_EQ(jatek.nyero(3), 0);
    tet(7);
    porget(0);
    // Slots 1 and 3 both hold the displayed 0; slot 3 counts, so 7 pays 7 * 2 = 14 and not 70.
    EXPECT_THAT(uzenetek.szovegek(), ElementsAre("Nyertünk:14"));
}

TEST_F(Porgeto, LosingAllTheMoneyEndsTheGame) {
    tet(100);
    // Three ticks stop at symbol 3, which is not among the winning symbols 0, 1 and 2.
    porget(3);
    EXPECT_THAT(uzenetek.szovegek(), ElementsAre("Vesztettünk:100", "Vége a játéknak!"));
    EXPECT_EQ(jatek.penz(), 0);
    EXPECT_THAT(tetLista(), ElementsAre("0"));
    EXPECT_EQ(jatek.tet().kijelolt(), -1);
    EXPECT_FALSE(jatek.startEngedelyezett());
    EXPECT_FALSE(jatek.stopEngedelyezett());
    // The finished game must ignore Start, or the timer would run again with no money left.
    jatek.StartClick();
    EXPECT_FALSE(idozito.fut);
}

TEST_F(Porgeto, StakeListAfterLossesAndWins) {
    tet(60);
    // Stops at slot 4. The following spins go on from there, so the tick counts below depend on
    // the order of the spins.
    porget(3);
    EXPECT_EQ(jatek.penz(), 40);
    EXPECT_EQ(jatek.tet().darab(), 40);
    EXPECT_EQ(kijeloltTet(), "1");  // the stake no longer fits

    tet(10);
    porget(1);  // slot 5
    EXPECT_EQ(jatek.penz(), 30);
    EXPECT_EQ(kijeloltTet(), "10");

    tet(30);
    // From slot 5 the two ticks pass slot 6 and reach slot 1; 30 + 30 * 10 makes 330.
    porget(2);  // slot 1: x 10
    EXPECT_EQ(jatek.penz(), 330);
    EXPECT_EQ(jatek.tet().darab(), 330);
    EXPECT_EQ(jatek.tet().elem(329), "330");
    EXPECT_EQ(kijeloltTet(), "30");
}

TEST_F(Porgeto, ReelContinuesWhereTheLastSpinStopped) {
    jatek.StartClick();
    jatek.Forgat();
    EXPECT_EQ(jatek.pozicio(), 2);
    EXPECT_EQ(jatek.kijelzo(), 1);
    jatek.Forgat();
    jatek.StopClick();
    jatek.StartClick();
    jatek.Forgat();
    // Two ticks led from slot 1 to slot 3, and the one after the restart leads to 4; Start does
    // not reset the position.
    EXPECT_EQ(jatek.pozicio(), 4);
    for (int i = 0; i < 3; ++i) jatek.Forgat();
    EXPECT_EQ(jatek.pozicio(), 1);
}

TEST_F(Porgeto, TicksOnlyMoveTheReelWhileItSpins) {
    jatek.Forgat();
    EXPECT_EQ(jatek.pozicio(), 1);
    // Stop without a spin must not settle a stake, so no box may appear.
    jatek.StopClick();
    EXPECT_TRUE(uzenetek.uzenetek.empty());
}

TEST_F(Porgeto, ClicksAdvanceSymbolsAndWrapAtTwelve) {
    for (int i = 0; i < 7; ++i) jatek.Leptet(FelkaruRablo::Csoport::Kerek, 6);
    EXPECT_EQ(jatek.kerek(6), 0);  // 5 + 7 wraps
    jatek.StartClick();
    // Turns the symbol in slot 2 from 1 to 2; the tick then moves to that slot and displays the
    // new symbol.
    jatek.Leptet(FelkaruRablo::Csoport::Kerek, 2);  // also while spinning
    jatek.Forgat();
    EXPECT_EQ(jatek.kijelzo(), 2);
    // Slot 7 of the reel and slot 0 of the winning symbols do not exist, and both calls must
    // change nothing.
    jatek.Leptet(FelkaruRablo::Csoport::Kerek, 7);
    jatek.Leptet(FelkaruRablo::Csoport::Nyerok, 0);
    EXPECT_EQ(jatek.kerek(1), 0);
}

TEST_F(Porgeto, SpinTimeChangesTheTimerAtOnce) {
    jatek.StartClick();
    // Index 4 is 100 + 4 * 100 = 500 ms.
    jatek.IdoChange(4);
    EXPECT_EQ(idozito.ms, 500);
    EXPECT_TRUE(idozito.fut);
}

TEST_F(Porgeto, WinningsStopAtTheBanksLimit) {
    std::int64_t elozo = jatek.penz();
    // Staking everything at ten times gives 1100, 12100 and 133100, then the fourth win is cut to
    // 866900 to reach the limit. The last two rounds pay 0 and still report a win.
    for (int kor = 0; kor < 6; ++kor) {
        tet(jatek.penz());
        porget(jatek.pozicio() == 1 ? 0 : 7 - jatek.pozicio());  // back to slot 1: x 10
        const std::int64_t fizetett = jatek.penz() - elozo;
        EXPECT_EQ(uzenetek.szovegek().back(), "Nyertünk:" + std::to_string(fizetett));
        EXPECT_LE(jatek.penz(), FelkaruRablo::MaxPenz);
        elozo = jatek.penz();
    }
    EXPECT_EQ(jatek.penz(), FelkaruRablo::MaxPenz);
    EXPECT_EQ(jatek.tet().darab(), FelkaruRablo::MaxPenz);
}

TEST(KombiFeltolt, FillsAndSelectsByText) {
    struct Eset {
        std::int64_t tol;
        const char* kijelolt;
        std::int64_t lepes, ig, darab, index;
    };
    // The unmatched texts cover a leading zero, a number above ig, a number between two steps, an
    // empty range and a leading space, which from_chars does not skip.
    const Eset esetek[] = {{1, "5", 1, 10, 10, 4},     {100, "300", 100, 1000, 10, 2}, {0, "", 1, 0, 1, -1},
                           {1, "05", 1, 10, 10, -1},   {1, "11", 1, 10, 10, -1},       {100, "150", 100, 1000, 10, -1},
                           {1, "1", 1, 0, 0, -1},      {1, " 5", 1, 10, 10, -1}};
    for (const auto& e : esetek) {
        Kombi k;
        KombiFeltolt(k, e.tol, e.kijelolt, e.lepes, e.ig);
        EXPECT_EQ(k.darab(), e.darab) << e.kijelolt;
        EXPECT_EQ(k.kijelolt(), e.index) << e.kijelolt;
    }
}
