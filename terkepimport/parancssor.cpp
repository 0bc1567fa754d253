/*
 * Fills the same settings structure from two sources, the command line and the import dialog, and
 * builds the usage text. Both parsers stop at the first problem and put its message in the result
 * instead of throwing, so a caller must look at the message, and for the command line at the help
 * flag too, before using the settings.
 */
#include "terkepimport/parancssor.h"

namespace terkepimport {

std::string Hasznalat() {
    std::string szoveg =
        "Használat: terkepimport FÁJL [--mappa MAPPA] [--teglalap minlon,minlat,maxlon,maxlat] [--utak "
        "FAJTA,...]\n"
        "Egy OpenStreetMap-fájl (.osm, .osm.pbf, .osm.bz2) útjaiból a térképnézegetők pontok.txt és "
        "elek.txt\n"
        "fájlját írja a MAPPA-ba (alapesetben a munkamappába), a forras-osm.txt licencfájllal együtt.\n"
        "  --teglalap  csak ez a terület, fokban (nyugat, dél, kelet, észak)\n"
        "  --utak      az útfajták vesszővel elválasztva; alapesetben:";
    // Two passes over one table put the default road classes first, then the optional ones.
    for (const auto& o : UtOsztalyok()) {
        if (o.alap) szoveg += " " + o.nev;
    }
    szoveg += "\n              választható még:";
    for (const auto& o : UtOsztalyok()) {
        if (!o.alap) szoveg += " " + o.nev;
    }
    return szoveg + "\n";
}

TParancssor ParancssorElemzes(const std::vector<std::string>& argumentumok) {
    TParancssor p;
    bool vanForras = false;
    for (std::size_t i = 0; i < argumentumok.size(); ++i) {
        const std::string& a = argumentumok[i];
        // Help ends the parsing at once, so later arguments are not checked and a missing file is
        // no error.
        if (a == "-h" || a == "--help" || a == "--sugo") {
            p.sugo = true;
            return p;
        }
        if (a == "--mappa" || a == "--teglalap" || a == "--utak") {
            if (i + 1 >= argumentumok.size()) {
                p.hiba = "A(z) " + a + " után hiányzik az érték.";
                return p;
            }
            // The next argument is taken as the value whatever it looks like: "--mappa --utak"
            // names a folder called "--utak". The step also keeps the loop from reading it again.
            // When an option is repeated, the last value stays.
            const std::string& ertek = argumentumok[++i];
            if (a == "--mappa") {
                p.beallitas.mappa = ertek;
            } else if (a == "--teglalap") {
                auto t = TeglalapElemzes(ertek);
                if (!t.teglalap) {
                    p.hiba = t.hiba;
                    return p;
                }
                p.beallitas.teglalap = t.teglalap;
            } else {
                auto u = UtOsztalyokElemzese(ertek);
                if (!u.hiba.empty()) {
                    p.hiba = u.hiba;
                    return p;
                }
                p.beallitas.utak = u.osztalyok;
            }
            continue;
        }
        // Only one file name is accepted; a second one is reported as unknown, like an unlisted
        // option with two dashes.
        if (a.starts_with("--") || vanForras) {
            p.hiba = "Ismeretlen argumentum: \"" + a + "\".";
            return p;
        }
        p.beallitas.forras = a;
        vanForras = true;
    }
    if (!vanForras) p.hiba = "Nincs megadva az OpenStreetMap-fájl.";
    return p;
}

TParancssor UrlapElemzes(const std::string& forras, const std::string& mappa, const std::string& teglalap,
                         const std::set<std::string>& utak) {
    TParancssor p;
    p.beallitas.forras = forras;
    p.beallitas.mappa = mappa;
    p.beallitas.utak = utak;
    if (forras.empty()) {
        p.hiba = "Válassza ki az OpenStreetMap-fájlt!";
    } else if (mappa.empty()) {
        p.hiba = "Adja meg a mappát, ahová a térkép kerül!";
    } else if (utak.empty()) {
        // Spaces and tabs alone count as an empty field and leave the rectangle unset. The field
        // is parsed only once the others have passed.
        p.hiba = "Válasszon legalább egy útfajtát!";
    } else if (teglalap.find_first_not_of(" \t") != std::string::npos) {
        auto t = TeglalapElemzes(teglalap);
        p.beallitas.teglalap = t.teglalap;
        p.hiba = t.hiba;
    }
    return p;
}

}  // namespace terkepimport
