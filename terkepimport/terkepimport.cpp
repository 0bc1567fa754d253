/*
 * Runs a whole import: checks the settings, reads the roads, builds the network, writes three
 * files and sums up the result. The checks on classes and folder come before the reading, so a
 * wrong setting is reported without waiting for a large file. Failures and a cancel leave as
 * exceptions.
 */
#include "terkepimport/terkepimport.h"

#include "terkepimport/fajlcsoport.h"
#include "terkepimport/halozatiras.h"
#include "terkepimport/osmolvaso.h"

namespace terkepimport {

TImportEredmeny TerkepImport(const TImportBeallitas& beallitas, TFolyamat& folyamat) {
    if (beallitas.utak.empty()) throw TImportHiba("Nincs kiválasztva egyetlen útfajta sem.");
    if (auto hiba = MappaIrhato(beallitas.mappa)) throw TImportHiba(*hiba);
    const TOsmUtak utak = OsmBeolvasas(beallitas.forras, beallitas.utak, beallitas.teglalap, folyamat);
    const THalozatTerv terv = HalozatEpites(utak, beallitas.teglalap, beallitas.kapacitas, folyamat);
    // The last point where this function looks for a cancel; after it the texts are gathered in
    // memory and Mentes saves them in one call.
    if (folyamat.Megszakitva()) throw TMegszakitva{};

    TFajlCsoport fajlok;
    fajlok.Hozzaad(PontokFajl, PontokSzoveg(terv));
    fajlok.Hozzaad(ElekFajl, ElekSzoveg(terv));
    fajlok.Hozzaad(ForrasFajl, ForrasSzoveg(terv, beallitas.forras.filename().string()));
    if (auto hiba = fajlok.Mentes(beallitas.mappa)) throw TImportHiba(*hiba);

    TImportEredmeny eredmeny;
    eredmeny.pontok = static_cast<int>(terv.pontok.size());
    eredmeny.elek = static_cast<int>(terv.elek.size());
    eredmeny.osszegzes = "A térkép elkészült a(z) \"" + beallitas.mappa.string() +
                         "\" mappában: " + std::to_string(eredmeny.pontok) + " pont, " +
                         std::to_string(eredmeny.elek) + " él (UTM " + std::to_string(terv.zona) +
                         (terv.deli ? "S" : "N") + " zóna).";
    eredmeny.tajekoztatas = terv.tajekoztatas;
    return eredmeny;
}

}  // namespace terkepimport
