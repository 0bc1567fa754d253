#include "viruraro_core/tterkepracs.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace viruraro {

namespace {

// Counting sort of (cell, member) pairs into compressed lists; members keep their order.
void Tomorit(const std::vector<std::pair<int, int>>& parok, int cellak, std::vector<int>& kezdet,
             std::vector<int>& tagok) {
    kezdet.assign(static_cast<std::size_t>(cellak) + 1, 0);
    for (const auto& [c, _] : parok) ++kezdet[static_cast<std::size_t>(c) + 1];
    std::partial_sum(kezdet.begin(), kezdet.end(), kezdet.begin());
    tagok.assign(parok.size(), 0);
    std::vector<int> hely(kezdet.begin(), kezdet.end() - 1);
    for (const auto& [c, tag] : parok)
        tagok[static_cast<std::size_t>(hely[static_cast<std::size_t>(c)]++)] = tag;
}

}  // namespace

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
    vegek_.assign(static_cast<std::size_t>(elSzam_) + 1, {});
    for (int i = 1; i <= pontSzam_; ++i) {
        for (int j = h.ElsoEl(i); j < h.ElsoEl(i + 1); ++j) {
            const int v = h.VegPont(j);
            vegek_[static_cast<std::size_t>(j)] = {static_cast<std::uint16_t>(i),
                                                   static_cast<std::uint16_t>(v)};
            const auto c = Tartomany(std::min(h.AlapX(i), h.AlapX(v)), std::max(h.AlapX(i), h.AlapX(v)),
                                     std::min(h.AlapY(i), h.AlapY(v)), std::max(h.AlapY(i), h.AlapY(v)));
            if (c.Darab() > MaxCella) {
                hosszuElek_.push_back(j);
                continue;
            }
            // With the edge its first cell, so that a query takes it from one cell only.
            const int tag = j << TagEltolas | c.x0 << 6 | c.y0;
            for (int y = c.y0; y <= c.y1; ++y) {
                for (int x = c.x0; x <= c.x1; ++x) parok.emplace_back(y * Oldal + x, tag);
            }
        }
    }
    Tomorit(parok, Cellak, elKezdet_, elTagok_);
}

TTerkepRacs::TCellak TTerkepRacs::Lathato(const TNezet& n, int margo) const {
    // KepX(p) >= -margo needs (p - Bal) * Szorzo >= -margo - 5.5, KepX(p) < W + margo needs it
    // below W + margo - 5.5; one more pixel each way keeps rounding on the safe side.
    const double s = n.Szorzo;
    return Tartomany(n.Bal + (-margo - 7) / s, n.Bal + (n.W + margo + 1) / s, n.Lent + (-margo - 6) / s,
                     n.Lent + (n.H + margo + 1) / s);
}

void TTerkepRacs::Elek(const TNezet& n, int margo, std::vector<int>& ki) const {
    const TCellak c = Lathato(n, margo);
    ki.clear();
    if (c.Darab() <= 0 || elSzam_ == 0) return;
    if (c.Darab() * 2 > Oldal * Oldal) {  // most of the map: every edge
        ki.resize(static_cast<std::size_t>(elSzam_));
        std::iota(ki.begin(), ki.end(), 1);
        return;
    }
    ki.resize(hosszuElek_.size() + Tagok(elKezdet_, c));
    std::copy(hosszuElek_.begin(), hosszuElek_.end(), ki.begin());
    // An edge is taken from the first of its cells inside the query, so each comes once. Every
    // member is written and kept by moving on: no branch to mispredict.
    std::size_t darab = hosszuElek_.size();
    for (int y = c.y0; y <= c.y1; ++y) {
        for (int x = c.x0; x <= c.x1; ++x) {
            const std::size_t cella = static_cast<std::size_t>(y * Oldal + x);
            for (int k = elKezdet_[cella]; k < elKezdet_[cella + 1]; ++k) {
                const int tag = elTagok_[static_cast<std::size_t>(k)];
                ki[darab] = tag >> TagEltolas;
                darab += (std::max((tag >> 6) & 63, c.x0) == x) & (std::max(tag & 63, c.y0) == y);
            }
        }
    }
    ki.resize(darab);
}

void TTerkepRacs::Pontok(const TNezet& n, int margo, std::vector<int>& ki) const {
    const TCellak c = Lathato(n, margo);
    ki.clear();
    if (c.Darab() <= 0) return;
    // A point sits in one cell: the cells' lists, a row of cells at a time, are the answer.
    for (int y = c.y0; y <= c.y1; ++y) {
        const auto tol = pontTagok_.begin() + pontKezdet_[static_cast<std::size_t>(y * Oldal + c.x0)];
        const auto ig = pontTagok_.begin() + pontKezdet_[static_cast<std::size_t>(y * Oldal + c.x1) + 1];
        ki.insert(ki.end(), tol, ig);
    }
}

std::size_t TTerkepRacs::Tagok(const std::vector<int>& kezdet, const TCellak& c) {
    std::size_t darab = 0;
    for (int y = c.y0; y <= c.y1; ++y) {
        darab += static_cast<std::size_t>(kezdet[static_cast<std::size_t>(y * Oldal + c.x1) + 1] -
                                          kezdet[static_cast<std::size_t>(y * Oldal + c.x0)]);
    }
    return darab;
}

}  // namespace viruraro
