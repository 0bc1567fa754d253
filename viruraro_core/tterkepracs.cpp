/*
 * Sorts a network's points and edges into a 64 by 64 grid, so that a view can be answered from the
 * cells it covers. Epit must run first, and again if the base coordinates change: it sets the cell
 * size, then files points by position and edges by bounding box. Elek and Pontok turn a view into
 * a cell range through Lathato and hand it to Gyujt, which collects the members. Both write the
 * same mark table and query counter, so calls on one object must not overlap.
 */
#include "viruraro_core/tterkepracs.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace viruraro {

namespace {

// Counting sort of (cell, member) pairs into compressed lists; members keep their order.
void Tomorit(const std::vector<std::pair<int, int>>& parok, int cellak, std::vector<int>& kezdet,
             std::vector<int>& tagok) {
    // Counts go in one slot late, so the running sum turns slot c into the start of cell c and the
    // last slot into the total. Members in cells 0, 2 and 0 of three give 0, 2, 2, 3.
    kezdet.assign(static_cast<std::size_t>(cellak) + 1, 0);
    for (const auto& [c, _] : parok) ++kezdet[static_cast<std::size_t>(c) + 1];
    std::partial_sum(kezdet.begin(), kezdet.end(), kezdet.begin());
    tagok.assign(parok.size(), 0);
    std::vector<int> hely(kezdet.begin(), kezdet.end() - 1);
    for (const auto& [c, tag] : parok)
        tagok[static_cast<std::size_t>(hely[static_cast<std::size_t>(c)]++)] = tag;
}

}  // namespace

// Values beyond the grid land in its border cells. Filing and lookup share this clamp, so a member
// outside is still found by a view there. An inverted range gives the default, which counts as
// zero cells.
TTerkepRacs::TCellak TTerkepRacs::Tartomany(double bal, double jobb, double lent, double fent) const {
    const auto cella = [](double v, double meret) {
        const double c = std::floor(v / meret);
        return static_cast<int>(std::clamp(c, 0.0, static_cast<double>(Oldal - 1)));
    };
    if (jobb < bal || fent < lent) return {};
    return {cella(bal, cellaX_), cella(jobb, cellaX_), cella(lent, cellaY_), cella(fent, cellaY_)};
}

void TTerkepRacs::Epit(const THalozat& h) {
    pontSzam_ = h.PontSzam();
    elSzam_ = h.ElSzam();
    double maxX = 0, maxY = 0;
    for (int i = 1; i <= pontSzam_; ++i) {
        maxX = std::max(maxX, h.AlapX(i));
        maxY = std::max(maxY, h.AlapY(i));
    }
    // The largest coordinate divides to about 64 and is clamped into cell 63. The fallback of 1
    // avoids a division by zero when no coordinate is positive.
    cellaX_ = maxX > 0 ? maxX / Oldal : 1;
    cellaY_ = maxY > 0 ? maxY / Oldal : 1;
    constexpr int Cellak = Oldal * Oldal;

    std::vector<std::pair<int, int>> parok;
    parok.reserve(static_cast<std::size_t>(pontSzam_));
    for (int i = 1; i <= pontSzam_; ++i) {
        const auto c = Tartomany(h.AlapX(i), h.AlapX(i), h.AlapY(i), h.AlapY(i));
        parok.emplace_back(c.y0 * Oldal + c.x0, i);
    }
    Tomorit(parok, Cellak, pontKezdet_, pontTagok_);

    parok.clear();
    hosszuElek_.clear();
    kezdo_.assign(static_cast<std::size_t>(elSzam_) + 1, 0);
    for (int i = 1; i <= pontSzam_; ++i) {
        for (int j = h.ElsoEl(i); j < h.ElsoEl(i + 1); ++j) {
            kezdo_[static_cast<std::size_t>(j)] = i;
            const int v = h.VegPont(j);
            const auto c = Tartomany(std::min(h.AlapX(i), h.AlapX(v)), std::max(h.AlapX(i), h.AlapX(v)),
                                     std::min(h.AlapY(i), h.AlapY(v)), std::max(h.AlapY(i), h.AlapY(v)));
            // A box of 16 by 16 cells is still filed, once in each of its 256 cells; 17 by 16
            // makes 272 and goes to the separate list.
            if (c.Darab() > MaxCella) {
                hosszuElek_.push_back(j);
                continue;
            }
            for (int y = c.y0; y <= c.y1; ++y) {
                for (int x = c.x0; x <= c.x1; ++x) parok.emplace_back(y * Oldal + x, j);
            }
        }
    }
    Tomorit(parok, Cellak, elKezdet_, elTagok_);
    // Points and edges share the marks, so the table fits the larger count. Marks start at 0, a
    // number Gyujt never gives to a query.
    jelolt_.assign(static_cast<std::size_t>(std::max(pontSzam_, elSzam_)) + 1, 0);
    lekeres_ = 0;
}

