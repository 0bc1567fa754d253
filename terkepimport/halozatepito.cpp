/*
 * Builds a network plan of points and directed edges from road data, within a limit on both.
 * TReszek cuts the roads to the rectangle and finds the junctions; HalozatEpites projects the
 * vertices, ranks the shape points between junctions by Fontossag, and drops the lowest ranks
 * until the plan fits. One threshold, eltero, holds for all roads. If the junctions alone are too
 * many, TulNagy throws with the numbers and, where it finds one, a smaller rectangle. The folyamat
 * is asked for a cancel between the long steps.
 */
#include "terkepimport/halozatepito.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "terkepimport/utmvetites.h"

namespace terkepimport {

namespace {

// As a rank it marks a vertex that is never dropped.
constexpr double Vegtelen = std::numeric_limits<double>::infinity();

// Edges have a direction, so a two-way road needs two for each stretch.
int Szorzo(TIrany irany) {
    return irany == TIrany::Ketiranyu ? 2 : 1;
}

// A run of a road inside the area: vertices are the nodes of the file (their index among the
// identifiers) and, after them, the points where a road crosses the rectangle's border.
struct TResz {
    std::vector<int> csucsok;
    // Index of the road in TOsmUtak::utak, for its direction and name.
    int ut = 0;
};

// The part of a -> b inside the rectangle, as parameters 0 <= t0 < t1 <= 1 (Liang-Barsky).
bool Vagas(const THely& a, const THely& b, const TTeglalap& t, double& t0, double& t1) {
    const double dx = b.lon - a.lon, dy = b.lat - a.lat;
    // A point a + t * (b - a) is on the inner side of border i when p[i] * t <= q[i]. With lon
    // from 0 to 4 and a rectangle from 1 to 3, the first border gives t0 = -1 / -4 = 0.25 and the
    // second t1 = 3 / 4 = 0.75.
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.lon - t.minLon, t.maxLon - a.lon, a.lat - t.minLat, t.maxLat - a.lat};
    t0 = 0;
    t1 = 1;
    for (int i = 0; i < 4; ++i) {
        // The segment runs parallel to this border: it is either wholly outside it or not limited
        // by it.
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double r = q[i] / p[i];
        if (p[i] < 0) {
            t0 = std::max(t0, r);
        } else {
            t1 = std::min(t1, r);
        }
    }
    // Strict, so a segment that merely touches the border at one point gives no part.
    return t0 < t1;
}

// The roads cut to the rectangle, with what makes a vertex a junction.
class TReszek {
public:
    TReszek(const TOsmUtak& utak, const std::optional<TTeglalap>& teglalap) : utak_(utak) {
        for (std::size_t u = 0; u < utak.utak.size(); ++u) Felvesz(static_cast<int>(u), teglalap);
        // Counted after all roads are cut, since cutting is what creates the border points.
        const std::size_t n = utak.azonok.size() + hatarpontok_.size();
        elofordulas_.assign(n, 0);
        csomopont_.assign(n, false);
        for (const auto& r : reszek_) {
            // The count stops at 2, which is enough to tell unused, used once and shared apart.
            for (int v : r.csucsok)
                elofordulas_[v] = static_cast<std::uint8_t>(std::min(elofordulas_[v] + 1, 2));
            csomopont_[r.csucsok.front()] = csomopont_[r.csucsok.back()] = true;
        }
        // A vertex met twice is a junction, whether two roads share it or one road returns to it.
        // The ends of runs were marked above.
        for (std::size_t v = 0; v < n; ++v) csomopont_[v] = csomopont_[v] || elofordulas_[v] > 1;
    }

