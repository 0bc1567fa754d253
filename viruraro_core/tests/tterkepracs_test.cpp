// The grid hands on every edge and point that may be seen, each once.
#include "viruraro_core/tterkepracs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "viruraro_core/legkozelebbi.h"
#include "viruraro_core/nagyitas.h"

using namespace viruraro;

namespace {

// Points in rows of 50 with some scatter, short edges to neighbours in a row and some across the
// whole map (over many cells).
std::string Pontok(int darab) {
    std::mt19937 gen(3);
    std::uniform_int_distribution<int> szoras(-700, 700);
    std::string s;
    char sor[64];
    for (int i = 0; i < darab; ++i) {
        std::snprintf(sor, sizeof sor, "P%05d%10d%10d\r\n", i, i % 50 * 1600 + szoras(gen),
                      i / 50 * 2000 + szoras(gen));
        s += sor;
    }
    return s;
}

std::string Elek(int darab) {
    std::mt19937 gen(4);
    std::uniform_int_distribution<int> szomszed(-3, 3), barki(0, darab - 1);
    std::string s;
    char sor[64];
    for (int i = 0; i < darab; ++i) {
        for (int k = 0; k < 3; ++k) {
            const int v = k == 2 && i % 40 == 0 ? barki(gen) : std::clamp(i + szomszed(gen), 0, darab - 1);
            std::snprintf(sor, sizeof sor, "P%05dP%05dUt\r\n", i, v);
            s += sor;
        }
    }
    return s;
}

TEST(TerkepRacs, EveryVisibleEdgeAndPointOnce) {
    constexpr int W = 640, H = 480, Darab = 2000;
    auto h = std::make_unique<THalozat>();
    ASSERT_FALSE(h->HalozatBetoltesSzovegbol(W, H, Pontok(Darab), Elek(Darab)));
    TTerkepRacs racs;
    racs.Epit(*h);
    std::vector<int> elek, pontok;
    struct Eset {
        int lepesek, x, y;
    };
    for (const auto [lepesek, x, y] :
         {Eset{0, 0, 0}, Eset{6, W / 2, H / 2}, Eset{14, 20, 30}, Eset{25, W / 2, H / 3}}) {
        SCOPED_TRACE(testing::Message() << lepesek << " steps at " << x << "," << y);
        TNezet n;
        n.W = W;
        n.H = H;
        n.Kezdokep();
        for (int i = 0; i < lepesek; ++i) n = KerekNagyitas(n, 120, x, y).nezet;
        for (int margo : {1, 9}) {
            racs.Elek(n, margo, elek);
            racs.Pontok(n, margo, pontok);
            const std::set<int> elHalmaz(elek.begin(), elek.end()), pontHalmaz(pontok.begin(), pontok.end());
            EXPECT_EQ(elHalmaz.size(), elek.size()) << "an edge came twice";
            EXPECT_EQ(pontHalmaz.size(), pontok.size()) << "a point came twice";
            const auto latszik = [&](TKepPont a, TKepPont b) {
                return std::max(a.x, b.x) >= -margo && std::min(a.x, b.x) < W + margo &&
                       std::max(a.y, b.y) >= -margo && std::min(a.y, b.y) < H + margo;
            };
            int lathato = 0;
            for (int i = 1; i <= h->PontSzam(); ++i) {
                const auto a = PontKepernyon(*h, n, i);
                if (latszik(a, a)) EXPECT_TRUE(pontHalmaz.count(i)) << "point " << i;
                for (int j = h->ElsoEl(i); j < h->ElsoEl(i + 1); ++j) {
                    if (!latszik(a, PontKepernyon(*h, n, h->VegPont(j)))) continue;
                    ++lathato;
                    EXPECT_TRUE(elHalmaz.count(j)) << "edge " << j;
                }
            }
            EXPECT_GT(lathato, 0);
            if (lepesek >= 14)
                EXPECT_LT(elek.size(), static_cast<std::size_t>(h->ElSzam() / 2));  // zoomed in: few
        }
    }
}

}  // namespace
