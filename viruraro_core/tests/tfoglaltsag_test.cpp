// The thinning's bit grid answers as a grid of one byte per cell would, across word borders too.
#include "viruraro_core/tfoglaltsag.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

using namespace viruraro;

namespace {

// The plain form: one byte per cell, every cell looked at.
class BajtRacs {
public:
    BajtRacs(int w, int h) : w_(w), h_(h), oszlopok_((w + 3) / 4), sorok_((h + 3) / 4) {
        cellak_.assign(static_cast<std::size_t>(oszlopok_ * sorok_), 0);
    }
    bool Lefoglal(int bal, int fent, int w, int h) {
        if (bal >= w_ || fent >= h_ || bal + w <= 0 || fent + h <= 0) return false;
        const int c0 = std::max(0, bal / 4), c1 = std::min(oszlopok_ - 1, (bal + w - 1) / 4);
        const int s0 = std::max(0, fent / 4), s1 = std::min(sorok_ - 1, (fent + h - 1) / 4);
        for (int y = s0; y <= s1; ++y)
            for (int x = c0; x <= c1; ++x)
                if (cellak_[static_cast<std::size_t>(y * oszlopok_ + x)]) return false;
        for (int y = s0; y <= s1; ++y)
            for (int x = c0; x <= c1; ++x) cellak_[static_cast<std::size_t>(y * oszlopok_ + x)] = 1;
        return true;
    }

private:
    int w_, h_, oszlopok_, sorok_;
    std::vector<char> cellak_;
};

TEST(Foglaltsag, SameAnswersAsOneBytePerCell) {
    for (const auto [w, h] : {std::pair{1920, 1080}, std::pair{257, 13}, std::pair{3, 3}}) {
        SCOPED_TRACE(testing::Message() << w << " x " << h);
        std::mt19937 gen(5);
        std::uniform_int_distribution<int> x(-300, w + 20), y(-40, h + 10), meret(0, 300);
        TFoglaltsag bitek;
        bitek.Uj(w, h);
        BajtRacs bajtok(w, h);
        int vett = 0;
        for (int i = 0; i < 5000; ++i) {
            const int bal = x(gen), fent = y(gen), sz = meret(gen), m = meret(gen) % 30;
            const bool vart = bajtok.Lefoglal(bal, fent, sz, m);
            ASSERT_EQ(bitek.Lefoglal(bal, fent, sz, m), vart) << bal << "," << fent << " " << sz << "x" << m;
            vett += vart;
        }
        EXPECT_GT(vett, 0);  // some labels fit, so taken cells were tested against
    }
}

}  // namespace