    const std::vector<TResz>& Lista() const { return reszek_; }
    bool Csomopont(int v) const { return csomopont_[v]; }
    bool Hasznalt(int v) const { return elofordulas_[v] > 0; }
    std::size_t CsucsSzam() const { return elofordulas_.size(); }
    THely Hely(int v) const {
        const auto n = static_cast<int>(utak_.azonok.size());
        // Indexes from n on are border points. Each crossing makes a new one, so two roads that
        // leave at the same spot are not joined there.
        return v < n ? *utak_.HelyIndex(v) : hatarpontok_[v - n];
    }

    // Points and edges with every shape point dropped that may go: junctions, and on a loop
    // the point that keeps it a loop.
    std::pair<long, long> Legkevesebb() const {
        long pontok = 0, elek = 0;
        for (std::size_t v = 0; v < CsucsSzam(); ++v) pontok += csomopont_[v];
        for (const auto& r : reszek_) {
            long maradt = 1;
            std::size_t eleje = 0;
            for (std::size_t i = 1; i < r.csucsok.size(); ++i) {
                if (!csomopont_[r.csucsok[i]]) continue;
                // A loop from a junction back to itself would shrink to nothing without one point
                // in between. For J a b J one of a and b stays: one more point, and two edges in
                // each direction.
                const bool hurok = r.csucsok[i] == r.csucsok[eleje] && i > eleje + 1;
                pontok += hurok;
                maradt += 1 + hurok;
                eleje = i;
            }
            elek += (maradt - 1) * Szorzo(utak_.utak[r.ut].irany);
        }
        return {pontok, elek};
    }

private:
    void Felvesz(int u, const std::optional<TTeglalap>& teglalap) {
        TResz resz{{}, u};
        const auto lezar = [&] {
            // A lone vertex has no edge and is thrown away.
            if (resz.csucsok.size() >= 2) reszek_.push_back(resz);
            resz.csucsok.clear();
        };
        const auto hozzaad = [&](int v) {
            // Neighbouring segments share an end, and a file may name a node twice in a row;
            // either way the vertex is entered once.
            if (resz.csucsok.empty() || resz.csucsok.back() != v) resz.csucsok.push_back(v);
        };
        const auto hatarpont = [&](const THely& a, const THely& b, double t) {
            hatarpontok_.push_back({a.lon + (b.lon - a.lon) * t, a.lat + (b.lat - a.lat) * t});
            return static_cast<int>(utak_.azonok.size() + hatarpontok_.size() - 1);
        };
        int elozo = -1;
        for (const std::int64_t azon : utak_.utak[u].csomopontok) {
            // Needs azonok sorted and holding each identifier that a road names; a missing one is
            // not detected here.
            const auto it = std::lower_bound(utak_.azonok.begin(), utak_.azonok.end(), azon);
            const int v = static_cast<int>(it - utak_.azonok.begin());
            if (utak_.helyek[v].x == TTaroltHely::Nincs) {  // a node the file lacks breaks the road
                lezar();
                elozo = -1;
                continue;
            }
            if (elozo >= 0) {
                const THely a = *utak_.HelyIndex(elozo), b = *utak_.HelyIndex(v);
                double t0 = 0, t1 = 1;
                if (!teglalap) {
                    hozzaad(elozo);
                    hozzaad(v);
                } else if (!Vagas(a, b, *teglalap, t0, t1)) {
                    lezar();
                } else {
                    // t0 > 0 means that a lies outside and the road comes in here, so a new run
                    // starts at the border. If t1 < 1 as well, the road just crosses the area and
                    // the run consists of the two border points.
                    if (t0 > 0) {
                        lezar();
                        hozzaad(hatarpont(a, b, t0));
                    } else {
                        hozzaad(elozo);
                    }
                    if (t1 < 1) {
                        hozzaad(hatarpont(a, b, t1));
                        lezar();
                    } else {
                        hozzaad(v);
                    }
                }
            }
            // Kept even when the segment was outside, because the next one may enter the rectangle
            // from this node.
            elozo = v;
        }
        lezar();
    }

