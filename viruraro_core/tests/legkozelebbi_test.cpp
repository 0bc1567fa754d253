/*
 * Checks the search for the point and the edge nearest to an image pixel on a small hand-made
 * network. Scale 1 lets the distances be worked out by hand from the coordinates. Results are
 * point numbers counted from 1 in file order (A is 1, F is 6), an edge is the pair of its ends,
 * and 0 means nothing found.
 */
#include "viruraro_core/legkozelebbi.h"

#include <gtest/gtest.h>

#include <memory>

using namespace viruraro;

namespace {

// 1010 x 510 with the box 0..1000 x 0..500: scale 1, a base point (x, y) is on the image at
// (x + 5, 505 - y).
class LegkozelebbiTeszt : public testing::Test {
protected:
    std::unique_ptr<THalozat> h = std::make_unique<THalozat>();
    TNezet n;
    void SetUp() override {
        const std::string pontok =
            "A              0         0\r\n"
            "B           1000         0\r\n"
            "C              0       100\r\n"
            "D              0       500\r\n"
            "E            400       200\r\n"
            "F            600       400\r\n";
        const std::string elek = "A     B     AB\r\nB     A     BA\r\nC     D     CD\r\nE     F     EF\r\n";
        ASSERT_FALSE(h->HalozatBetoltesSzovegbol(1010, 510, pontok, elek));
        ASSERT_DOUBLE_EQ(h->Skala(), 1.0);
        n.W = 1010;
        n.H = 510;
        n.Kezdokep();
    }
};

TEST_F(LegkozelebbiTeszt, NearestEdge) {
    struct Eset {
        const char* nev;
        int x, y;
        std::pair<int, int> vart;
    } esetek[] = {
        {"perpendicular to the middle of a long edge", 505, 495, {1, 2}},
        {"vertical edge by its x distance", 15, 300, {3, 4}},
        {"beyond the end of the vertical edge: its end is 75 away", 5, 480, {1, 2}},
        {"diagonal edge, perpendicular 14", 515, 215, {5, 6}},
        {"far outside the network", -9000, 300, {3, 4}},
        {"two-way road: the edge of the first point", 300, 505, {1, 2}},
    };
    // The diagonal case: pixel (515, 215) is base (510, 290); the line E–F passes 20 above it, at
    // 310, so the perpendicular distance is 20 / √2, about 14.
    for (const auto& e : esetek) EXPECT_EQ(LegkozelebbiSzakasz(*h, n, e.x, e.y), e.vart) << e.nev;
}

TEST_F(LegkozelebbiTeszt, NearestPoint) {
    // Base (0, 50) is 50 from both; one pixel higher, C is 49 away and A 51.
    EXPECT_EQ(LegkozelebbiPont(*h, n, 5, 455), 1);  // A and C equally near: the first wins
    EXPECT_EQ(LegkozelebbiPont(*h, n, 5, 454), 3);
    EXPECT_EQ(LegkozelebbiPont(*h, n, 600, 110), 6);
    // The squared distances go far beyond 32 bits.
    EXPECT_EQ(LegkozelebbiPont(*h, n, 2'000'000'000, 2'000'000'000), 2);  // no overflow
}

TEST(Legkozelebbi, EmptyNetworkFindsNothing) {
    auto h = std::make_unique<THalozat>();
    TNezet n;
    n.W = 100;
    n.H = 100;
    n.Kezdokep();
    // With no points loaded the scale may be unusable too, yet the answer has to be plain zeros.
    EXPECT_EQ(LegkozelebbiPont(*h, n, 10, 10), 0);
    EXPECT_EQ(LegkozelebbiSzakasz(*h, n, 10, 10), std::make_pair(0, 0));
}

}  // namespace