TTerkepRacs::TCellak TTerkepRacs::Lathato(const TNezet& n, int margo) const {
    // KepX(p) >= -margo needs (p - Bal) * Szorzo >= -margo - 5.5, KepX(p) < W + margo needs it
    // below W + margo - 5.5; one more pixel each way keeps rounding on the safe side.
    const double s = n.Szorzo;
    return Tartomany(n.Bal + (-margo - 7) / s, n.Bal + (n.W + margo + 1) / s, n.Lent + (-margo - 6) / s,
                     n.Lent + (n.H + margo + 1) / s);
}

void TTerkepRacs::Gyujt(const TCellak& c, const std::vector<int>& kezdet, const std::vector<int>& tagok,
                        const std::vector<int>& mindig, int osszes, std::vector<int>& ki) {
    ki.clear();
    if (c.Darab() <= 0 || osszes == 0) return;
    // The limit is 2048 cells: 64 by 33 takes this way, 64 by 32 does not.
    if (c.Darab() * 2 > Oldal * Oldal) {  // most of the map: every member, no gathering
        ki.resize(static_cast<std::size_t>(osszes));
        std::iota(ki.begin(), ki.end(), 1);
        return;
    }
    if (++lekeres_ == 0) {  // the counter wrapped: forget the old marks
        std::fill(jelolt_.begin(), jelolt_.end(), 0);
        lekeres_ = 1;
    }
    const auto vesz = [&](int tag) {
        auto& jel = jelolt_[static_cast<std::size_t>(tag)];
        if (jel == lekeres_) return;
        jel = lekeres_;
        ki.push_back(tag);
    };
    for (int tag : mindig) vesz(tag);
    for (int y = c.y0; y <= c.y1; ++y) {
        for (int x = c.x0; x <= c.x1; ++x) {
            const int cella = y * Oldal + x;
            for (int k = kezdet[static_cast<std::size_t>(cella)];
                 k < kezdet[static_cast<std::size_t>(cella) + 1]; ++k) {
                vesz(tagok[static_cast<std::size_t>(k)]);
            }
        }
    }
    // Many hits: reading the marks in index order is cheaper than sorting.
    if (ki.size() * 16 > static_cast<std::size_t>(osszes)) {
        // With 1600 members this way starts at 101 hits. The list can be rebuilt because exactly
        // the gathered members carry the current mark.
        ki.clear();
        for (int i = 1; i <= osszes; ++i) {
            if (jelolt_[static_cast<std::size_t>(i)] == lekeres_) ki.push_back(i);
        }
        return;
    }
    std::sort(ki.begin(), ki.end());
}

void TTerkepRacs::Elek(const TNezet& n, int margo, std::vector<int>& ki) {
    Gyujt(Lathato(n, margo), elKezdet_, elTagok_, hosszuElek_, elSzam_, ki);
}

void TTerkepRacs::Pontok(const TNezet& n, int margo, std::vector<int>& ki) {
    static const std::vector<int> nincs;
    Gyujt(Lathato(n, margo), pontKezdet_, pontTagok_, nincs, pontSzam_, ki);
}

}  // namespace viruraro
