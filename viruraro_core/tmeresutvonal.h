#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "viruraro_core/tallapotsor.h"
#include "viruraro_core/thalozat.h"
#include "viruraro_core/tmeres.h"
#include "viruraro_core/tnezet.h"
#include "viruraro_core/trajzbeallitasok.h"
#include "viruraro_core/trajzfelulet.h"
#include "viruraro_core/tutvonalkereso.h"

namespace viruraro {

// The modes "Távolságmérés" and "Útvonal": what a click does in them, what they draw over the
// map (again after every full redraw) and what they write into status panel 1. A measurement and a
// route stay on the map while other commands zoom or pick, until they are cleared; before either
// is made nothing is drawn or touched.
class TMeresUtvonal {
public:
    enum TMod { Nincs, Meres, Utvonal };

    TMeresUtvonal(const THalozat& halozat, const TNezet& nezet, TRajzFelulet& felulet, TAllapotSor& allapot,
                  const TRajzBeallitasok& beallitasok);

    // The whole map drawn again (which calls Rajzol at its end), and an information message.
    std::function<void()> ujrarajzolas;
    std::function<void(const std::string&)> uzenet;

    // The mode was chosen; ujra: it was the current mode already, so its drawing is cleared.
    void Kezdes(TMod mod, bool ujra);
    // Another mode was chosen: clicks no longer go here; the drawing stays.
    void Befejezes();
    // A press on the image in one of the modes (image pixels). A right press ends a measurement;
    // returns whether it did.
    bool Kattintas(bool balGomb, int x, int y);
    // Whether the last press was a right press that ended a measurement: the pop-up menu does not
    // open for it. Asked once per pop-up.
    bool FelugroElnyel() { return std::exchange(elnyelve_, false); }
    // Esc: the measurement and the route are cleared; the mode stays.
    void Megszakitas();
    // Draws the measurement or route over a freshly drawn map: the window's, or an export's.
    void Rajzol(TRajzFelulet& cel) const;

    TMod Mod() const { return mod_; }
    // A measurement or a route (or its start) is on the map.
    bool VanRajz() const { return !meres_.Pontok().empty() || kezdo_ != 0; }
    const TMeres& MeresVonal() const { return meres_; }
    bool MeresBefejezve() const { return befejezve_; }
    int UtKezdo() const { return kezdo_; }
    int UtCel() const { return cel_; }
    const std::optional<TUtvonal>& Ut() const { return ut_; }

private:
    // Clears the measurement and/or the route; the map is redrawn when one of them was on it.
    void Urit(bool meres, bool ut);
    void MeresKattintas(int x, int y);
    void UtvonalKattintas(int x, int y);
    void MeresInfo();
    void UtInfo();
    std::string Azon(int i) const;
    void Szakasz(TRajzFelulet& cel, TKepPont a, TKepPont b, bool meres) const;
    void Jel(TRajzFelulet& cel, TKepPont p, bool meres) const;

    const THalozat& h_;
    const TNezet& nezet_;
    TRajzFelulet& felulet_;
    TAllapotSor& allapot_;
    const TRajzBeallitasok& beallitasok_;
    TUtvonalKereso kereso_;
    TMod mod_ = Nincs;
    TMeres meres_;
    bool befejezve_ = false;
    bool elnyelve_ = false;
    int kezdo_ = 0, cel_ = 0;
    std::optional<TUtvonal> ut_;
};

}  // namespace viruraro