    const TOsmUtak& utak_;
    std::vector<TResz> reszek_;
    std::vector<THely> hatarpontok_;
    std::vector<std::uint8_t> elofordulas_;
    std::vector<bool> csomopont_;
};

struct TXY {
    double x = 0, y = 0;
};

double Tavolsag(const TXY& p, const TXY& a, const TXY& b) {
    // Measured from the line through a and b, not from the segment: p = (3, 4) with a = (0, 0) and
    // b = (10, 0) gives 40 / 10 = 4. On a loop a and b coincide and there is no line, so the plain
    // distance is used.
    const double dx = b.x - a.x, dy = b.y - a.y, hossz2 = dx * dx + dy * dy;
    if (hossz2 == 0) return std::hypot(p.x - a.x, p.y - a.y);
    return std::abs(dx * (a.y - p.y) - dy * (a.x - p.x)) / std::sqrt(hossz2);
}

// Douglas-Peucker as a ranking: a shape point stays while the allowed deviation is below its
// value, and a point never outlives the one that split its stretch, so every threshold gives a
// consistent shape. The point that keeps a loop a loop is never dropped.
void Fontossag(const std::vector<TXY>& xy, const std::vector<int>& csucsok, std::size_t eleje,
               std::size_t vege, std::vector<double>& fontossag) {
    struct TSzakasz {
        std::size_t eleje, vege;
        double felso;
    };
    // A stack of its own instead of recursion, so a long road cannot exhaust the call stack.
    std::vector<TSzakasz> verem{{eleje, vege, Vegtelen}};
    bool hurok = csucsok[eleje] == csucsok[vege];
    while (!verem.empty()) {
        const TSzakasz sz = verem.back();
        verem.pop_back();
        if (sz.vege <= sz.eleje + 1) continue;
        std::size_t legtavolabbi = sz.eleje + 1;
        // Below any distance, so a stretch of points in a straight line still picks one, with rank
        // 0.
        double legnagyobb = -1;
        for (std::size_t i = sz.eleje + 1; i < sz.vege; ++i) {
            const double d = Tavolsag(xy[csucsok[i]], xy[csucsok[sz.eleje]], xy[csucsok[sz.vege]]);
            if (d > legnagyobb) {
                legnagyobb = d;
                legtavolabbi = i;
            }
        }
        // The rank is capped by that of the point that made the stretch: a deviation of 8 inside a
        // half split off at 5 counts as 5, so both go at the same threshold. On a loop the first
        // split gets Vegtelen and so puts no cap on its halves.
        const double f = hurok ? Vegtelen : std::min(legnagyobb, sz.felso);
        hurok = false;
        fontossag[legtavolabbi] = f;
        verem.push_back({sz.eleje, legtavolabbi, f});
        verem.push_back({legtavolabbi, sz.vege, f});
    }
}

std::string KapacitasSzoveg(TKapacitas k) {
    return "legfeljebb " + std::to_string(k.pontok) + " pont és " + std::to_string(k.elek) + " él";
}

TTeglalap Befoglalo(const TReszek& reszek) {
    // Starts inside out, so the first vertex in use sets all four sides. There must be at least
    // one such vertex.
    TTeglalap t{Vegtelen, Vegtelen, -Vegtelen, -Vegtelen};
    for (std::size_t v = 0; v < reszek.CsucsSzam(); ++v) {
        if (!reszek.Hasznalt(static_cast<int>(v))) continue;
        const THely h = reszek.Hely(static_cast<int>(v));
        t = {std::min(t.minLon, h.lon), std::min(t.minLat, h.lat), std::max(t.maxLon, h.lon),
             std::max(t.maxLat, h.lat)};
    }
    return t;
}

[[noreturn]] void TulNagy(const TOsmUtak& utak, const TReszek& reszek,
                          const std::optional<TTeglalap>& teglalap, TKapacitas kapacitas) {
    const auto [pontok, elek] = reszek.Legkevesebb();
    std::string uzenet =
        "A terület túl nagy a térkép formátumához: az utak alakját a csomópontokig egyszerűsítve "
        "is " +
        std::to_string(pontok) + " pont és " + std::to_string(elek) + " él kellene (" +
        KapacitasSzoveg(kapacitas) + " fér el).";
    // The largest rectangle about the same centre that fits, found by halving the factor.
    const TTeglalap alap = teglalap ? *teglalap : Befoglalo(reszek);
    // jo is the largest factor found to fit and rossz the smallest found not to; the full size, 1,
    // has already failed. Sixteen halvings narrow the gap to 1/65536, and each one cuts all the
    // roads again.
    double jo = 0, rossz = 1;
    for (int lepes = 0; lepes < 16; ++lepes) {
        const double f = (jo + rossz) / 2;
        const auto [p, e] = TReszek(utak, alap.Kicsinyitve(f)).Legkevesebb();
        (p <= kapacitas.pontok && e <= kapacitas.elek ? jo : rossz) = f;
    }
    // Below a hundredth of the size no rectangle is suggested.
    if (jo > 0.01) {
        uzenet += " Ugyanekkora középponttal ez a téglalap még elfér: " +
                  alap.Kicsinyitve(jo).BefeleKerekitve().Szoveg() + ".";
    }
    throw TImportHiba(uzenet);
}

}  // namespace

