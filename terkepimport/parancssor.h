#pragma once

#include <set>
#include <string>
#include <vector>

#include "terkepimport/terkepimport.h"

namespace terkepimport {

// terkepimport FILE [--mappa DIR] [--teglalap minlon,minlat,maxlon,maxlat] [--utak a,b,...]
struct TParancssor {
    TImportBeallitas beallitas;
    bool sugo = false;  // --help: print Hasznalat() and stop
    std::string hiba;   // Hungarian, when the arguments are wrong
};

TParancssor ParancssorElemzes(const std::vector<std::string>& argumentumok);
// The import dialog's fields, checked the same way; an empty rectangle means the whole file.
TParancssor UrlapElemzes(const std::string& forras, const std::string& mappa, const std::string& teglalap,
                         const std::set<std::string>& utak);
std::string Hasznalat();

}  // namespace terkepimport
