/*
 * Drives TUtesAblakAllapot with a hand-operated timer and checks which bid buttons are enabled,
 * how the countdown ends, and what a press or closing does to it. The fixture's callbacks count
 * time-outs in lejart and collect accepted bids in tippek, so the tests can tell the two outcomes
 * apart. The last test checks the result rows built by EredmenySorok.
 */
#include <gmock/gmock.h>

#include <vector>

#include "tippkaro/table/eredmenysorok.h"
#include "tippkaro/table/tests/kezitidozito.h"
#include "tippkaro/table/tutesablakallapot.h"

namespace tippkaro {
namespace {

using testing::ElementsAre;

class UtesAblakTest : public testing::Test {
protected:
    teszt::TKezitIdozito idozito;
    int lejart = 0;
    std::vector<int> tippek;
    // Declared last because it refers to idozito and its callbacks write to lejart and tippek, so
    // those must be built before it and destroyed after it.
    TUtesAblakAllapot ablak{idozito, [this] { ++lejart; }, [this](int tipp) { tippek.push_back(tipp); }};

    std::vector<int> Engedelyezettek() const {
        std::vector<int> gombok;
        for (int g = 0; g < TUtesAblakAllapot::Gombok; ++g) {
            if (ablak.Engedelyezett(g)) gombok.push_back(g);
        }
        return gombok;
    }
};

TEST_F(UtesAblakTest, GombokALapszamEsATiltottTippSzerint) {
    struct Eset {
        int lapok, tiltott;
        std::vector<int> vart;
    };
    // A forbidden bid outside 0..K removes nothing: with K 5 and f 7 all six buttons stay enabled,
    // and -1 stands for no forbidden bid.
    const Eset esetek[] = {
        {3, 1, {0, 2, 3}},
        {3, -1, {0, 1, 2, 3}},
        {1, 0, {1}},
        {10, 10, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {5, 7, {0, 1, 2, 3, 4, 5}},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(testing::Message() << "K " << e.lapok << " f " << e.tiltott);
        ablak.Megjelenit(e.lapok, e.tiltott, 20, true);
        EXPECT_EQ(Engedelyezettek(), e.vart);
    }
}

TEST_F(UtesAblakTest, VisszaszamlalasNullanJelez) {
    ablak.Megjelenit(3, 1, 10, true);
    EXPECT_EQ(ablak.Csik(), 10);
    EXPECT_EQ(ablak.CsikMaximum(), 10);
    EXPECT_EQ(idozito.Intervallum, 1000);
    // Nine ticks lower the bar from 10 to 1; Tick re-arms the timer after each of them.
    for (int i = 1; i <= 9; ++i) ASSERT_TRUE(idozito.Elsut());
    EXPECT_EQ(ablak.Csik(), 1);
    EXPECT_EQ(lejart, 0);

    ASSERT_TRUE(idozito.Elsut());
    EXPECT_EQ(ablak.Csik(), 0);
    EXPECT_EQ(lejart, 1);
    EXPECT_FALSE(idozito.Fut());
    // The flow bids now; a late press does nothing until the dialog is shown again.
    ablak.Kattint(3);
    EXPECT_TRUE(tippek.empty());
    EXPECT_TRUE(Engedelyezettek().empty());
}

TEST_F(UtesAblakTest, KattintasMegallitjaAzOrat) {
    ablak.Megjelenit(3, 1, 10, true);
    idozito.Elsut();
    ablak.Kattint(1);  // forbidden
    ablak.Kattint(4);  // above K
    EXPECT_TRUE(tippek.empty());
    ablak.Kattint(3);
    // The accepted 3 has disabled the buttons, so this 0 is dropped although it was allowed
    // before.
    ablak.Kattint(0);
    EXPECT_THAT(tippek, ElementsAre(3));
    EXPECT_FALSE(idozito.Fut());
    EXPECT_EQ(ablak.Csik(), 9);
    EXPECT_EQ(lejart, 0);
}

TEST_F(UtesAblakTest, HelyiJatekbanNincsVisszaszamlalas) {
    ablak.Megjelenit(5, -1, 30, false);
    EXPECT_EQ(ablak.Csik(), 0);
    EXPECT_EQ(ablak.CsikMaximum(), 30);
    EXPECT_FALSE(idozito.Fut());
    EXPECT_EQ(lejart, 0);
    EXPECT_EQ(Engedelyezettek().size(), 6u);
}

TEST_F(UtesAblakTest, BezarasLeallitjaAzOratEsTiltja) {
    ablak.Megjelenit(3, -1, 10, true);
    ablak.Bezar();
    EXPECT_FALSE(ablak.Nyitva());
    EXPECT_FALSE(idozito.Fut());
    ablak.Kattint(0);
    EXPECT_TRUE(tippek.empty());
}

TEST(EredmenySorok, HolteversenyKozosHelyenSurunSzamozva) {
    // Tied players share a place whose number stands only in the first row, and the next place
    // follows without a gap: after two players at 20, the 15 gets "2.".
    EXPECT_THAT(EredmenySorok({"Anna", "Béla", "Cili", "", ""}, {20, 20, 15, 0, 0}),
                ElementsAre(TEredmenySor{"1.", "Anna", "20"}, TEredmenySor{"", "Béla", "20"},
                            TEredmenySor{"2.", "Cili", "15"}));
    EXPECT_THAT(EredmenySorok({"", "Béla", "", "Dóra", "Ede"}, {0, -4, 0, 12, 12}),
                ElementsAre(TEredmenySor{"1.", "Dóra", "12"}, TEredmenySor{"", "Ede", "12"},
                            TEredmenySor{"2.", "Béla", "-4"}));
}

}  // namespace
}  // namespace tippkaro
