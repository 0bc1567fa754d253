#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "terkepimport/folyamat.h"
#include "terkepimport/halozatepito.h"
#include "terkepimport/importhiba.h"
#include "terkepimport/teglalap.h"
#include "terkepimport/utosztalyok.h"

namespace terkepimport {

struct TImportBeallitas {
    std::filesystem::path forras;
    std::filesystem::path mappa = ".";
    std::optional<TTeglalap> teglalap;
    std::set<std::string> utak = AlapUtOsztalyok();
    TKapacitas kapacitas;
};

struct TImportEredmeny {
    int pontok = 0;
    int elek = 0;
    // Hungarian: what was written, and what was simplified to fit.
    std::string osszegzes;
    std::string tajekoztatas;
};

// Reads the OSM file and writes "pontok.txt", "elek.txt" and the attribution into the folder,
// all three or none. Throws TImportHiba (Hungarian message) or TMegszakitva; either way the
// folder is as it was.
TImportEredmeny TerkepImport(const TImportBeallitas& beallitas, TFolyamat& folyamat);

}  // namespace terkepimport
