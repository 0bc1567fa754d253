// The ".sav" reader: whole, and fed in random pieces as a slow file would give them.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

#include "fuzz/ellenorzes.h"
#include "treeshow/app/kulcsszoveg.h"
#include "treeshow/app/savolvaso.h"

using treeshow::SavOlvaso;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* adat, std::size_t meret) {
    // The whole input is the file; the split points follow from its bytes.
    const std::string_view tartalom(reinterpret_cast<const char*>(adat), meret);
    fuzz::TLepteto lepteto(static_cast<std::uint32_t>(std::hash<std::string_view>{}(tartalom)));

    const SavOlvaso egeszben = SavOlvaso::olvas(tartalom);
    FUZZ_ELLENORIZ(egeszben.allapot() != SavOlvaso::Allapot::Olvas);
    const auto& kulcsok = egeszben.kulcsok();
    FUZZ_ELLENORIZ(static_cast<int>(kulcsok.size()) <= treeshow::kMaxKulcsSzam);
    if (egeszben.allapot() == SavOlvaso::Allapot::Hibas) FUZZ_ELLENORIZ(kulcsok.empty());
    for (const auto& kulcs : kulcsok) FUZZ_ELLENORIZ(treeshow::ervenyesKulcsSzoveg(kulcs));

    SavOlvaso darabokban;
    std::string_view maradek = tartalom;
    while (!maradek.empty() && darabokban.allapot() == SavOlvaso::Allapot::Olvas) {
        const std::size_t n = std::min<std::size_t>(maradek.size(), 1 + lepteto.Kovetkezo(8));
        darabokban.adag(maradek.substr(0, n));
        maradek.remove_prefix(n);
    }
    darabokban.vege();
    FUZZ_ELLENORIZ(darabokban.allapot() == egeszben.allapot());
    FUZZ_ELLENORIZ(darabokban.kulcsok() == kulcsok);

    // What was read, saved again, reads back the same.
    if (egeszben.allapot() == SavOlvaso::Allapot::Kesz) {
        const SavOlvaso ujra = SavOlvaso::olvas(treeshow::savTartalom(kulcsok));
        FUZZ_ELLENORIZ(ujra.allapot() == SavOlvaso::Allapot::Kesz);
        FUZZ_ELLENORIZ(ujra.kulcsok() == kulcsok);
    }
    return 0;
}
