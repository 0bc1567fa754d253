/*
 * Checks the arithmetic of views: base to picture coordinates and back, rounding, wheel zoom,
 * dragging, and the collecting of wheel units into steps, along with the small helpers that take
 * names apart. A TNezet holds the picture size W x H, the base rectangle shown and the factor
 * Szorzo between them. The picture keeps a margin of 5 pixels, and its y runs down while the base
 * y runs up. Zooming and dragging take a view and give back a new one, so most tests are tables of
 * a view, an input and the expected rectangle.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "viruraro_core/nagyitas.h"
#include "viruraro_core/nevek.h"
#include "viruraro_core/tnezet.h"

using namespace viruraro;

namespace {

// W and H are set before Terulet because the factor depends on the picture size: 1000 wide showing
// 100 base units gives 990 / 100 = 9.9.
TNezet Nezet(int W, int H, int bal, int jobb, int lent, int fent) {
    TNezet n;
    n.W = W;
    n.H = H;
    n.Terulet(bal, jobb, lent, fent);
    return n;
}

TEST(Nezet, TransformRoundsHalfToEvenAndClamps) {
    TNezet n = Nezet(1000, 600, 0, 1000, 0, 600);
    n.Kezdokep();
    EXPECT_EQ(n.KepX(0), 5);  // lower-left corner of the base picture
    EXPECT_EQ(n.KepY(0), 595);
    EXPECT_EQ(n.AlapKoordX(5), 0);
    EXPECT_EQ(n.AlapKoordY(595), 0);
    // Set by hand, not through Terulet, so that the halves come out exactly: (11.25 - 10) x 2 =
    // 2.5.
    n.Szorzo = 2.0;
    n.Bal = 10;
    n.Lent = 20;
    EXPECT_EQ(n.KepX(11.25), 7);  // c = 2.5 -> 2
    EXPECT_EQ(n.KepX(11.75), 9);  // c = 3.5 -> 4
    EXPECT_EQ(n.KepY(21.25), 600 - 2 - 5);
    EXPECT_EQ(n.AlapKoordX(10), 12);   // 2.5 + 10 -> 12
    EXPECT_EQ(n.AlapKoordX(12), 14);   // 3.5 + 10 -> 14 (13.5 -> 14)
    EXPECT_EQ(n.AlapKoordY(590), 22);  // 5 / 2 + 20 = 22.5 -> 22
    // The scaled value is limited to 32000 either way before the margin is added: 32000 + 5 here,
    // -32000 + 5 on the next line.
    EXPECT_EQ(n.KepX(1e9), 32005);
    EXPECT_EQ(n.KepX(-1e9), -31995);
    EXPECT_EQ(n.KepY(1e9), 600 - 32000 - 5);
}

// The rounding without a library call is nearbyint's: halves to even, negatives, just off a half,
// and numbers too large for the shortcut.
TEST(Nezet, RoundingMatchesNearbyint) {
    // From 2^52 up a double has no fraction, so 2^52 + 1 must come back unchanged. 2^51 + 0.5 is
    // still a true half and goes to the even 2^51.
    const double esetek[] = {0.0,        0.5,
                             1.5,        2.5,
                             -0.5,       -1.5,
                             -2.5,       0.49999999999,
                             2.50000001, -3.4999999,
                             31999.5,    -31999.5,
                             1e9 + 0.5,  4503599627370497.0,
                             -9.0e15,    2251799813685248.5,
                             1e17,       -7.25};
    for (double x : esetek) EXPECT_EQ(Kerekit(x), static_cast<std::int64_t>(std::nearbyint(x))) << x;
}

TEST(Nezet, KorlatozShiftsWithoutResizing) {
    const TNezet n = Nezet(1000, 600, 0, 1000, 0, 600);
    struct Eset {
        // The top comes before the bottom here, as in NezetKorlatoz; Terulet takes them the other
        // way round.
        int bal, jobb, fent, lent;
        int vBal, vJobb, vFent, vLent;
    } esetek[] = {
        {-5, 95, 60, 0, 0, 100, 60, 0},       {950, 1050, 60, 0, 900, 1000, 60, 0},
        {10, 110, 50, -10, 10, 110, 60, 0},   {10, 110, 640, 580, 10, 110, 600, 540},
        {-3, 97, 650, 590, 0, 100, 600, 540}, {100, 200, 160, 100, 100, 200, 160, 100},
    };
    for (const auto& e : esetek) {
        // Copies, because NezetKorlatoz changes its arguments in place. A top of 640 and bottom of
        // 580 in a picture 600 high both move down by 40, to 600 and 540, so the height stays 60.
        int bal = e.bal, jobb = e.jobb, fent = e.fent, lent = e.lent;
        n.NezetKorlatoz(bal, jobb, fent, lent);
        EXPECT_EQ(bal, e.vBal) << e.bal;
        EXPECT_EQ(jobb, e.vJobb) << e.bal;
        EXPECT_EQ(fent, e.vFent) << e.bal;
        EXPECT_EQ(lent, e.vLent) << e.bal;
    }
}

TEST(KerekNagyitas, Table) {
    struct Eset {
        const char* nev;
        TNezet elotte;
        // Only the sign of delta counts: 120 and 1 both take a width of 100 to 92. Splitting wheel
        // units into steps is the job of TKerekGyujto.
        int delta, x, y;
        TKerekEredmeny::Fajta fajta;
        int bal, jobb, lent, fent;
    } esetek[] = {
        // 1000 x 600, width 100: dx 4, dy Round(2.4) = 2, top 55 above the bottom; the pointer's
        // base point (150, 130) stays put.
        {"in about centre", Nezet(1000, 600, 100, 200, 100, 160), 120, 500, 298, TKerekEredmeny::Uj, 104, 196,
         102, 157},
        {"in about lower left", Nezet(1000, 600, 100, 200, 100, 160), 1, 104, 595, TKerekEredmeny::Uj, 101,
         193, 100, 155},
        {"out clamped into area", Nezet(1000, 600, 0, 500, 0, 300), -120, 5, 595, TKerekEredmeny::Uj, 0, 540,
         0, 324},
        // 140 x 140: width 13 gives dx = dy = Round(0.52) = 1; 12 and 11 give dx 2, dy 1, width < 10.
        {"square 13 -> 11", Nezet(140, 140, 40, 53, 40, 53), 1, 65, 75, TKerekEredmeny::Uj, 41, 52, 41, 52},
        {"square 12 refused", Nezet(140, 140, 40, 52, 40, 52), 1, 65, 75, TKerekEredmeny::TulNagy, 40, 52, 40,
         52},
        {"square 11 refused", Nezet(140, 140, 40, 51, 40, 51), 1, 65, 75, TKerekEredmeny::TulNagy, 40, 51, 40,
         51},
        // 68 x 50, width 17: w x 0.04 x H / W is exactly 0.5, so dy = 0 and the step is dx 2, dy 1.
        {"in with dy rounded to 0", Nezet(68, 50, 0, 17, 0, 12), 1, 5, 45, TKerekEredmeny::Uj, 0, 13, 0, 10},
        {"out beyond whole picture", Nezet(1000, 600, 10, 990, 0, 588), -1, 500, 300,
         TKerekEredmeny::Kezdokep, 0, 1000, 0, 600},
        {"out on initial view", Nezet(1000, 600, 0, 1000, 0, 600), -1, 500, 300, TKerekEredmeny::Valtozatlan,
         0, 1000, 0, 600},
        {"zero delta", Nezet(1000, 600, 100, 200, 100, 160), 0, 500, 300, TKerekEredmeny::Valtozatlan, 100,
         200, 100, 160},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.nev);
        // Zooming out from 10..990 adds Round(39.2) = 39 on each side. The width of 1058 is more
        // than the picture's 1000, so the initial view comes back instead.
        const auto r = KerekNagyitas(e.elotte, e.delta, e.x, e.y);
        EXPECT_EQ(r.fajta, e.fajta);
        // With Valtozatlan the result's nezet is not looked at and the old view stands. With
        // TulNagy it is, and must still hold the old rectangle.
        const TNezet& n = r.fajta == TKerekEredmeny::Valtozatlan ? e.elotte : r.nezet;
        EXPECT_EQ(n.Bal, e.bal);
        EXPECT_EQ(n.Jobb, e.jobb);
        EXPECT_EQ(n.Lent, e.lent);
        EXPECT_EQ(n.Fent, e.fent);
        if (r.fajta == TKerekEredmeny::Uj) {
            EXPECT_DOUBLE_EQ(n.Szorzo, (n.W - 10.0) / (n.Jobb - n.Bal));
        }
        if (r.fajta == TKerekEredmeny::Kezdokep) {
            // The initial view has the fixed factor 1.0, not the 0.99 that (1000 - 10) / 1000
            // would give.
            EXPECT_EQ(n.Szorzo, 1.0);
        }
    }
}

// The codes are laid out like telephone keys around the starting point: 1 is up and left, 5 the
// middle, 9 down and right. An offset of up to 5 pixels on an axis counts as none: 105 is still
// the middle, 106 is already to the right.
TEST(Huzas, DirectionCodesWithDeadBand) {
    struct Eset {
        int x, y, kod;
    } esetek[] = {{100, 100, 5}, {105, 95, 5}, {106, 100, 6}, {94, 100, 4}, {100, 94, 2},
                  {100, 106, 8}, {94, 94, 1},  {106, 94, 3},  {94, 106, 7}, {106, 106, 9}};
    for (const auto& e : esetek) EXPECT_EQ(HuzasIrany(e.x, e.y, 100, 100), e.kod) << e.x << "," << e.y;
}

// Pulling the picture right moves the view left, so a view at the left edge blocks 3, 6 and 9. A
// diagonal is blocked as soon as one of its two axes is, even if the other has room: code 3 is
// refused although the view could still go down by 100.
TEST(Huzas, BlockingAtTheEdges) {
    const TNezet balSzel = Nezet(1000, 600, 0, 500, 100, 400);
    const TNezet jobbFent = Nezet(1000, 600, 500, 1000, 300, 600);
    const TNezet kozep = Nezet(1000, 600, 100, 600, 100, 400);
    for (int c = 1; c <= 9; ++c) {
        EXPECT_EQ(HuzasTiltott(balSzel, c), c == 5 || c == 3 || c == 6 || c == 9) << c;
        EXPECT_EQ(HuzasTiltott(jobbFent, c), c == 5 || c == 1 || c == 4 || c == 7 || c >= 7) << c;
        EXPECT_EQ(HuzasTiltott(kozep, c), c == 5) << c;
    }
    const TNezet alul = Nezet(1000, 600, 100, 600, 0, 300);
    for (int c : {1, 2, 3}) EXPECT_TRUE(HuzasTiltott(alul, c));
}

TEST(Huzas, ViewFollowsThePointerAndStaysInside) {
    const TNezet n = Nezet(1000, 600, 100, 200, 100, 160);  // Szorzo 9.9
    // 99 pixels left and 99 down is 10 base pixels each way; both axes move by their full offsets.
    auto u = HuzasNezet(n, 401, 397, 500, 298);
    EXPECT_EQ(u.Bal, 110);
    EXPECT_EQ(u.Jobb, 210);
    EXPECT_EQ(u.Lent, 110);
    EXPECT_EQ(u.Fent, 170);
    // 9900 pixels are 1000 base units, which would put the left side at -900. The view stops at 0
    // and keeps its width of 100, so its factor stays too.
    u = HuzasNezet(n, 500 + 9900, 298, 500, 298);  // far to the right: stops at the left edge
    EXPECT_EQ(u.Bal, 0);
    EXPECT_EQ(u.Jobb, 100);
    EXPECT_DOUBLE_EQ(u.Szorzo, 9.9);
}

TEST(Nevek, ControlAndMenuNames) {
    struct Eset {
        const char* nev;
        // The number before the underscore is the row, the one after it the column. Whatever is
        // missing is 0, as is everything in a name without digits.
        TSorOszlop vart;
    } esetek[] = {{"Image1_2", {1, 2}},  {"Image1_0", {1, 0}}, {"ComboBox1_2", {1, 2}}, {"Panel2", {2, 0}},
                  {"CheckBox1", {1, 0}}, {"BitBtn4", {4, 0}},  {"mp1_3", {1, 3}},       {"ButtonOk", {0, 0}},
                  {"", {0, 0}},          {"7", {7, 0}}};
    for (const auto& e : esetek) EXPECT_EQ(NevbolSorOszlop(e.nev), e.vart) << e.nev;
    // The letters before the first digit are dropped, so different prefixes lead to the same kind
    // of code. Without a digit nothing is left.
    EXPECT_EQ(NevbolKod("mp1_1"), "1_1");
    EXPECT_EQ(NevbolKod("pm2_2"), "2_2");
    EXPECT_EQ(NevbolKod("Kep"), "");
    // Every & goes, including a doubled one, which does not leave a single & behind.
    EXPECT_EQ(EsJelTorles("&Információ &Pont&&"), "Információ Pont");
    EXPECT_EQ(Levag("  A1  \t"), "A1");
}

}  // namespace

// Units add up between calls until they reach 120 in one direction. 100, 100, 100 gives nothing,
// then one step with 80 left, then one step with 60 left.
TEST(KerekGyujto, WholeStepsPer120Units) {
    const struct {
        std::vector<int> deltak;
        std::vector<int> lepesek;
    } esetek[] = {
        {{120}, {1}},
        {{60, 60}, {0, 1}},
        {{15, 15, 15, 15, 15, 15, 15, 15}, {0, 0, 0, 0, 0, 0, 0, 1}},
        {{-120}, {-1}},
        {{360}, {3}},
        {{100, 100, 100}, {0, 1, 1}},        // the remainder carries over
        {{90, -60, -60}, {0, 0, -1}},        // a turn back drops the 90 left over
        {{-90, 120, 30, -1}, {0, 1, 0, 0}},  // 30 left, then the turn back starts from -1
        {{0, 0}, {0, 0}},
    };
    for (const auto& e : esetek) {
        // A new collector for each case, since the remainder of the last one would shift the first
        // step.
        TKerekGyujto g;
        std::vector<int> kapott;
        for (int d : e.deltak) kapott.push_back(g.Lepesek(d));
        EXPECT_EQ(kapott, e.lepesek) << testing::PrintToString(e.deltak);
    }
}

TEST(KerekGyujto, PreviewMapsEachBasePointWhereTheNewViewDrawsIt) {
    const TNezet n = Nezet(1010, 510, 0, 1010, 0, 510);
    const auto be = KerekNagyitas(n, 120, 300, 100).nezet;
    const auto be2 = KerekNagyitas(be, 120, 700, 400).nezet;
    // Zooming in, zooming in again, jumping back out to the overview, and a view mapped onto
    // itself.
    for (const auto& [regi, uj] :
         {std::pair{n, be}, std::pair{be, be2}, std::pair{be2, n}, std::pair{be, be}}) {
        const auto l = NezetLekepezes(regi, uj);
        for (const auto& [p, q] : {std::pair{0.0, 0.0}, std::pair{333.0, 120.0}, std::pair{990.0, 495.0}}) {
            // Both KepX values are rounded to whole pixels, and the old one's error is multiplied
            // by skala, so the allowed difference has to grow with it.
            EXPECT_NEAR(regi.KepX(p) * l.skala + l.dx, uj.KepX(p), 1.0 + l.skala);
            EXPECT_NEAR(regi.KepY(q) * l.skala + l.dy, uj.KepY(q), 1.0 + l.skala);
        }
    }
}
