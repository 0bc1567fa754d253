/*
 * Carries the game rules between the settings object, the public control fields and the ini file.
 * FormShow chooses the source and fills the fields through Kitolt; FormClose checks the three
 * point texts, copies the fields into the settings and writes the keys. The flag set by FormShow
 * decides whether VezerloBetolt may refill the fields and whether FormClose stores anything.
 */
#include "tippkaro/settings/tszabalyoklogika.h"

#include "tippkaro/settings/beallitasokfajl.h"
#include "tippkaro/settings/egeszszam.h"

namespace tippkaro {

namespace {

// Both ends count: for -10 to 0, "-10" passes and "-11" does not. Text without a number fails too,
// so FormClose can dereference EgeszSzam after the checks.
bool Kozotte(const std::string& szoveg, int tol, int ig) {
    const auto ertek = EgeszSzam(szoveg);
    return ertek && *ertek >= tol && *ertek <= ig;
}

}  // namespace

TSzabalyokLogika::TSzabalyokLogika(platform::UzenetAblakok& uzenetek, TBeallitasok& beallitasok,
                                   TIniFajl& ini)
    : uzenetek_(uzenetek), beallitasok_(beallitasok), ini_(ini) {}

bool TSzabalyokLogika::SzerkeszthetoNezet(int jatekMod, bool jatekFut) {
    return jatekMod == 0 || (jatekMod == 2 && !jatekFut);
}

void TSzabalyokLogika::FormShow(bool szerkesztheto, const JatekSzabalyok& jatek) {
    szerkesztheto_ = szerkesztheto;
    fokusz_ = TMezo::Nincs;
    Kitolt(szerkesztheto ? beallitasok_.Szabalyok() : jatek);
}

void TSzabalyokLogika::VezerloBetolt(const JatekSzabalyok& jatek) {
    // New rules must not overwrite what the user is typing in the editable view.
    if (!szerkesztheto_) Kitolt(jatek);
}

void TSzabalyokLogika::Kitolt(const JatekSzabalyok& sz) {
    // Lengths other than 1 and 2 select button 0.
    JatekHossz = sz.JatekHossz == 1 || sz.JatekHossz == 2 ? sz.JatekHossz : 0;
    EllenfelLap = sz.NyiltLapok;
    UtesPontKinek = sz.UtesPontMindenkinek ? Mindenkinek : CsakJolTippeloknek;
    AdutRakniKotelezo = sz.AdutRakniKotelezo;
    UtesPont = std::to_string(sz.UtesPont);
    PluszPont = std::to_string(sz.PluszPont);
    BuntetoPont = std::to_string(sz.BuntetoPont);
}

bool TSzabalyokLogika::Hiba(TMezo mezo, const std::string& szoveg) {
    uzenetek_.mutat(platform::UzenetTipus::Informacio, "Pontok", szoveg);
    fokusz_ = mezo;
    return false;
}

bool TSzabalyokLogika::FormClose() {
    fokusz_ = TMezo::Nincs;
    if (!szerkesztheto_) return true;
    // The three checks come before the first assignment, so a refused close leaves the settings as
    // they were. The first bad field gets the message and the focus.
    if (!Kozotte(UtesPont, 0, 10)) {
        return Hiba(TMezo::UtesPont, "Az ütésenkénti pont 0 és 10 közötti szám lehet!");
    }
    if (!Kozotte(PluszPont, 0, 10)) {
        return Hiba(TMezo::PluszPont, "A találatkor adandó plusz pont 0 és 10 közötti szám lehet!");
    }
    if (!Kozotte(BuntetoPont, -10, 0)) {
        return Hiba(
            TMezo::BuntetoPont,
            "Nem eltalált ütésszám esetén adandó különbségenkénti bűntetőpont -10 és 0 közötti szám lehet!");
    }
    using namespace IniKulcs;
    beallitasok_.UtesPontMindenkinek = UtesPontKinek == Mindenkinek;
    beallitasok_.NyiltLapok = EllenfelLap;
    beallitasok_.JatekHossz = JatekHossz;
    beallitasok_.AdutRakniKotelezo = AdutRakniKotelezo;
    beallitasok_.UtesPont = *EgeszSzam(UtesPont);
    beallitasok_.PluszPont = *EgeszSzam(PluszPont);
    beallitasok_.BuntetoPont = *EgeszSzam(BuntetoPont);
    bool jo = ini_.WriteBool(Szabalyok, IniKulcs::UtesPontMindenkinek, beallitasok_.UtesPontMindenkinek);
    // The write stands left of && so that it runs even after an earlier one failed.
    jo = ini_.WriteBool(Szabalyok, IniKulcs::NyiltLapok, beallitasok_.NyiltLapok) && jo;
    // A bare JatekHossz would name the member here, not the key.
    jo = ini_.WriteInteger(Szabalyok, IniKulcs::JatekHossz, beallitasok_.JatekHossz) && jo;
    jo = ini_.WriteBool(Szabalyok, IniKulcs::AdutRakniKotelezo, beallitasok_.AdutRakniKotelezo) && jo;
    jo = ini_.WriteInteger(Szabalyok, IniKulcs::UtesPont, beallitasok_.UtesPont) && jo;
    jo = ini_.WriteInteger(Szabalyok, IniKulcs::PluszPont, beallitasok_.PluszPont) && jo;
    jo = ini_.WriteInteger(Szabalyok, IniKulcs::BuntetoPont, beallitasok_.BuntetoPont) && jo;
    // The values stay in effect for this run even when the file refused them.
    if (!jo) uzenetek_.mutat(platform::UzenetTipus::Hiba, "Beállítások", ini_.Hiba());
    return true;
}

}  // namespace tippkaro
