// The loaders that take a path, over a file of any content: each reads the file as its
// in-memory reader reads the same bytes, and a save after the load writes what the list holds.
// Input: a byte choosing the loader (".sav", the map files, the bookmarks, the drawing
// settings), then the file; for the map a capacity byte, "pontok.txt" up to a NUL, and "elek.txt".
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "fuzz/ellenorzes.h"
#include "testsupport/ideiglenesmappa.h"
#include "treeshow/app/savfajl.h"
#include "treeshow/app/savolvaso.h"
#include "viruraro_core/thalozat.h"
#include "viruraro_core/tkonyvjelzok.h"
#include "viruraro_core/trajzbeallitasok.h"

namespace {

const teszt::IdeiglenesMappa& Mappa() {
    static const teszt::IdeiglenesMappa mappa;
    return mappa;
}

void Ir(const std::filesystem::path& ut, std::string_view tartalom) {
    std::ofstream ki(ut, std::ios::binary | std::ios::trunc);
    ki.write(tartalom.data(), static_cast<std::streamsize>(tartalom.size()));
}

std::string Olvas(const std::filesystem::path& ut) {
    std::ifstream be(ut, std::ios::binary);
    std::ostringstream tartalom;
    tartalom << be.rdbuf();
    return tartalom.str();
}

void Sav(std::string_view fajl) {
    const auto ut = Mappa() / "fa.sav";
    Ir(ut, fajl);
    const treeshow::SavBetoltes betoltes = treeshow::savBetolt(ut.string());
    const treeshow::SavOlvaso olvaso = treeshow::SavOlvaso::olvas(fajl);
    FUZZ_ELLENORIZ(betoltes.eredmeny != treeshow::SavBetoltes::Eredmeny::NemOlvashato);
    FUZZ_ELLENORIZ((betoltes.eredmeny == treeshow::SavBetoltes::Eredmeny::HibasSor) ==
                   (olvaso.allapot() == treeshow::SavOlvaso::Allapot::Hibas));
    FUZZ_ELLENORIZ(betoltes.kulcsok == olvaso.kulcsok());
}

void Terkep(fuzz::TBemenet& bemenet) {
    const int maxPont = 1 + bemenet.Bajt() % 8;
    const int maxEl = 1 + bemenet.Bajt() % 16;
    const std::string_view pontok = bemenet.DarabNulig();
    const std::string_view elek = bemenet.Maradek();
    Ir(Mappa() / "pontok.txt", pontok);
    Ir(Mappa() / "elek.txt", elek);
    auto fajlbol = std::make_unique<viruraro::THalozat>(maxPont, maxEl);
    const auto hiba = fajlbol->HalozatBetoltes(800, 600, Mappa().ut());
    // A file over the bound of its capacity is refused whole.
    const bool tulNagy = pontok.size() > static_cast<std::size_t>(maxPont + 1) * 1024 ||
                         elek.size() > static_cast<std::size_t>(maxEl + 1) * 1024;
    if (tulNagy) {
        FUZZ_ELLENORIZ(hiba.has_value() && fajlbol->PontSzam() == 0 && fajlbol->ElSzam() == 0);
        return;
    }
    auto szovegbol = std::make_unique<viruraro::THalozat>(maxPont, maxEl);
    const auto szovegHiba = szovegbol->HalozatBetoltesSzovegbol(800, 600, pontok, elek);
    FUZZ_ELLENORIZ(hiba.has_value() == szovegHiba.has_value());
    FUZZ_ELLENORIZ(fajlbol->PontSzam() == szovegbol->PontSzam() && fajlbol->ElSzam() == szovegbol->ElSzam());
    for (int j = 1; j <= fajlbol->ElSzam(); ++j) FUZZ_ELLENORIZ(fajlbol->VegPont(j) == szovegbol->VegPont(j));
}

void Konyvjelzok(std::string_view fajl) {
    const auto ut = Mappa() / viruraro::TKonyvjelzok::FajlNev;
    Ir(ut, fajl);
    viruraro::TKonyvjelzok betoltott;
    betoltott.Betoltes(Mappa().ut());
    viruraro::TKonyvjelzok szovegbol;
    szovegbol.BetoltesSzovegbol(fajl, ut);
    FUZZ_ELLENORIZ(betoltott.Lista() == szovegbol.Lista());
    FUZZ_ELLENORIZ(betoltott.HibasSorok() == szovegbol.HibasSorok());
    // Nobody else wrote meanwhile: the save writes exactly the list, and it reads back the same.
    FUZZ_ELLENORIZ(!betoltott.Mentes());
    FUZZ_ELLENORIZ(Olvas(ut) == betoltott.Szoveg());
    viruraro::TKonyvjelzok ujra;
    ujra.Betoltes(Mappa().ut());
    FUZZ_ELLENORIZ(ujra.Lista() == betoltott.Lista());
    FUZZ_ELLENORIZ(ujra.Szoveg() == betoltott.Szoveg());
}

void RajzBeallitasok(std::string_view fajl, int sorSzam) {
    const auto ut = Mappa() / "CfgDefault";
    Ir(ut, fajl);
    viruraro::TRajzBeallitasok fajlbol(sorSzam);
    fajlbol.AlapBeallitas();
    viruraro::TRajzBeallitasok folyambol = fajlbol;
    const auto hiba = fajlbol.BeallitasBetoltes(ut);
    std::istringstream be{std::string(fajl)};
    const auto folyamHiba = folyambol.BeallitasBetoltes(be, ut.string());
    FUZZ_ELLENORIZ(hiba.has_value() == folyamHiba.has_value());
    FUZZ_ELLENORIZ(fajlbol == folyambol);
    // Saved and read again, the table is the same.
    FUZZ_ELLENORIZ(!fajlbol.BeallitasMentes(ut));
    viruraro::TRajzBeallitasok ujra(sorSzam);
    FUZZ_ELLENORIZ(!ujra.BeallitasBetoltes(ut));
    FUZZ_ELLENORIZ(ujra == fajlbol);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* adat, std::size_t meret) {
    fuzz::TBemenet bemenet(adat, meret);
    switch (bemenet.Bajt() % 4) {
        case 0:
            Sav(bemenet.Maradek());
            break;
        case 1:
            Terkep(bemenet);
            break;
        case 2:
            Konyvjelzok(bemenet.Maradek());
            break;
        default:
            RajzBeallitasok(bemenet.Maradek(), 12);
            RajzBeallitasok(bemenet.Maradek(), 2);
            break;
    }
    return 0;
}
