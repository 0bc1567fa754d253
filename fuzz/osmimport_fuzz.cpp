// The OpenStreetMap import over an .osm or .osm.pbf file's bytes, at a small capacity so that the
// simplification and the too-large paths are reached. Input: one byte choosing the format (even:
// XML, odd: PBF), then the file. A bad file must give a Hungarian message, a good one files that
// the viewers' loader reads within the capacity.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>

#include "fuzz/ellenorzes.h"
#include "terkepimport/terkepimport.h"
#include "viruraro_core/thalozat.h"

namespace {

constexpr terkepimport::TKapacitas Kapacitas{40, 120};

class TCsendesFolyamat final : public terkepimport::TFolyamat {
public:
    void Halad(double resz) override { FUZZ_ELLENORIZ(resz >= 0 && resz <= 1); }
    bool Megszakitva() const override { return false; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* adat, std::size_t meret) {
    if (meret < 1) return 0;
    const auto mappa = std::filesystem::temp_directory_path() / ("osmimport_fuzz_" + std::to_string(::getpid()));
    std::filesystem::remove_all(mappa);
    std::filesystem::create_directories(mappa);
    terkepimport::TImportBeallitas b;
    b.forras = mappa / (adat[0] % 2 ? "be.osm.pbf" : "be.osm");
    b.mappa = mappa / "terkep";
    b.kapacitas = Kapacitas;
    std::ofstream(b.forras, std::ios::binary).write(reinterpret_cast<const char*>(adat + 1),
                                                     static_cast<std::streamsize>(meret - 1));
    TCsendesFolyamat folyamat;
    try {
        const auto eredmeny = terkepimport::TerkepImport(b, folyamat);
        FUZZ_ELLENORIZ(eredmeny.pontok <= Kapacitas.pontok && eredmeny.elek <= Kapacitas.elek);
        auto h = std::make_unique<viruraro::THalozat>(Kapacitas.pontok, Kapacitas.elek);
        FUZZ_ELLENORIZ(!h->HalozatBetoltes(640, 480, b.mappa));
        FUZZ_ELLENORIZ(h->PontSzam() == eredmeny.pontok && h->ElSzam() == eredmeny.elek);
    } catch (const terkepimport::TImportHiba& hiba) {
        FUZZ_ELLENORIZ(*hiba.what() != '\0');
        FUZZ_ELLENORIZ(!std::filesystem::exists(b.mappa / "pontok.txt"));
    }
    std::filesystem::remove_all(mappa);
    return 0;
}
