// A drawing settings file of any length, as the 12-row and the 2-row program read it.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <sstream>
#include <string>

#include "fuzz/ellenorzes.h"
#include "viruraro_core/trajzbeallitasok.h"

using viruraro::TRajzBeallitasok;
using viruraro::TRajzRekord;

namespace {

void Betolt(std::string_view fajl, int sorSzam) {
    TRajzBeallitasok tabla(sorSzam);
    tabla.AlapBeallitas();
    const TRajzBeallitasok elotte = tabla;
    std::istringstream be{std::string(fajl)};
    const auto hiba = tabla.BeallitasBetoltes(be, "CfgDefault");

    const std::size_t egesz = fajl.size() / TRajzRekord::Meret;
    FUZZ_ELLENORIZ(hiba.has_value() == (egesz < static_cast<std::size_t>(sorSzam)));
    // The whole records the file holds fill their rows; the other rows keep what they had.
    for (int sor = 1; sor <= sorSzam; ++sor) {
        const std::size_t kezdet = static_cast<std::size_t>(sor - 1) * TRajzRekord::Meret;
        if (static_cast<std::size_t>(sor) <= egesz) {
            FUZZ_ELLENORIZ(
                std::memcmp(tabla.Sor(sor).bajtok.data(), fajl.data() + kezdet, TRajzRekord::Meret) == 0);
        } else {
            FUZZ_ELLENORIZ(tabla.Sor(sor) == elotte.Sor(sor));
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* adat, std::size_t meret) {
    const std::string_view fajl(reinterpret_cast<const char*>(adat), meret);
    Betolt(fajl, 12);
    Betolt(fajl, 2);
    return 0;
}
