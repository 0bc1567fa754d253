/*
 * Checks the route search against a slow reference on small random networks, a hand-made one and
 * the sample town. Networks are built as fixed-width text and loaded by THalozat, points are
 * numbered from 1, and edges have a direction. BellmanFord gives the expected length, and
 * UtEllenorzes follows the returned points to prove that the route exists.
 */
#include "viruraro_core/tutvonalkereso.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

using namespace viruraro;

namespace {

std::string Azon(int i) {
    // Adding 10000 and dropping the first digit keeps the leading zeros: 7 becomes 10007 and then
    // "P0007". This works for i below 10000.
    std::string s = "P" + std::to_string(10000 + i).substr(1);
    // The point and edge lines use identifiers of six characters, so the five are padded with a
    // space.
    s.resize(6, ' ');
    return s;
}

std::string PontSor(int i, int x, int y) {
    char sor[64];
    std::snprintf(sor, sizeof sor, "%s%10d%10d\r\n", Azon(i).c_str(), x, y);
    return sor;
}

// Shortest distances the plain way: every edge relaxed until nothing changes (PontSzam - 1 rounds
// at most).
std::vector<double> BellmanFord(const THalozat& h, int honnan) {
    const double vegtelen = std::numeric_limits<double>::infinity();
    // One extra place, as points count from 1 and index 0 stays unused.
    std::vector<double> tav(h.PontSzam() + 1, vegtelen);
    tav[honnan] = 0;
    for (int kor = 1; kor < h.PontSzam(); ++kor) {
        bool valtozott = false;
        for (int i = 1; i <= h.PontSzam(); ++i) {
            // The edges of point i lie together, from ElsoEl(i) up to the first edge of the next
            // point, so ElsoEl is also asked for PontSzam + 1.
            for (int j = h.ElsoEl(i); j < h.ElsoEl(i + 1); ++j) {
                const int v = h.VegPont(j);
                const double d =
                    tav[i] + std::hypot(double(h.PontX(v) - h.PontX(i)), double(h.PontY(v) - h.PontY(i)));
                // An unreached start point has infinite distance, and infinity plus a length is
                // not less than infinity, so it changes nothing.
                if (d < tav[v]) {
                    tav[v] = d;
                    valtozott = true;
                }
            }
        }
        if (!valtozott) break;
    }
    return tav;
}

// A route is a chain of existing edges in their direction whose lengths add up to its length.
void UtEllenorzes(const THalozat& h, const TUtvonal& ut, int honnan, int hova) {
    // Leaves this helper at once, because front() and back() need at least one point.
    ASSERT_FALSE(ut.pontok.empty());
    EXPECT_EQ(ut.pontok.front(), honnan);
    EXPECT_EQ(ut.pontok.back(), hova);
    double osszeg = 0;
    for (std::size_t k = 1; k < ut.pontok.size(); ++k) {
        const int a = ut.pontok[k - 1], b = ut.pontok[k];
        EXPECT_NE(h.ElKeres(a, b), 0) << "no edge " << a << " -> " << b;
        osszeg += std::hypot(double(h.PontX(b) - h.PontX(a)), double(h.PontY(b) - h.PontY(a)));
    }
    // The tolerance grows with the length, since rounding errors add up along the route; the 1
    // keeps it above zero for a route of length 0.
    EXPECT_NEAR(osszeg, ut.hossz, 1e-9 * (1 + osszeg));
}

TEST(UtvonalKeresoTeszt, MatchesBellmanFordOnRandomNetworksWithOneWayStreets) {
    // A fixed seed gives the same networks on each run with the same library.
    std::mt19937 gen(20261215);
    for (int halozatSzam = 0; halozatSzam < 150; ++halozatSzam) {
        const int n = std::uniform_int_distribution(1, 9)(gen);
        // Often too few edges to connect everything, so pairs without a route occur as well.
        const int m = std::uniform_int_distribution(0, 2 * n)(gen);
        std::uniform_int_distribution koord(-50, 50), pont(1, n);
        std::string pontok;
        for (int i = 1; i <= n; ++i) pontok += PontSor(i, koord(gen), koord(gen));
        // Edges grouped by start point; many are one way only, some are duplicated or loops.
        std::vector<std::vector<int>> ki(n + 1);
        for (int k = 0; k < m; ++k) ki[pont(gen)].push_back(pont(gen));
        std::string elek;
        for (int i = 1; i <= n; ++i) {
            for (int v : ki[i]) elek += Azon(i) + Azon(v) + "ut\r\n";
        }
        auto h = std::make_unique<THalozat>();
        // Loading returns an error that is empty on success.
        ASSERT_FALSE(h->HalozatBetoltesSzovegbol(400, 300, pontok, elek));
        // One search object serves all pairs of a network, so anything left over from an earlier
        // search would show up as a wrong result.
        TUtvonalKereso kereso(*h);
        for (int s = 1; s <= n; ++s) {
            const auto referencia = BellmanFord(*h, s);
            for (int t = 1; t <= n; ++t) {
                // Puts the whole network text into a failure message, so the case can be rebuilt
                // from the output.
                SCOPED_TRACE("network " + std::to_string(halozatSzam) + ": " + std::to_string(s) + " -> " +
                             std::to_string(t) + "\n" + pontok + elek);
                const auto ut = kereso.Keres(s, t);
                if (std::isinf(referencia[t])) {
                    EXPECT_FALSE(ut);
                    // No route is the right answer here, and the checks below would need one.
                    continue;
                }
                ASSERT_TRUE(ut);
                EXPECT_NEAR(ut->hossz, referencia[t], 1e-9 * (1 + referencia[t]));
                UtEllenorzes(*h, *ut, s, t);
            }
        }
    }
}

TEST(UtvonalKeresoTeszt, OneWayStreetIsFollowedOnlyInItsDirection) {
    // A -> B one way (length 10); back from B only over C: 10 + 10.
    auto h = std::make_unique<THalozat>();
    // Three edges form the ring 1, 2, 3, 1, and point 4 belongs to none of them.
    ASSERT_FALSE(h->HalozatBetoltesSzovegbol(
        400, 300, PontSor(1, 0, 0) + PontSor(2, 10, 0) + PontSor(3, 10, 10) + PontSor(4, 50, 50),
        Azon(1) + Azon(2) + "\r\n" + Azon(2) + Azon(3) + "\r\n" + Azon(3) + Azon(1) + "\r\n"));
    TUtvonalKereso kereso(*h);
    ASSERT_TRUE(kereso.Keres(1, 2));
    EXPECT_DOUBLE_EQ(kereso.Keres(1, 2)->hossz, 10);
    const auto vissza = kereso.Keres(2, 1);
    ASSERT_TRUE(vissza);
    EXPECT_EQ(vissza->pontok, (std::vector<int>{2, 3, 1}));
    // 10 from (10, 0) to (10, 10), then the diagonal to (0, 0), about 14.14.
    EXPECT_DOUBLE_EQ(vissza->hossz, 10 + std::sqrt(200.0));
    EXPECT_FALSE(kereso.Keres(1, 4));  // a point without edges
    EXPECT_FALSE(kereso.Keres(4, 1));
    EXPECT_FALSE(kereso.Keres(0, 1));  // "none" and beyond the points
    EXPECT_FALSE(kereso.Keres(1, 5));
    // Start and target are the same: a route of one point and length 0, even for a point without
    // edges, and not an empty result.
    const auto helyben = kereso.Keres(4, 4);
    ASSERT_TRUE(helyben);
    EXPECT_EQ(helyben->pontok, std::vector<int>{4});
    EXPECT_EQ(helyben->hossz, 0);
}

class DemoHalozatTeszt : public testing::Test {
protected:
    std::unique_ptr<THalozat> h = std::make_unique<THalozat>();
    // A fatal failure in SetUp keeps the test body from running, so no test searches a network
    // that did not load.
    void SetUp() override { ASSERT_FALSE(h->HalozatBetoltes(1366, 700, KP_MINTA_HALOZAT)); }
    int Pont(const char* azon) {
        const auto k = h->PontKeres(azon);
        EXPECT_TRUE(k.talalt) << azon;
        return k.index;
    }
};

// Two junctions of the sample town: a one-way stretch makes the way back 5 m shorter, and from a
// one-way dead end nothing leads on.
TEST_F(DemoHalozatTeszt, KnownRoutesAgreeWithTheReference) {
    TUtvonalKereso kereso(*h);
    const int a = Pont("P03817"), b = Pont("P04236");
    const auto oda = kereso.Keres(a, b);
    const auto vissza = kereso.Keres(b, a);
    ASSERT_TRUE(oda);
    ASSERT_TRUE(vissza);
    // The fixed lengths have six decimals, hence the wider tolerance than in the comparison with
    // BellmanFord below.
    EXPECT_NEAR(oda->hossz, 598.065085, 1e-6);
    EXPECT_EQ(oda->pontok.size(), 26u);
    EXPECT_NEAR(vissza->hossz, 593.124549, 1e-6);
    EXPECT_NEAR(oda->hossz, BellmanFord(*h, a)[b], 1e-9);
    EXPECT_NEAR(vissza->hossz, BellmanFord(*h, b)[a], 1e-9);
    UtEllenorzes(*h, *oda, a, b);
    UtEllenorzes(*h, *vissza, b, a);

    const int zsakutca = Pont("P04500"), cel = Pont("P04297");
    EXPECT_FALSE(kereso.Keres(zsakutca, cel));
    // The reference finds no way either, while the opposite direction has one, so the refusal
    // comes from the edge directions.
    EXPECT_TRUE(std::isinf(BellmanFord(*h, zsakutca)[cel]));
    EXPECT_TRUE(kereso.Keres(cel, zsakutca));
}

}  // namespace
