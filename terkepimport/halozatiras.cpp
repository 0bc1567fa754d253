/*
 * Turns a finished network plan into the text of three files, in memory only; a point's identifier
 * comes solely from its index in the plan, so the point rows and the edge rows match only when
 * both are made from the same plan with its points in the same order.
 */
#include "terkepimport/halozatiras.h"

#include <cstdio>

namespace terkepimport {

namespace {

// Index 0 gives P00001, index 41 gives P00042. The width stays at six characters up to 99999
// points; past that the columns would shift.
std::string Azon(int index) {
    char puffer[16];
    std::snprintf(puffer, sizeof puffer, "P%05d", index + 1);
    return puffer;
}

}  // namespace

std::string PontokSzoveg(const THalozatTerv& terv) {
    std::string szoveg;
    szoveg.reserve(terv.pontok.size() * 28);
    char puffer[64];
    for (std::size_t i = 0; i < terv.pontok.size(); ++i) {
        std::snprintf(puffer, sizeof puffer, "%s%10d%10d\r\n", Azon(static_cast<int>(i)).c_str(),
                      terv.pontok[i].x, terv.pontok[i].y);
        szoveg += puffer;
    }
    return szoveg;
}

std::string ElekSzoveg(const THalozatTerv& terv) {
    std::string szoveg;
    // A full row is 27 bytes: two identifiers of six, a name of 13 and CR LF.
    szoveg.reserve(terv.elek.size() * 27);
    for (const auto& el : terv.elek) {
        szoveg += Azon(el.kezdo);
        szoveg += Azon(el.veg);
        // The name comes last, so its varying length moves no column.
        szoveg += el.nev;
        szoveg += "\r\n";
    }
    return szoveg;
}

std::string ForrasSzoveg(const THalozatTerv& terv, const std::string& forrasNev) {
    const std::string zona = std::to_string(terv.zona) + (terv.deli ? "S" : "N");
    return "Térképadatok © OpenStreetMap-közreműködők (© OpenStreetMap contributors)\n"
           "\n"
           "A pontok.txt és az elek.txt az OpenStreetMap adataiból készült származtatott adatbázis\n"
           "(forrás: " +
           forrasNev +
           "). Az adatok az Open Database License (ODbL) 1.0 alatt\n"
           "használhatók, lásd https://www.openstreetmap.org/copyright. A két fájl ugyanezen licenc\n"
           "alá tartozik; a \"© OpenStreetMap contributors\" feliratnak meg kell maradnia mindenütt,\n"
           "ahol az adatokat vagy a belőlük rajzolt térképet megmutatják vagy továbbadják.\n"
           "\n"
           "Koordináták: egész méterek az UTM " +
           zona + " zónában (WGS84), észak felül.\n";
}

}  // namespace terkepimport
