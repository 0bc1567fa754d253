#pragma once

#include <string>

#include "platform/uzenetek.h"
#include "tippkaro/game/jatekszabalyok.h"
#include "tippkaro/game/tbeallitasok.h"
#include "tippkaro/settings/tinifajl.h"

namespace tippkaro {

// The rules dialog without its widgets. Editable when this instance has no network role, or
// hosts and no game runs; otherwise it shows the rules of the running game and stores nothing.
class TSzabalyokLogika {
public:
    enum class TMezo { Nincs, UtesPont, PluszPont, BuntetoPont };
    enum TKinek { CsakJolTippeloknek = 0, Mindenkinek = 1 };

    TSzabalyokLogika(platform::UzenetAblakok& uzenetek, TBeallitasok& beallitasok, TIniFajl& ini);

    static bool SzerkeszthetoNezet(int jatekMod, bool jatekFut);

    // The controls.
    int JatekHossz = 0;  // the checked radio button: 0 "Rövid", 1 "Közepes", 2 "Hosszú"
    bool EllenfelLap = true;
    int UtesPontKinek = CsakJolTippeloknek;
    bool AdutRakniKotelezo = true;
    std::string UtesPont;
    std::string PluszPont;
    std::string BuntetoPont;

    bool Szerkesztheto() const { return szerkesztheto_; }
    TMezo Fokusz() const { return fokusz_; }

    // The editable view fills from the settings, the read-only one from `jatek`.
    void FormShow(bool szerkesztheto, const JatekSzabalyok& jatek);
    // New rules while the read-only view is open.
    void VezerloBetolt(const JatekSzabalyok& jatek);
    // False when the dialog has to stay open.
    bool FormClose();

private:
    void Kitolt(const JatekSzabalyok& sz);
    bool Hiba(TMezo mezo, const std::string& szoveg);

    platform::UzenetAblakok& uzenetek_;
    TBeallitasok& beallitasok_;
    TIniFajl& ini_;
    bool szerkesztheto_ = true;
    TMezo fokusz_ = TMezo::Nincs;
};

}  // namespace tippkaro