THalozatTerv HalozatEpites(const TOsmUtak& utak, const std::optional<TTeglalap>& teglalap,
                           TKapacitas kapacitas, TFolyamat& folyamat) {
    const TReszek reszek(utak, teglalap);
    if (reszek.Lista().empty()) {
        throw TImportHiba(teglalap ? "A megadott téglalapban nincs a kiválasztott fajtájú út."
                                   : "A fájlban nincs a kiválasztott fajtájú út.");
    }
    if (folyamat.Megszakitva()) throw TMegszakitva{};

    const TTeglalap terulet = teglalap ? *teglalap : Befoglalo(reszek);
    // One projection, set by the centre of the area, serves all vertices, because the plan carries
    // a single zona and deli.
    const TUtmVetites vetites(terulet.KozepLon(), terulet.KozepLat());
    std::vector<TXY> xy(reszek.CsucsSzam());
    long osszesPont = 0;
    for (std::size_t v = 0; v < xy.size(); ++v) {
        // Nodes outside the rectangle keep their place in xy, so the indexes still match, but they
        // are neither projected nor counted.
        if (!reszek.Hasznalt(static_cast<int>(v))) continue;
        const THely h = reszek.Hely(static_cast<int>(v));
        const auto [x, y] = vetites.Vetit(h.lon, h.lat);
        xy[v] = {x, y};
        ++osszesPont;
    }

    // Each shape point's rank; junctions stay at any deviation.
    std::vector<std::vector<double>> fontossag(reszek.Lista().size());
    std::vector<std::pair<double, int>> alakpontok;  // rank, edges it carries beyond the first
    long osszesEl = 0;
    for (std::size_t r = 0; r < reszek.Lista().size(); ++r) {
        const TResz& resz = reszek.Lista()[r];
        auto& f = fontossag[r];
        // Fontossag overwrites the shape points between two junctions; what it leaves alone, the
        // junctions, stays at Vegtelen.
        f.assign(resz.csucsok.size(), Vegtelen);
        std::size_t eleje = 0;
        for (std::size_t i = 1; i < resz.csucsok.size(); ++i) {
            if (!reszek.Csomopont(resz.csucsok[i])) continue;
            Fontossag(xy, resz.csucsok, eleje, i, f);
            eleje = i;
        }
        const int szorzo = Szorzo(utak.utak[resz.ut].irany);
        osszesEl += static_cast<long>(resz.csucsok.size() - 1) * szorzo;
        for (double ertek : f) {
            // A shape point occurs once in all the runs, or it would be a junction. Dropping it
            // therefore costs exactly one point and joins two edges into one, in each direction of
            // the road.
            if (ertek < Vegtelen) alakpontok.emplace_back(ertek, szorzo);
        }
    }
    if (folyamat.Megszakitva()) throw TMegszakitva{};

    // The fewest shape points dropped, lowest rank first (equal ranks together), that fit.
    std::sort(alakpontok.begin(), alakpontok.end());
    // Below the lowest rank, 0, so if everything fits at once no vertex is left out further down.
    double eltero = -1;
    long pontok = osszesPont, elek = osszesEl;
    std::size_t elhagyott = 0;
    while ((pontok > kapacitas.pontok || elek > kapacitas.elek) && elhagyott < alakpontok.size()) {
        eltero = alakpontok[elhagyott].first;
        // Equal ranks must go together, because the edges below are built by comparing with eltero
        // alone: with ranks 0, 0, 3 and one point too many, both zeros go.
        while (elhagyott < alakpontok.size() && alakpontok[elhagyott].first <= eltero) {
            --pontok;
            elek -= alakpontok[elhagyott].second;
            ++elhagyott;
        }
    }
    // All the points that could go are gone, and the junctions and loop points are still too many.
    if (pontok > kapacitas.pontok || elek > kapacitas.elek) TulNagy(utak, reszek, teglalap, kapacitas);

    THalozatTerv terv;
    terv.zona = vetites.Zona();
    terv.deli = vetites.Deli();
    std::vector<int> sorszam(reszek.CsucsSzam(), -1);
    const auto pont = [&](int v) {
        // Points are numbered as they are first used, so dropped vertices leave no gaps and a
        // junction gets the same number in each of its runs.
        if (sorszam[v] < 0) {
            sorszam[v] = static_cast<int>(terv.pontok.size());
            terv.pontok.push_back({static_cast<std::int32_t>(std::lround(xy[v].x)),
                                   static_cast<std::int32_t>(std::lround(xy[v].y))});
        }
        return sorszam[v];
    };
    for (std::size_t r = 0; r < reszek.Lista().size(); ++r) {
        const TResz& resz = reszek.Lista()[r];
        const TOsmUt& ut = utak.utak[resz.ut];
        int elozo = -1;
        for (std::size_t i = 0; i < resz.csucsok.size(); ++i) {
            // Skipping a vertex leaves elozo at the last kept one, so the next edge spans the gap.
            if (fontossag[r][i] <= eltero) continue;
            const int p = pont(resz.csucsok[i]);
            if (elozo >= 0) {
                // A two-way road passes both tests and gets an edge each way; a one-way road
                // passes one of them.
                if (ut.irany != TIrany::Hatra) terv.elek.push_back({elozo, p, ut.nev});
                if (ut.irany != TIrany::Elore) terv.elek.push_back({p, elozo, ut.nev});
            }
            elozo = p;
        }
    }
    // Groups the edges by starting point; those of the same point keep the order of the roads.
    std::stable_sort(terv.elek.begin(), terv.elek.end(),
                     [](const TTervEl& a, const TTervEl& b) { return a.kezdo < b.kezdo; });
    if (elhagyott > 0) {
        // Counts the shape points that were free to go, so the loop points kept at Vegtelen are
        // not among them. The deviation is rounded up: 2.3 is reported as 3.
        const long alak = static_cast<long>(alakpontok.size());
        terv.tajekoztatas = "A hálózat csak egyszerűsítve fér el a térkép formátumában (" +
                            KapacitasSzoveg(kapacitas) + "): az utak " + std::to_string(alak) +
                            " alakpontjából " + std::to_string(alak - static_cast<long>(elhagyott)) +
                            " maradt meg, az alakjuk legfeljebb " +
                            std::to_string(static_cast<long>(std::ceil(eltero))) +
                            " métert tér el; minden csomópont megmaradt.";
    }
    return terv;
}

}  // namespace terkepimport
