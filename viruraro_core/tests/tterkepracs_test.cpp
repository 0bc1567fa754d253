// The grid hands on every edge and point that may be seen, each once.
#include "viruraro_core/tterkepracs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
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

// Whole images, bands and a small piece, at the overview and zoomed in: exactly the segments and
// points that may leave a pixel there, each once, placed as on the image.
constexpr int W = 640, H = 480;

class TerkepRacs : public testing::Test {
protected:
    void SetUp() override {
        constexpr int Darab = 2000;
        ASSERT_FALSE(h->HalozatBetoltesSzovegbol(W, H, Pontok(Darab), Elek(Darab)));
        racs.Epit(*h);
    }
    std::unique_ptr<THalozat> h = std::make_unique<THalozat>();
    TTerkepRacs racs;
};

TEST_F(TerkepRacs, EveryVisibleEdgeAndPointOnce) {
    TTerkepRacs::TMunka munka;
    struct Eset {
        int lepesek, x, y;
    };
    using Szakasz = std::array<int, 4>;
    for (const auto [lepesek, x, y] :
         {Eset{0, 0, 0}, Eset{6, W / 2, H / 2}, Eset{14, 20, 30}, Eset{25, W / 2, H / 3}}) {
        TNezet n;
        n.W = W;
        n.H = H;
        n.Kezdokep();
        for (int i = 0; i < lepesek; ++i) n = KerekNagyitas(n, 120, x, y).nezet;
        for (const TKepTeglalap resz : {TKepTeglalap{0, 0, W, H}, TKepTeglalap{0, 0, W, 37},
                                        TKepTeglalap{0, 200, W, 260}, TKepTeglalap{300, 100, 340, 130}}) {
            for (int margo : {1, 9}) {
                SCOPED_TRACE(testing::Message() << lepesek << " steps at " << x << "," << y << ", rows "
                                                << resz.fent << "-" << resz.lent << ", margin " << margo);
                const auto latszik = [&](TKepPont a, TKepPont b) {
                    return std::max(a.x, b.x) >= resz.bal - margo && std::min(a.x, b.x) < resz.jobb + margo &&
                           std::max(a.y, b.y) >= resz.fent - margo && std::min(a.y, b.y) < resz.lent + margo;
                };
                std::multiset<Szakasz> vartElek, vartPontok;
                for (int i = 1; i <= h->PontSzam(); ++i) {
                    const auto a = PontKepernyon(*h, n, i);
                    if (latszik(a, a)) vartPontok.insert({a.x, a.y, 0, 0});
                    for (int j = h->ElsoEl(i); j < h->ElsoEl(i + 1); ++j) {
                        const auto b = PontKepernyon(*h, n, h->VegPont(j));
                        if (latszik(a, b)) vartElek.insert({a.x, a.y, b.x, b.y});
                    }
                }
                std::multiset<Szakasz> elek, pontok;
                for (const auto& s : racs.Szakaszok(n, resz, margo, munka))
                    elek.insert({s.a.x, s.a.y, s.b.x, s.b.y});
                for (const auto& p : racs.Pontok(n, resz, margo, munka)) pontok.insert({p.x, p.y, 0, 0});
                EXPECT_EQ(elek, vartElek);
                EXPECT_EQ(pontok, vartPontok);
                if (resz.lent - resz.fent == H) {
                    EXPECT_FALSE(vartElek.empty());
                }
            }
        }
    }
}

// The work of a redraw lands in the rows its edges are drawn in: bands cut by it share it fairly.
TEST_F(TerkepRacs, RowWorkFollowsTheEdges) {
    TNezet n;
    n.W = W;
    n.H = H;
    n.Kezdokep();
    for (int i = 0; i < 8; ++i) n = KerekNagyitas(n, 120, W / 2, H / 4).nezet;
    std::vector<std::int64_t> sorok(H, 0);
    racs.SorMunka(n, 3, 20, 1, sorok);
    // The same measure from the visible segments themselves, by their middle rows.
    std::vector<std::int64_t> vart(H, 0);
    TTerkepRacs::TMunka munka;
    for (const auto& s : racs.Szakaszok(n, {0, 0, W, H}, 3, munka)) {
        vart[static_cast<std::size_t>(std::clamp((s.a.y + s.b.y) / 2, 0, H - 1))] +=
            20 + std::max(std::abs(s.a.x - s.b.x), std::abs(s.a.y - s.b.y));
    }
    const auto negyedek = [](const std::vector<std::int64_t>& v) {
        std::array<double, 4> r{};
        for (std::size_t y = 0; y < v.size(); ++y) r[y * 4 / v.size()] += static_cast<double>(v[y]);
        const double osszes = r[0] + r[1] + r[2] + r[3];
        for (double& x : r) x /= osszes;
        return r;
    };
    const auto kapott = negyedek(sorok), elvart = negyedek(vart);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(kapott[i], elvart[i], 0.1) << "quarter " << i;
}

}  // namespace
