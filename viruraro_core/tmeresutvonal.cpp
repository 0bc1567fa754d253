/*
 * Turns clicks on the map image into a measured polyline or a route between two network points,
 * and draws both over the map. Corners are kept in map units and route ends as point indices, not
 * as pixels, so Rajzol can place them again under any later view. A click paints its own new parts
 * straight onto the surface, while removing something goes through Urit, which asks for a whole
 * redraw by the ujrarajzolas callback. The network, view, surface, status bar and settings are
 * held by reference and must outlive the object.
 */
#include "viruraro_core/tmeresutvonal.h"

#include <algorithm>

#include "platform/cp1250.h"
#include "viruraro_core/legkozelebbi.h"
#include "viruraro_core/nevek.h"

namespace viruraro {

namespace {

constexpr int PontSor = 1;
constexpr int SzakaszSor = 2;
constexpr int ElJel = 3;
// The highlight colours of the settings, drawn at least this thick so that they stand out over
// the roads.
constexpr int MeresVastagsag = 2;
constexpr int UtVastagsag = 4;
constexpr int JelMeret = 7;

}  // namespace

TMeresUtvonal::TMeresUtvonal(const THalozat& halozat, const TNezet& nezet, TRajzFelulet& felulet,
                             TAllapotSor& allapot, const TRajzBeallitasok& beallitasok)
    : h_(halozat),
      nezet_(nezet),
      felulet_(felulet),
      allapot_(allapot),
      beallitasok_(beallitasok),
      kereso_(halozat) {}

void TMeresUtvonal::Urit(bool meres, bool ut) {
    bool volt = false;
    if (meres) {
        volt = !meres_.Pontok().empty();
        meres_.Urit();
        befejezve_ = false;
    }
    // Index 0 stands for no point, so a route exists from the moment its start is chosen, even
    // before there is a target.
    if (ut && kezdo_ != 0) {
        volt = true;
        kezdo_ = cel_ = 0;
        ut_.reset();
    }
    // The state has to be cleared before this call, because the redraw comes back to Rajzol, which
    // would otherwise paint the old drawing again.
    if (volt && ujrarajzolas) ujrarajzolas();
}

void TMeresUtvonal::Kezdes(TMod mod, bool ujra) {
    // Only the drawing of the chosen mode is cleared; a route survives a restarted measurement and
    // the other way round.
    if (ujra) Urit(mod == Meres, mod == Utvonal);
    mod_ = mod;
    // Back in the mode after zooming: what is still on the map is described again.
    if (mod == Meres && !meres_.Pontok().empty()) MeresInfo();
    if (mod == Utvonal && cel_ != 0) UtInfo();
}

void TMeresUtvonal::Befejezes() {
    mod_ = Nincs;
}

void TMeresUtvonal::Megszakitas() {
    // With nothing to clear, the text that another mode wrote into panel 1 is left alone.
    if (mod_ == Nincs && !VanRajz()) return;
    Urit(true, true);
    allapot_.PanelSzoveg(1, "");
    felulet_.Kesz();
}

bool TMeresUtvonal::Kattintas(bool balGomb, int x, int y) {
    // Reset on each press, so that a right press noted earlier cannot hold back the pop-up menu of
    // a later one.
    elnyelve_ = false;
    if (!balGomb) {
        if (mod_ != Meres || meres_.Pontok().empty() || befejezve_) return false;
        befejezve_ = true;
        elnyelve_ = true;
        MeresInfo();
        return true;
    }
    if (mod_ == Meres) MeresKattintas(x, y);
    if (mod_ == Utvonal) UtvonalKattintas(x, y);
    return false;
}

void TMeresUtvonal::MeresKattintas(int x, int y) {
    // The first click after a finished measurement starts a new one. Urit also resets befejezve_
    // and redraws before the new corner is painted.
    if (befejezve_) Urit(true, false);
    const TKepPont kep{x, y};
    if (!meres_.Pontok().empty()) {
        // The previous corner is worked out again from map units, since the view may have changed
        // after it was clicked.
        const TKepPont elozo = TerkeprolKepre(h_, nezet_, meres_.Pontok().back());
        Szakasz(felulet_, elozo, kep, true);
        Jel(felulet_, elozo, true);  // corners lie over the lines, as after a redraw
    }
    meres_.Hozzaad(KepbolTerkep(h_, nezet_, x, y));
    Jel(felulet_, kep, true);
    MeresInfo();
}

void TMeresUtvonal::MeresInfo() {
    allapot_.PanelSzoveg(1, std::string(befejezve_ ? "Mért távolság: " : "Távolság: ") +
                                MertHosszSzoveg(meres_.Hossz()) +
                                "  Pontok: " + std::to_string(meres_.Pontok().size()));
}

void TMeresUtvonal::UtvonalKattintas(int x, int y) {
    const int pont = LegkozelebbiPont(h_, nezet_, x, y);
    if (pont == 0) return;
    // With no start, or with both ends set, the click chooses a new start; otherwise it chooses
    // the target. Clicks near points 4, 9 and 6 give the route 4 → 9 and then a new start at 6.
    if (kezdo_ == 0 || cel_ != 0) {
        Urit(false, true);
        kezdo_ = pont;
        Jel(felulet_, PontKepernyon(h_, nezet_, kezdo_), false);
        allapot_.PanelSzoveg(1, "Útvonal innen: " + Azon(kezdo_) + "  Kattintson a célpont közelébe.");
        return;
    }
    cel_ = pont;
    ut_ = kereso_.Keres(kezdo_, cel_);
    Rajzol(felulet_);
    UtInfo();
    // Both ends stay set when the search finds nothing, so their marks remain and the next click
    // begins a new route.
    if (!ut_ && uzenet) {
        uzenet("A(z) " + Azon(kezdo_) + " pontból nem vezet út a(z) " + Azon(cel_) +
               " pontba az élek irányában (egyirányú utak vagy külön álló hálózatrészek).");
    }
}

std::string TMeresUtvonal::Azon(int i) const {
    return platform::cp1250ToUtf8Lossy(Levag(h_.PontAzon(i)));
}

void TMeresUtvonal::UtInfo() {
    if (!ut_) {
        allapot_.PanelSzoveg(1, "Nincs útvonal: " + Azon(kezdo_) + " → " + Azon(cel_));
        return;
    }
    // A route through 4 points has 3 segments. The subtraction is unsigned, so a found route must
    // hold at least one point.
    allapot_.PanelSzoveg(1, "Útvonal: " + Azon(kezdo_) + " → " + Azon(cel_) +
                                "  Hossz: " + MertHosszSzoveg(ut_->hossz) +
                                "  Szakaszok: " + std::to_string(ut_->pontok.size() - 1));
}

void TMeresUtvonal::Szakasz(TRajzFelulet& cel, TKepPont a, TKepPont b, bool meres) const {
    const auto& r = beallitasok_.Sor(SzakaszSor);
    const std::uint32_t szin =
        meres ? beallitasok_.Sor(PontSor).JelSzin(Aktualis) : r.JelSzin(ElJel + Aktualis);
    // The configured width counts only above the minimum: a setting of 1 gives 2 for a measurement
    // and 4 for a route, while 6 stays 6 for both.
    const int vastagsag = std::max<int>(r.JelMeret(ElJel + Aktualis), meres ? MeresVastagsag : UtVastagsag);
    cel.Vonal(a, b, szin, vastagsag);
}

void TMeresUtvonal::Jel(TRajzFelulet& cel, TKepPont p, bool meres) const {
    const auto& r = beallitasok_.Sor(PontSor);
    const std::uint32_t szin =
        meres ? r.JelSzin(Aktualis) : beallitasok_.Sor(SzakaszSor).JelSzin(ElJel + Aktualis);
    PontRajzol(cel, p.x, p.y, szin, std::max<int>(r.JelMeret(Aktualis), JelMeret));
}

void TMeresUtvonal::Rajzol(TRajzFelulet& cel) const {
    if (!meres_.Pontok().empty()) {
        const auto& p = meres_.Pontok();
        for (std::size_t i = 1; i < p.size(); ++i) {
            Szakasz(cel, TerkeprolKepre(h_, nezet_, p[i - 1]), TerkeprolKepre(h_, nezet_, p[i]), true);
        }
        for (const auto& q : p) Jel(cel, TerkeprolKepre(h_, nezet_, q), true);
    }
    if (kezdo_ != 0) {
        if (ut_) {
            for (std::size_t i = 1; i < ut_->pontok.size(); ++i) {
                Szakasz(cel, PontKepernyon(h_, nezet_, ut_->pontok[i - 1]),
                        PontKepernyon(h_, nezet_, ut_->pontok[i]), false);
            }
        }
        // The ends are marked after the lines, so they lie on top, and also when no route was
        // found or no target is chosen yet.
        Jel(cel, PontKepernyon(h_, nezet_, kezdo_), false);
        if (cel_ != 0) Jel(cel, PontKepernyon(h_, nezet_, cel_), false);
    }
}

}  // namespace viruraro
