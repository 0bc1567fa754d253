/*
 * Finds the point or edge drawn closest to a pixel by measuring every one in screen coordinates,
 * so distances depend on the current view and nothing is skipped for lying outside it. A candidate
 * replaces the best so far when it is strictly nearer.
 */
#include "viruraro_core/legkozelebbi.h"

#include <cmath>
#include <vector>

namespace viruraro {

namespace {

double Tav(double ax, double ay, double bx, double by) {
    const double dx = ax - bx, dy = ay - by;
    return std::sqrt(dx * dx + dy * dy);
}

double SzakaszTav(double x, double y, TKepPont a, TKepPont b) {
    double fx, fy, d;
    // An edge of zero length comes here as well; the check against hossz below then yields the
    // distance to its single point.
    if (a.y == b.y) {
        d = std::abs(y - a.y);
        fx = x;
        fy = a.y;
    } else if (a.x == b.x) {
        d = std::abs(x - a.x);
        fx = a.x;
        fy = y;
    } else {
        // The slope is neither zero nor infinite here. For a (0, 0), b (4, 4) and the pointer at
        // (4, 0), m is 1 and the foot (2, 2).
        const double m = static_cast<double>(b.y - a.y) / (b.x - a.x);
        fx = (x / m + m * a.x - a.y + y) / (1 / m + m);
        fy = y - (fx - x) / m;
        d = Tav(x, y, fx, fy);
    }
    const double hossz = Tav(a.x, a.y, b.x, b.y);
    // A foot on the segment is at most hossz from both ends.
    if (Tav(fx, fy, a.x, a.y) > hossz || Tav(fx, fy, b.x, b.y) > hossz) {
        const double ma = Tav(x, y, a.x, a.y);
        const double mb = Tav(x, y, b.x, b.y);
        d = ma < mb ? ma : mb;
    }
    return d;
}

}  // namespace

int LegkozelebbiPont(const THalozat& h, const TNezet& n, int x, int y) {
    double legjobb = 1e37;
    int eredmeny = 0;
    for (int i = 1; i <= h.PontSzam(); ++i) {
        const auto p = PontKepernyon(h, n, i);
        const double d = Tav(x, y, p.x, p.y);
        if (d < legjobb) {
            legjobb = d;
            eredmeny = i;
        }
    }
    return eredmeny;
}

std::pair<int, int> LegkozelebbiSzakasz(const THalozat& h, const TNezet& n, int x, int y) {
    // Each point is projected once, however many edges share it; slot 0 stays unused because
    // points count from 1.
    std::vector<TKepPont> kep(h.PontSzam() + 1);
    for (int i = 1; i <= h.PontSzam(); ++i) kep[i] = PontKepernyon(h, n, i);
    double legjobb = 1e37;
    std::pair<int, int> eredmeny{0, 0};
    for (int i = 1; i <= h.PontSzam(); ++i) {
        for (int j = h.ElsoEl(i); j < h.ElsoEl(i + 1); ++j) {
            const double d = SzakaszTav(x, y, kep[i], kep[h.VegPont(j)]);
            if (d < legjobb) {
                legjobb = d;
                eredmeny = {i, h.VegPont(j)};
            }
        }
    }
    return eredmeny;
}

}  // namespace viruraro
