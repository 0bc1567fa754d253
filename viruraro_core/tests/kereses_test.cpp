#include "viruraro_core/kereses.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/cp1250.h"
#include "viruraro_core/legkozelebbi.h"

using namespace viruraro;

namespace {

std::string P(std::string azon, int x, int y) {
    azon = *platform::utf8ToCp1250(azon);
    azon.resize(6, ' ');
    char sor[64];
    std::snprintf(sor, sizeof sor, "%s%10d%10d\r\n", azon.c_str(), x, y);
    return sor;
}

std::string E(std::string kezdo, std::string veg, const std::string& ut) {
    kezdo = *platform::utf8ToCp1250(kezdo);
    veg = *platform::utf8ToCp1250(veg);
    kezdo.resize(6, ' ');
    veg.resize(6, ' ');
    return kezdo + veg + *platform::utf8ToCp1250(ut) + "\r\n";
}

class KeresesTeszt : public testing::Test {
protected:
    std::unique_ptr<THalozat> h = std::make_unique<THalozat>();
    TNezet n;
    void SetUp() override {
        // Sorted by bytes: "A1" < "A12" < "B" < "Ő1" (0xD5) < "Ű" (0xDB).
        const auto pontok = P("A1", 0, 0) + P("A12", 1000, 0) + P("B", 1000, 500) + P("Ő1", 500, 250) +
                            P("Ű", 10, 490);
        const auto elek = E("A1", "B", "Fő utca") + E("A12", "B", "ŐRSÉG") + E("B", "A1", "fo utca") +
                          E("Ő1", "Ű", "Árok");
        ASSERT_FALSE(h->HalozatBetoltesSzovegbol(1010, 510, pontok, elek));
        n.W = 1010;
        n.H = 510;
        n.Kezdokep();
    }
    std::vector<std::string> Feliratok(const std::string& szoveg) {
        std::vector<std::string> f;
        for (const auto& t : Kereses(*h, szoveg)) f.push_back(t.felirat);
        return f;
    }
};

TEST_F(KeresesTeszt, IdentifiersExactFirstThenPrefixesAndRoadsIgnoringCaseAndAccents) {
    const struct {
        const char* szoveg;
        std::vector<std::string> vart;
    } esetek[] = {
        {"A1", {"Pont: A1  X:0  Y:0", "Pont: A12  X:1000  Y:0"}},
        {"A12", {"Pont: A12  X:1000  Y:0"}},
        // A point hit comes before the roads whose names hold the same letters without accents.
        {"Ő", {"Pont: Ő1  X:500  Y:250", "Út: Fő utca  A1 → B", "Út: ŐRSÉG  A12 → B", "Út: fo utca  B → A1",
               "Út: Árok  Ő1 → Ű"}},
        {"  Ű ", {"Pont: Ű  X:10  Y:490", "Út: Fő utca  A1 → B", "Út: fo utca  B → A1"}},
        {"FO UTCA", {"Út: Fő utca  A1 → B", "Út: fo utca  B → A1"}},
        {"orseg", {"Út: ŐRSÉG  A12 → B"}},
        {"árok", {"Út: Árok  Ő1 → Ű"}},
        {"nincs ilyen", {}},
        {"", {}},
        {"猫", {}},  // no map file can hold it
    };
    for (const auto& e : esetek) EXPECT_EQ(Feliratok(e.szoveg), e.vart) << e.szoveg;
}

TEST_F(KeresesTeszt, HitsAreCentredAndInsideTheView) {
    // From the whole network a point is shown closer, in the middle of the image.
    const auto pont = Kereses(*h, "Ő1").at(0);
    const TNezet v = TalalatNezet(*h, n, pont);
    EXPECT_FALSE(v.KezdoNezet());
    EXPECT_LT(v.Jobb - v.Bal, n.W);
    const auto p = PontKepernyon(*h, v, pont.kezdo);
    // Views are whole base pixels: centred to within one of them.
    EXPECT_NEAR(p.x, n.W / 2, v.Szorzo);
    EXPECT_NEAR(p.y, n.H / 2, v.Szorzo);

    // A point at the corner, outside the current zoomed view: shifted in, still on the image.
    const auto sarok = Kereses(*h, "Ű").at(0);
    const TNezet s = TalalatNezet(*h, v, sarok);
    EXPECT_EQ(s.Jobb - s.Bal, v.Jobb - v.Bal);
    const auto q = PontKepernyon(*h, s, sarok.kezdo);
    EXPECT_GE(q.x, 5);
    EXPECT_LE(q.x, n.W - 5);
    EXPECT_GE(q.y, 5);
    EXPECT_LE(q.y, n.H - 5);

    // A long edge widens the view until both ends fit: here the whole network.
    const auto el = Kereses(*h, "fő utca").at(0);
    EXPECT_TRUE(TalalatNezet(*h, v, el).KezdoNezet());
}

}  // namespace
