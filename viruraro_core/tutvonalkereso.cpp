/*
 * Searches outward from the start, nearest point first, noting for each point its best distance so
 * far and the point before it; the route is then read backwards from the target. Each search
 * resets these tables in the object, so searches on one object must not overlap.
 */
#include "viruraro_core/tutvonalkereso.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace viruraro {

double TUtvonalKereso::ElHossz(const THalozat& h, int kezdo, int veg) {
    const double dx = static_cast<double>(h.PontX(veg)) - h.PontX(kezdo);
    const double dy = static_cast<double>(h.PontY(veg)) - h.PontY(kezdo);
    return std::sqrt(dx * dx + dy * dy);
}

std::optional<TUtvonal> TUtvonalKereso::Keres(int honnan, int hova) {
    const int n = h_.PontSzam();
    if (honnan < 1 || honnan > n || hova < 1 || hova > n) return std::nullopt;
    constexpr double Vegtelen = std::numeric_limits<double>::infinity();
    tav_.assign(static_cast<std::size_t>(n) + 1, Vegtelen);
    elozo_.assign(static_cast<std::size_t>(n) + 1, 0);
    kupac_.clear();
    // A min-heap with lazy deletion: a point may be in it several times, only its best entry counts.
    const auto nagyobb = std::greater<std::pair<double, int>>();
    tav_[honnan] = 0;
    kupac_.emplace_back(0.0, honnan);
    while (!kupac_.empty()) {
        std::pop_heap(kupac_.begin(), kupac_.end(), nagyobb);
        const auto [d, i] = kupac_.back();
        kupac_.pop_back();
        // A point queued at 9 and later at 5 is handled at 5; the older entry is dropped here.
        if (d > tav_[i]) continue;
        // Edge lengths are never negative, so a target taken off the heap cannot get nearer.
        if (i == hova) break;
        for (int j = h_.ElsoEl(i); j < h_.ElsoEl(i + 1); ++j) {
            const int v = h_.VegPont(j);
            const double uj = d + ElHossz(h_, i, v);
            if (uj < tav_[v]) {
                tav_[v] = uj;
                // Point numbers must fit in 16 bits, so at most 65535.
                elozo_[v] = static_cast<std::uint16_t>(i);
                kupac_.emplace_back(uj, v);
                std::push_heap(kupac_.begin(), kupac_.end(), nagyobb);
            }
        }
    }
    if (tav_[hova] == Vegtelen) return std::nullopt;
    TUtvonal ut;
    ut.hossz = tav_[hova];
    // When start and target are equal the loop is skipped, giving one point and length 0.
    for (int p = hova; p != honnan; p = elozo_[p]) ut.pontok.push_back(p);
    ut.pontok.push_back(honnan);
    std::reverse(ut.pontok.begin(), ut.pontok.end());
    return ut;
}

}  // namespace viruraro
