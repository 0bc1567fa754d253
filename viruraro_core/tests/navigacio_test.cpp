#include "viruraro_core/navigacio.h"

#include <gtest/gtest.h>

#include <tuple>

#include "viruraro_core/nagyitas.h"
#include "viruraro_core/terkepkoord.h"

using namespace viruraro;

namespace {

TNezet Nezet(int bal, int jobb, int lent, int fent, int W = 1000, int H = 600) {
    TNezet n;
    n.W = W;
    n.H = H;
    n.Terulet(bal, jobb, lent, fent);
    return n;
}

TEST(NyilEltolasTeszt, ATenthOfTheViewAndNeverOutOfTheBaseArea) {
    const TNezet n = Nezet(100, 300, 100, 220);
    // (direction, expected left, bottom): 20 = a tenth of 200, 12 = a tenth of 120.
    for (const auto& [irany, bal, lent] :
         {std::tuple{TIrany::Balra, 80, 100}, std::tuple{TIrany::Jobbra, 120, 100},
          std::tuple{TIrany::Le, 100, 88}, std::tuple{TIrany::Fel, 100, 112}}) {
        const auto uj = NyilEltolas(n, irany);
        ASSERT_TRUE(uj);
        EXPECT_EQ(uj->Bal, bal);
        EXPECT_EQ(uj->Jobb, bal + 200);
        EXPECT_EQ(uj->Lent, lent);
        EXPECT_EQ(uj->Fent, lent + 120);
        EXPECT_EQ(uj->Szorzo, n.Szorzo);
    }
    // Near an edge only the room that is left; at the edge nothing (as a drag or the move dialog).
    EXPECT_EQ(NyilEltolas(Nezet(7, 207, 0, 120), TIrany::Balra)->Bal, 0);
    EXPECT_EQ(NyilEltolas(Nezet(0, 200, 0, 120), TIrany::Balra), std::nullopt);
    EXPECT_EQ(NyilEltolas(Nezet(800, 1000, 0, 120), TIrany::Jobbra), std::nullopt);
    EXPECT_EQ(NyilEltolas(Nezet(0, 200, 0, 120), TIrany::Le), std::nullopt);
    EXPECT_EQ(NyilEltolas(Nezet(0, 200, 480, 600), TIrany::Fel), std::nullopt);
    EXPECT_EQ(NyilEltolas(Nezet(0, 200, 470, 590), TIrany::Fel)->Fent, 600);
    // A rectangle zoom may lie beyond an edge; it is not pulled back.
    EXPECT_EQ(NyilEltolas(Nezet(-5, 195, 0, 120), TIrany::Balra), std::nullopt);
    // The initial view has no room anywhere: its factor 1.0 stays.
    TNezet kezdo = Nezet(0, 1000, 0, 600);
    kezdo.Kezdokep();
    for (auto irany : {TIrany::Balra, TIrany::Jobbra, TIrany::Fel, TIrany::Le}) {
        EXPECT_EQ(NyilEltolas(kezdo, irany), std::nullopt);
    }
    // The narrowest view still moves one pixel.
    EXPECT_EQ(NyilEltolas(Nezet(50, 54, 50, 52), TIrany::Jobbra)->Bal, 51);
}

TEST(MeretaranyTeszt, LongestRoundLengthThatFits) {
    struct Eset {
        double pontPerEgyseg;
        double hossz;
        int kepPont;
    };
    for (const auto& e :
         {Eset{1.0, 100, 100}, Eset{0.5, 200, 100}, Eset{0.1, 1000, 100}, Eset{0.03, 2000, 60},
          Eset{0.024, 5000, 120}, Eset{0.0239, 5000, 120}, Eset{0.0241, 2000, 48}, Eset{12, 10, 120},
          Eset{13, 5, 65}, Eset{1000, 0.1, 100}, Eset{0.000012, 10'000'000, 120}}) {
        const auto m = MeretaranyValasztas(e.pontPerEgyseg, 120);
        ASSERT_TRUE(m) << e.pontPerEgyseg;
        EXPECT_DOUBLE_EQ(m->hossz, e.hossz) << e.pontPerEgyseg;
        EXPECT_EQ(m->kepPont, e.kepPont) << e.pontPerEgyseg;
    }
    EXPECT_EQ(MeretaranyValasztas(0, 120), std::nullopt);
    EXPECT_EQ(MeretaranyValasztas(-1, 120), std::nullopt);
    EXPECT_EQ(MeretaranyFelirat(1234567), "1 234 567");
    EXPECT_EQ(MeretaranyFelirat(500), "500");
    EXPECT_EQ(MeretaranyFelirat(0.5), "0,5");
}

}  // namespace
