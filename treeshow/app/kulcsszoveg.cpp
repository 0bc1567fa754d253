/*
 * Checks keys as text without converting them, so "7" and "07" both pass and remain different
 * strings.
 */
#include "treeshow/app/kulcsszoveg.h"

namespace treeshow {

bool InpEllenorzes(std::string_view szoveg) {
    for (char c : szoveg) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

bool ervenyesKulcsSzoveg(std::string_view szoveg) {
    return !szoveg.empty() && szoveg.size() <= 2 && InpEllenorzes(szoveg);
}

std::string limitUzenet(int db) {
    return "Hibás, vagy túl sok adat!\nA csúcsok 0-99 közötti egész számok!\n"
           "Legfeljebb 30 pontot adhat meg! Felvett pontok száma: " +
           std::to_string(db) + ".";
}

}  // namespace treeshow
