#pragma once

namespace viruraro {

// Image pixels, origin at the top left.
struct TKepPont {
    int x = 0, y = 0;
    bool operator==(const TKepPont&) const = default;
};

struct TKepSzakasz {
    TKepPont a, b;
};

// Image columns and rows; right and bottom exclusive.
struct TKepTeglalap {
    int bal = 0, fent = 0, jobb = 0, lent = 0;
};

}  // namespace viruraro
