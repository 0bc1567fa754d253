#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "terkepimport/terkepimport.h"

namespace teszt {

// Progress that records what it was told and cancels after the given number of reports.
class TFolyamatFigyelo final : public terkepimport::TFolyamat {
public:
    explicit TFolyamatFigyelo(int megszakitasUtan = -1) : megszakitasUtan_(megszakitasUtan) {}
    void Halad(double resz) override { reszek.push_back(resz); }
    bool Megszakitva() const override {
        return megszakitasUtan_ >= 0 && static_cast<int>(reszek.size()) >= megszakitasUtan_;
    }
    std::vector<double> reszek;

private:
    int megszakitasUtan_;
};

std::filesystem::path Adat(const std::string& nev);
// The .osm file written again as .pbf by libosmium.
void PbfIras(const std::filesystem::path& osm, const std::filesystem::path& pbf);
std::string Tartalom(const std::filesystem::path& fajl);
void Iras(const std::filesystem::path& fajl, const std::string& tartalom);
// Every file of the folder with its bytes.
std::map<std::string, std::string> MappaTartalom(const std::filesystem::path& mappa);

// The network as the viewers' loader reads it from the folder: one line per edge, "P00001 -> P00002 Fő utca"
// (the name back in UTF-8), and the points' coordinates by identifier.
struct TBetoltott {
    std::string hiba;
    std::vector<std::string> elek;
    std::map<std::string, std::pair<int, int>> pontok;
};
TBetoltott Betoltes(const std::filesystem::path& mappa);

}  // namespace teszt
