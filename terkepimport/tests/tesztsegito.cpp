/*
 * Makes test inputs and reads results back as bytes or as a network. Betoltes turns the loader's
 * indexed network into text lines and a map, so that tests can compare them with plain literals.
 */
#include "terkepimport/tests/tesztsegito.h"

#include <fstream>
#include <memory>
#include <osmium/io/any_input.hpp>
#include <osmium/io/any_output.hpp>
#include <sstream>

#include "platform/cp1250.h"
#include "viruraro_core/thalozat.h"

namespace teszt {

std::filesystem::path Adat(const std::string& nev) {
    return std::filesystem::path(KP_OSM_ADATOK) / nev;
}

void PbfIras(const std::filesystem::path& osm, const std::filesystem::path& pbf) {
    osmium::io::Reader olvaso{osm.string()};
    osmium::io::Writer iro{pbf.string(), olvaso.header(), osmium::io::overwrite::allow};
    while (osmium::memory::Buffer puffer = olvaso.read()) iro(std::move(puffer));
    // Closing here writes out the rest and lets an error throw; the destructor would swallow it.
    iro.close();
    olvaso.close();
}

std::string Tartalom(const std::filesystem::path& fajl) {
    std::ifstream be(fajl, std::ios::binary);
    std::ostringstream s;
    s << be.rdbuf();
    return s.str();
}

void Iras(const std::filesystem::path& fajl, const std::string& tartalom) {
    // The temporary stream closes at the end of the statement, so the file is complete on return.
    std::ofstream(fajl, std::ios::binary) << tartalom;
}

std::map<std::string, std::string> MappaTartalom(const std::filesystem::path& mappa) {
    std::map<std::string, std::string> fajlok;
    for (const auto& f : std::filesystem::directory_iterator(mappa)) {
        // A subfolder gets a fixed mark and is not entered.
        fajlok[f.path().filename().string()] = f.is_regular_file() ? Tartalom(f.path()) : "<mappa>";
    }
    return fajlok;
}

TBetoltott Betoltes(const std::filesystem::path& mappa) {
    auto h = std::make_unique<viruraro::THalozat>();
    TBetoltott b;
    if (auto hiba = h->HalozatBetoltes(1000, 800, mappa)) b.hiba = *hiba;
    for (int i = 1; i <= h->PontSzam(); ++i) {
        b.pontok[std::string(h->PontAzon(i))] = {h->PontX(i), h->PontY(i)};
        // The edges of point i run from ElsoEl(i) up to, but not including, ElsoEl(i + 1); points
        // count from 1.
        for (int j = h->ElsoEl(i); j < h->ElsoEl(i + 1); ++j) {
            b.elek.push_back(std::string(h->PontAzon(i)) + " -> " + std::string(h->PontAzon(h->VegPont(j))) +
                             " " + platform::cp1250ToUtf8Lossy(h->UtNev(j)));
        }
    }
    return b;
}

}  // namespace teszt
