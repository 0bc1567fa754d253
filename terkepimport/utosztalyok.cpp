/*
 * Keeps one table of road classes and answers from it: the default choice, the parsing of a
 * comma-separated choice and the error text listing the valid names. UtOsztalyokElemzese fills the
 * set that UtValasztva later tests highway values against.
 */
#include "terkepimport/utosztalyok.h"

namespace terkepimport {

const std::vector<TUtOsztaly>& UtOsztalyok() {
    static const std::vector<TUtOsztaly> osztalyok{
        {"motorway", "autópálya", true},
        {"trunk", "autóút", true},
        {"primary", "elsőrendű főút", true},
        {"secondary", "másodrendű főút", true},
        {"tertiary", "összekötő út", true},
        {"unclassified", "egyéb közút", true},
        {"residential", "lakóutca", true},
        {"living_street", "lakó-pihenő övezet", true},
        {"service", "kiszolgáló út, parkoló", false},
        {"pedestrian", "sétálóutca", false},
        {"track", "mezőgazdasági út", false},
        {"footway", "gyalogút", false},
        {"cycleway", "kerékpárút", false},
        {"path", "ösvény", false},
        {"steps", "lépcső", false},
    };
    return osztalyok;
}

std::set<std::string> AlapUtOsztalyok() {
    std::set<std::string> alap;
    for (const auto& o : UtOsztalyok()) {
        if (o.alap) alap.insert(o.nev);
    }
    return alap;
}

TUtValasztas UtOsztalyokElemzese(std::string_view lista) {
    TUtValasztas eredmeny;
    std::size_t eleje = 0;
    // After the last comma find returns npos, which min cuts to the list's size; eleje then
    // becomes size + 1 and ends the loop. Empty pieces are skipped, so "primary,,track," gives two
    // classes.
    while (eleje <= lista.size()) {
        const std::size_t vege = std::min(lista.find(',', eleje), lista.size());
        const std::string nev(lista.substr(eleje, vege - eleje));
        eleje = vege + 1;
        if (nev.empty()) continue;
        bool ismert = false;
        for (const auto& o : UtOsztalyok()) ismert = ismert || o.nev == nev;
        if (!ismert) {
            std::string valaszthato;
            for (const auto& o : UtOsztalyok()) valaszthato += (valaszthato.empty() ? "" : ", ") + o.nev;
            // Names accepted before the unknown one stay in osztalyok, so hiba has to be checked
            // before the set is used.
            eredmeny.hiba = "Ismeretlen útfajta: \"" + nev + "\". Választható: " + valaszthato + ".";
            return eredmeny;
        }
        eredmeny.osztalyok.insert(nev);
    }
    // An empty list, or one of commas alone, ends here.
    if (eredmeny.osztalyok.empty()) eredmeny.hiba = "Nincs kiválasztva egyetlen útfajta sem.";
    return eredmeny;
}

bool UtValasztva(const std::set<std::string>& osztalyok, std::string_view highway) {
    constexpr std::string_view Lehajto = "_link";
    // The view is a copy, so the caller's text keeps its suffix.
    if (highway.ends_with(Lehajto)) highway.remove_suffix(Lehajto.size());
    return osztalyok.contains(std::string(highway));
}

}  // namespace terkepimport
