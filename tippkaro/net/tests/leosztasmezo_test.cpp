#include <gtest/gtest.h>

#include "tippkaro/net/leosztasmezo.h"

namespace tippkaro {
namespace {

class LeosztasMezoTest : public testing::Test {
protected:
    // The hands follow the order of ulok, not the seat numbers: with {2, 4}, kezek[1] goes to seat
    // 4.
    void Oszt(std::initializer_list<int> ulok, const std::vector<std::vector<const char*>>& kezek) {
        int i = 0;
        for (int szek : ulok) {
            szekek.TipusBeallit(szek, SzekTipus::GepiKezdo, "");
            for (const char* kod : kezek[i]) szekek[szek].Lapok.Hozzaad(kod);
            ++i;
        }
    }
    TJatekosok szekek;
};

TEST_F(LeosztasMezoTest, HaromJatekosOtLapSajatKezLathato) {
    Oszt({1, 3, 5},
         {{"2c", "3c", "4c", "5c", "6c"}, {"Ah", "Kh", "Qh", "Jh", "Th"}, {"2d", "3d", "4d", "5d", "6d"}});
    const std::string mezo = LeosztasKezek(szekek, 3, 5, true);
    // Five cards take ten characters per hand, so seat 3 finds its own in the middle. Open cards
    // are on but change nothing with five cards.
    EXPECT_EQ(mezo, std::string(10, '?') + "AhKhQhJhTh" + std::string(10, '?'));
    EXPECT_EQ(mezo.size(), 30u);
    const auto kezek = LeosztasKezekBontasa(mezo, szekek.Ulesrend(), 5);
    ASSERT_TRUE(kezek);
    // The result is indexed by seat minus one, and an empty seat gets an empty hand.
    EXPECT_EQ((*kezek)[2], (std::vector<std::string>{"Ah", "Kh", "Qh", "Jh", "Th"}));
    EXPECT_EQ((*kezek)[0], std::vector<std::string>(5, "??"));
    EXPECT_TRUE((*kezek)[1].empty());
}

TEST_F(LeosztasMezoTest, EgyLapNyiltLapokkalSajatRejtve) {
    Oszt({2, 4}, {{"9s"}, {"Kd"}});
    // With one card and open cards the view is reversed: a player sees the others' card but not
    // their own. Without open cards it is the usual way round.
    EXPECT_EQ(LeosztasKezek(szekek, 2, 1, true), "??Kd");
    EXPECT_EQ(LeosztasKezek(szekek, 4, 1, true), "9s??");
    EXPECT_EQ(LeosztasKezek(szekek, 2, 1, false), "9s??");
    const auto kezek = LeosztasKezekBontasa("??Kd", szekek.Ulesrend(), 1);
    ASSERT_TRUE(kezek);
    EXPECT_EQ((*kezek)[1], std::vector<std::string>{"??"});
    EXPECT_EQ((*kezek)[3], std::vector<std::string>{"Kd"});
}

TEST_F(LeosztasMezoTest, RosszMezoNemBonthato) {
    Oszt({2, 4}, {{"9s", "2c"}, {"Kd", "3h"}});
    const TUlesrend ulesrend = szekek.Ulesrend();
    EXPECT_TRUE(LeosztasKezekBontasa("9s2c????", ulesrend, 2));
    // Two hands of two cards need exactly eight characters. The rest have the right length but a
    // half-hidden card, a capital suit, an unknown rank or a control byte.
    for (const char* rossz : {"9s2c??", "9s2c??????", "9s2c?d??", "9S2c????", "1s2c????", "9s2c???\x03"}) {
        SCOPED_TRACE(rossz);
        EXPECT_FALSE(LeosztasKezekBontasa(rossz, ulesrend, 2));
    }
    EXPECT_FALSE(LeosztasKezekBontasa("", ulesrend, 0));
    EXPECT_TRUE(LapKodErvenyes("As", false));
    EXPECT_FALSE(LapKodErvenyes("??", false));
    EXPECT_FALSE(LapKodErvenyes("Asx", true));
}

}  // namespace
}  // namespace tippkaro
