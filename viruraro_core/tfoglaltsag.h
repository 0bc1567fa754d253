#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace viruraro {

// The occupancy grid of label thinning: cells of Cella x Cella pixels over the image, one bit
// each, so a label's cells are tested and taken a machine word of a row at a time.
class TFoglaltsag {
public:
    static constexpr int Cella = 4;

    // Every cell free, over an image of w x h pixels.
    void Uj(int w, int h) {
        w_ = w;
        h_ = h;
        oszlopok_ = (w + Cella - 1) / Cella;
        sorok_ = (h + Cella - 1) / Cella;
        szavak_ = (oszlopok_ + 63) / 64;
        bitek_.assign(static_cast<std::size_t>(szavak_) * static_cast<std::size_t>(std::max(0, sorok_)), 0);
    }

    // Takes the cells under the rectangle (bal, fent, w x h pixels) when none is taken yet; false
    // when one is, and when the rectangle is off the image.
    bool Lefoglal(int bal, int fent, int w, int h) {
        if (bal >= w_ || fent >= h_ || bal + w <= 0 || fent + h <= 0) return false;
        const int c0 = std::max(0, bal / Cella), c1 = std::min(oszlopok_ - 1, (bal + w - 1) / Cella);
        const int s0 = std::max(0, fent / Cella), s1 = std::min(sorok_ - 1, (fent + h - 1) / Cella);
        for (int y = s0; y <= s1; ++y) {
            if (Sor(y, c0, c1, false)) return false;
        }
        for (int y = s0; y <= s1; ++y) Sor(y, c0, c1, true);
        return true;
    }

private:
    // Whether a cell c0..c1 of row y is taken; with `vesz` takes them all.
    bool Sor(int y, int c0, int c1, bool vesz) {
        std::uint64_t* sor = bitek_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(szavak_);
        for (int w = c0 / 64; w <= c1 / 64; ++w) {
            const int tol = std::max(c0, w * 64) - w * 64, ig = std::min(c1, w * 64 + 63) - w * 64;
            const std::uint64_t maszk = (ig == 63 ? ~std::uint64_t{0} : (std::uint64_t{1} << (ig + 1)) - 1) &
                                        ~((std::uint64_t{1} << tol) - 1);
            if (vesz) {
                sor[w] |= maszk;
            } else if (sor[w] & maszk) {
                return true;
            }
        }
        return false;
    }

    int w_ = 0, h_ = 0, oszlopok_ = 0, sorok_ = 0, szavak_ = 0;
    std::vector<std::uint64_t> bitek_;
};

}  // namespace viruraro
