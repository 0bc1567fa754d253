#pragma once

#include <string>
#include <vector>

#include "terkepimport/terkepimport.h"

namespace terkepimport {

// terkepimport FILE [--mappa DIR] [--teglalap minlon,minlat,maxlon,maxlat] [--utak a,b,...]
struct TParancssor {
    TImportBeallitas beallitas;
    bool sugo = false;   // --help: print Hasznalat() and stop
    std::string hiba;    // Hungarian, when the arguments are wrong
};

TParancssor ParancssorElemzes(const std::vector<std::string>& argumentumok);
std::string Hasznalat();

}  // namespace terkepimport
