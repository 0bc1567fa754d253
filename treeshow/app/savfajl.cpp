/*
 * Loading feeds the file's bytes to a line reader until that reader wants no more, then turns the
 * reader's final state into a result; saving formats the keys and hands the text to the platform's
 * file saver.
 */
#include "treeshow/app/savfajl.h"

#include "platform/fajlmentes.h"
#include "platform/fajlolvasas.h"
#include "treeshow/app/savolvaso.h"

namespace treeshow {

SavBetoltes savBetolt(const std::string& utvonal) {
    SavBetoltes eredmeny;
    SavOlvaso olvaso;
    const platform::OlvasottFajl fajl = platform::fajlOlvasas(
        utvonal, [&](std::string_view adag) { return olvaso.adag(adag) == SavOlvaso::Allapot::Olvas; });
    if (!fajl.rendben()) {
        eredmeny.eredmeny = SavBetoltes::Eredmeny::NemOlvashato;
        eredmeny.hiba = fajl.hiba;
        return eredmeny;
    }
    // Kesz and Hibas are already final here; only a reader still waiting must close a last line
    // without a line break.
    if (olvaso.allapot() == SavOlvaso::Allapot::Olvas) olvaso.vege();
    if (olvaso.allapot() == SavOlvaso::Allapot::Hibas) {
        eredmeny.eredmeny = SavBetoltes::Eredmeny::HibasSor;
    } else {
        eredmeny.kulcsok = olvaso.kulcsok();
    }
    return eredmeny;
}

std::optional<std::string> savMent(const std::string& utvonal, const std::vector<std::string>& kulcsok) {
    return platform::fajlMentes(utvonal, savTartalom(kulcsok));
}

}  // namespace treeshow
