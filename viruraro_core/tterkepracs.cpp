#include "viruraro_core/tterkepracs.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>

namespace viruraro {

namespace {

// Counting sort of (cell, member) pairs into compressed lists; members keep their order.
template <typename T>
void Tomorit(const std::vector<std::pair<int, T>>& parok, int cellak, std::vector<int>& kezdet,
             std::vector<T>& tagok) {
    kezdet.assign(static_cast<std::size_t>(cellak) + 1, 0);
    for (const auto& [c, _] : parok) ++kezdet[static_cast<std::size_t>(c) + 1];
    std::partial_sum(kezdet.begin(), kezdet.end(), kezdet.begin());
    tagok.assign(parok.size(), T{});
    std::vector<int> hely(kezdet.begin(), kezdet.end() - 1);
    for (const auto& [c, tag] : parok)
        tagok[static_cast<std::size_t>(hely[static_cast<std::size_t>(c)]++)] = tag;
}

// The view is a copy in each query: the answers written cannot change it, so it stays in registers.
[[gnu::always_inline]] inline TKepPont Hely(const TNezet& n, double x, double y) {
    return {n.KepX(x), n.KepY(y)};
}

// Whether a segment's bounding box meets part t of the image; without branches, so that every
// candidate can be written and kept by moving on.
struct TSzuro {
    TKepTeglalap t;
    int operator()(const TKepSzakasz& s) const {
        const int bal = std::max(s.a.x, s.b.x) >= t.bal, jobb = std::min(s.a.x, s.b.x) < t.jobb;
        const int fent = std::max(s.a.y, s.b.y) >= t.fent, lent = std::min(s.a.y, s.b.y) < t.lent;
        return bal & jobb & fent & lent;
    }
};

TKepTeglalap Szelesitve(TKepTeglalap r, int margo) {
    return {r.bal - margo, r.fent - margo, r.jobb + margo, r.lent + margo};
}

// Room for darab answers; a kept vector only grows, so its elements are not written twice.
template <typename T>
T* Terulet(std::vector<T>& v, std::size_t darab) {
    if (v.size() < darab) v.resize(darab);
    return v.data();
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
    const int pontSzam = h.PontSzam();
    double maxX = 0, maxY = 0;
    for (int i = 1; i <= pontSzam; ++i) {
        maxX = std::max(maxX, h.AlapX(i));
        maxY = std::max(maxY, h.AlapY(i));
    }
    cellaX_ = maxX > 0 ? maxX / Oldal : 1;
    cellaY_ = maxY > 0 ? maxY / Oldal : 1;

    // The points cell by cell: belso[i] is point i's number here.
    std::vector<std::pair<int, int>> pontParok;
    pontParok.reserve(static_cast<std::size_t>(pontSzam));
    for (int i = 1; i <= pontSzam; ++i) {
        const auto c = Tartomany(h.AlapX(i), h.AlapX(i), h.AlapY(i), h.AlapY(i));
        pontParok.emplace_back(c.y0 * Oldal + c.x0, i);
    }
    std::vector<int> sorrend;
    Tomorit(pontParok, Cellak, pontKezdet_, sorrend);
    std::vector<std::uint16_t> belso(static_cast<std::size_t>(pontSzam) + 1, 0);
    alap_.resize(sorrend.size());
    for (std::size_t k = 0; k < sorrend.size(); ++k) {
        const int i = sorrend[k];
        belso[static_cast<std::size_t>(i)] = static_cast<std::uint16_t>(k);
        alap_[k] = {h.AlapX(i), h.AlapY(i)};
    }

    // Each edge in every cell its bounding box meets, in its first cell before the others.
    std::vector<std::pair<int, TVegek>> sajatParok;
    std::vector<std::pair<int, TTag>> idegenParok;
    hosszuElek_.clear();
    elHossz_.assign(Cellak, 0.0);
    for (int i = 1; i <= pontSzam; ++i) {
        for (int j = h.ElsoEl(i); j < h.ElsoEl(i + 1); ++j) {
            const int v = h.VegPont(j);
            const TVegek e{belso[static_cast<std::size_t>(i)], belso[static_cast<std::size_t>(v)]};
            const TAlap a = alap_[e.kezdo], b = alap_[e.veg];
            const auto c =
                Tartomany(std::min(a.x, b.x), std::max(a.x, b.x), std::min(a.y, b.y), std::max(a.y, b.y));
            if (c.Darab() > MaxCella) {
                hosszuElek_.push_back(e);
                continue;
            }
            const int elso = c.y0 * Oldal + c.x0;
            elHossz_[static_cast<std::size_t>(elso)] += std::max(std::abs(a.x - b.x), std::abs(a.y - b.y));
            sajatParok.emplace_back(elso, e);
            const TTag tag{e.kezdo, e.veg, static_cast<std::uint16_t>(c.x0),
                           static_cast<std::uint16_t>(c.y0)};
            for (int y = c.y0; y <= c.y1; ++y) {
                for (int x = c.x0; x <= c.x1; ++x) {
                    if (x != c.x0 || y != c.y0) idegenParok.emplace_back(y * Oldal + x, tag);
                }
            }
        }
    }
    Tomorit(sajatParok, Cellak, sajatKezdet_, sajatTagok_);
    Tomorit(idegenParok, Cellak, idegenKezdet_, idegenTagok_);
}

TTerkepRacs::TCellak TTerkepRacs::Lathato(const TNezet& n, TKepTeglalap r, int margo) const {
    // KepX(p) >= bal - margo needs (p - Bal) * Szorzo >= bal - margo - 5.5, KepX(p) < jobb + margo
    // needs it below jobb + margo - 4.5, and the same upside down for the rows; one more pixel
    // each way keeps rounding on the safe side.
    const double s = n.Szorzo;
    return Tartomany(n.Bal + (r.bal - margo - 7) / s, n.Bal + (r.jobb + margo + 1) / s,
                     n.Lent + (n.H - r.lent - margo - 6) / s, n.Lent + (n.H - r.fent + margo + 1) / s);
}

std::size_t TTerkepRacs::Tagok(const std::vector<int>& kezdet, const TCellak& c) {
    std::size_t darab = 0;
    for (int y = c.y0; y <= c.y1; ++y) {
        darab += static_cast<std::size_t>(kezdet[static_cast<std::size_t>(y * Oldal + c.x1) + 1] -
                                          kezdet[static_cast<std::size_t>(y * Oldal + c.x0)]);
    }
    return darab;
}

TTerkepRacs::TBelso TTerkepRacs::BelsoCellak(const TNezet& n, const TCellak& c, TKepTeglalap t) const {
    // A cell whose whole area lies inside the widened part needs no test: an edge or point listed
    // in it meets it, so its box meets the part. One pixel each way covers rounding.
    TBelso b{};
    for (int x = c.x0; x <= c.x1; ++x)
        b.oszlop[x] = n.KepX(x * cellaX_) - 1 >= t.bal && n.KepX((x + 1) * cellaX_) + 1 < t.jobb;
    for (int y = c.y0; y <= c.y1; ++y)
        b.sor[y] = n.KepY((y + 1) * cellaY_) - 1 >= t.fent && n.KepY(y * cellaY_) + 1 < t.lent;
    return b;
}

std::span<const TKepSzakasz> TTerkepRacs::Szakaszok(const TNezet& nezet, TKepTeglalap r, int margo,
                                                    TMunka& munka) const {
    const TCellak c = Lathato(nezet, r, margo);
    if (c.Darab() <= 0 || alap_.empty()) return {};
    const TNezet n = nezet;
    const TKepTeglalap t = Szelesitve(r, margo);
    const std::size_t jeloltek = hosszuElek_.size() + Tagok(sajatKezdet_, c) + Tagok(idegenKezdet_, c);
    TKepSzakasz* const ki = Terulet(munka.szakaszok, jeloltek);
    // The points of the query's rows of cells are placed once, in a run; when they are most of the
    // network, every point is, and no end needs a look. Otherwise an end outside them (of an edge
    // reaching in from further off) is placed where it comes.
    int elso = pontKezdet_[static_cast<std::size_t>(c.y0 * Oldal)];
    int utan = pontKezdet_[static_cast<std::size_t>((c.y1 + 1) * Oldal)];
    const bool mind = 2 * static_cast<std::size_t>(utan - elso) >= alap_.size();
    if (mind) {
        elso = 0;
        utan = static_cast<int>(alap_.size());
    }
    TKepPont* const hely = Terulet(munka.helyek, alap_.size());
    for (int i = elso; i < utan; ++i)
        hely[i] = Hely(n, alap_[static_cast<std::size_t>(i)].x, alap_[static_cast<std::size_t>(i)].y);
    const TBelso belso = BelsoCellak(n, c, t);
    const TSzuro latszik{t};
    const TKepSzakasz* vege = nullptr;
    if (mind) {
        vege = Cellankent(c, belso, latszik, ki, [hely](std::uint16_t k) { return hely[k]; });
    } else {
        const auto futas = static_cast<unsigned>(utan - elso);
        vege = Cellankent(c, belso, latszik, ki, [&](std::uint16_t k) {
            return static_cast<unsigned>(k - elso) < futas ? hely[k] : Hely(n, alap_[k].x, alap_[k].y);
        });
    }
    return {ki, static_cast<std::size_t>(vege - ki)};
}

template <typename Szuro, typename Kepen>
TKepSzakasz* TTerkepRacs::Cellankent(const TCellak& c, const TBelso& belso, Szuro latszik, TKepSzakasz* ki,
                                     Kepen kepen) const {
    const auto szakasz = [&](auto e) { return TKepSzakasz{kepen(e.kezdo), kepen(e.veg)}; };
    for (const TVegek e : hosszuElek_) {
        *ki = szakasz(e);
        ki += latszik(*ki);
    }
    for (int y = c.y0; y <= c.y1; ++y) {
        for (int x = c.x0; x <= c.x1; ++x) {
            const std::size_t cella = static_cast<std::size_t>(y * Oldal + x);
            const TVegek* sajat = sajatTagok_.data() + sajatKezdet_[cella];
            const TVegek* const sajatVege = sajatTagok_.data() + sajatKezdet_[cella + 1];
            if (belso.oszlop[x] && belso.sor[y]) {
                for (; sajat < sajatVege; ++sajat) *ki++ = szakasz(*sajat);
            } else {
                for (; sajat < sajatVege; ++sajat) {
                    *ki = szakasz(*sajat);
                    ki += latszik(*ki);
                }
            }
            // An edge from an earlier cell is taken here only when its first cell is outside the
            // query and this is the first of its cells inside: that is possible in the query's
            // first column or row only.
            if (x != c.x0 && y != c.y0) continue;
            const TTag* const vege = idegenTagok_.data() + idegenKezdet_[cella + 1];
            for (const TTag* tag = idegenTagok_.data() + idegenKezdet_[cella]; tag < vege; ++tag) {
                *ki = szakasz(*tag);
                const int oszlopa = std::max<int>(tag->elsoX, c.x0) == x,
                          sora = std::max<int>(tag->elsoY, c.y0) == y;
                ki += oszlopa & sora & latszik(*ki);
            }
        }
    }
    return ki;
}

std::span<const TKepPont> TTerkepRacs::Pontok(const TNezet& nezet, TKepTeglalap r, int margo,
                                              TMunka& munka) const {
    const TCellak c = Lathato(nezet, r, margo);
    if (c.Darab() <= 0 || alap_.empty()) return {};
    const TNezet n = nezet;
    const TKepTeglalap t = Szelesitve(r, margo);
    const TSzuro latszik{t};
    TKepPont* ki = Terulet(munka.pontok, Tagok(pontKezdet_, c));
    const TBelso belso = BelsoCellak(n, c, t);
    std::size_t darab = 0;
    for (int y = c.y0; y <= c.y1; ++y) {
        for (int x = c.x0; x <= c.x1; ++x) {
            const std::size_t cella = static_cast<std::size_t>(y * Oldal + x);
            const bool bent = belso.oszlop[x] && belso.sor[y];
            for (int k = pontKezdet_[cella]; k < pontKezdet_[cella + 1]; ++k) {
                const TKepPont p =
                    Hely(n, alap_[static_cast<std::size_t>(k)].x, alap_[static_cast<std::size_t>(k)].y);
                ki[darab] = p;
                darab += bent | latszik({p, p});
            }
        }
    }
    return {ki, darab};
}

void TTerkepRacs::SorMunka(const TNezet& n, int margo, std::int64_t alap, int vastagsag,
                           std::vector<std::int64_t>& sorok) const {
    const int magassag = static_cast<int>(sorok.size());
    const TCellak c = Lathato(n, {0, 0, n.W, n.H}, margo);
    if (magassag == 0 || c.Darab() <= 0 || alap_.empty()) return;
    const double pixel = n.Szorzo * std::max(1, vastagsag);
    // A cell's work is spread evenly over the rows it covers: added at its first row, taken away
    // after its last.
    std::vector<std::int64_t> valtozas(static_cast<std::size_t>(magassag) + 1, 0);
    const auto hozzaad = [&](int fent, int lent, double munka) {
        fent = std::clamp(fent, 0, magassag - 1);
        lent = std::clamp(lent, fent, magassag - 1);
        const auto soronkent = static_cast<std::int64_t>(munka / (lent - fent + 1));
        valtozas[static_cast<std::size_t>(fent)] += soronkent;
        valtozas[static_cast<std::size_t>(lent) + 1] -= soronkent;
    };
    for (int y = c.y0; y <= c.y1; ++y) {
        const int fent = n.KepY((y + 1) * cellaY_), lent = n.KepY(y * cellaY_);
        for (int x = c.x0; x <= c.x1; ++x) {
            const std::size_t cella = static_cast<std::size_t>(y * Oldal + x);
            const int sajat = sajatKezdet_[cella + 1] - sajatKezdet_[cella];
            if (sajat == 0) continue;
            hozzaad(fent, lent, static_cast<double>(sajat * alap) + elHossz_[cella] * pixel);
        }
    }
    for (const TVegek e : hosszuElek_) {
        const TAlap a = alap_[e.kezdo], b = alap_[e.veg];
        hozzaad(n.KepY(std::max(a.y, b.y)), n.KepY(std::min(a.y, b.y)),
                static_cast<double>(alap) + std::max(std::abs(a.x - b.x), std::abs(a.y - b.y)) * pixel);
    }
    std::int64_t osszeg = 0;
    for (int y = 0; y < magassag; ++y) {
        osszeg += valtozas[static_cast<std::size_t>(y)];
        sorok[static_cast<std::size_t>(y)] += osszeg;
    }
}

}  // namespace viruraro
