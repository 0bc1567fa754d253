// A SZABALYOK message as a client takes it, then scored over a whole game of those rules.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "fuzz/ellenorzes.h"
#include "tippkaro/game/leosztastabla.h"
#include "tippkaro/net/szabalyokuzenet.h"

using namespace tippkaro;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* adat, std::size_t meret) {
    const auto uzenet = UzenetBont(std::string_view(reinterpret_cast<const char*>(adat), meret));
    if (!uzenet) return 0;
    const auto szabalyok = SzabalyokBontasa(*uzenet);
    if (!szabalyok) return 0;

    // What the host writes of the rules, the client reads back the same.
    const auto ujra = UzenetBont(SzabalyokUzenet(*szabalyok));
    FUZZ_ELLENORIZ(ujra && ujra->Kulcsszo == "SZABALYOK");
    FUZZ_ELLENORIZ(SzabalyokBontasa(*ujra) == szabalyok);

    // Every deal's points, and a whole game's total however the deals go, fit in the counters.
    const int leosztasok = LeosztasokSzama(szabalyok->JatekHossz);
    FUZZ_ELLENORIZ(leosztasok > 0);
    std::int64_t legnagyobbOssz = 0;
    for (int leosztas = 1; leosztas <= leosztasok; ++leosztas) {
        const int lapok = LeosztottLapok(szabalyok->JatekHossz, leosztas);
        std::int64_t legnagyobb = 0;
        for (int vallalt = 0; vallalt <= lapok; ++vallalt) {
            for (int teljesitett = 0; teljesitett <= lapok; ++teljesitett) {
                const int pont = szabalyok->LeosztasPont(vallalt, teljesitett);
                legnagyobb = std::max<std::int64_t>(legnagyobb, std::llabs(pont));
            }
        }
        legnagyobbOssz += legnagyobb;
    }
    FUZZ_ELLENORIZ(legnagyobbOssz <= std::numeric_limits<int>::max());
    return 0;
}
