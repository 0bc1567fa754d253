/*
 * Thins out refusal lines by periods of a timer: Elutasitas writes the first line and opens a
 * period, or only counts while figyel_ is set, and IdoszakVege writes the sum and starts the next.
 */
#include "tippkaro/ui/telutasitasnaplo.h"

#include "tippkaro/game/idozitesek.h"

namespace tippkaro {

TElutasitasNaplo::TElutasitasNaplo(TIdozito& idozito, std::function<void(const std::string&)> kiir)
    : idozito_(idozito), kiir_(std::move(kiir)) {}

void TElutasitasNaplo::Elutasitas(const std::string& ok, const std::string& sor) {
    if (figyel_) {
        ++szamok_[ok];
        return;
    }
    kiir_(sor);
    figyel_ = true;
    idozito_.Indit(Idozitesek::ElutasitasOsszegzes, [this] { IdoszakVege(); });
}

void TElutasitasNaplo::IdoszakVege() {
    // A period with nothing counted ends the watch, so the next refusal is written out whole.
    if (szamok_.empty()) {
        figyel_ = false;
        return;
    }
    std::string sor = "Az elmúlt percben további elutasítások:";
    const char* elvalaszto = " ";
    for (const auto& [ok, szam] : szamok_) {
        sor += elvalaszto + std::to_string(szam) + " × " + ok;
        elvalaszto = ", ";
    }
    szamok_.clear();
    kiir_(sor);
    // Still knocking: the next minute is summed up too.
    idozito_.Indit(Idozitesek::ElutasitasOsszegzes, [this] { IdoszakVege(); });
}

}  // namespace tippkaro
