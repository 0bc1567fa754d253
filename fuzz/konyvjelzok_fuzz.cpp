// A bookmark file of any content: what reads is well formed, nothing is lost, and the written
// file reads back to the same bookmarks and kept lines.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/ellenorzes.h"
#include "viruraro_core/tkonyvjelzok.h"

using viruraro::TKonyvjelzok;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* adat, std::size_t meret) {
    const std::string_view szoveg(reinterpret_cast<const char*>(adat), meret);
    TKonyvjelzok k;
    const auto uzenet = k.BetoltesSzovegbol(szoveg, "konyvjelzok.txt");
    FUZZ_ELLENORIZ(uzenet.has_value() == !k.HibasSorok().empty());
    for (const auto& j : k.Lista()) {
        FUZZ_ELLENORIZ(!j.nev.empty() && TKonyvjelzok::NevTisztitas(j.nev) == j.nev);
        FUZZ_ELLENORIZ(j.nev.find('\t') == std::string::npos);
        FUZZ_ELLENORIZ(std::isfinite(j.terulet.bal) && std::isfinite(j.terulet.fent));
        FUZZ_ELLENORIZ(j.terulet.bal < j.terulet.jobb && j.terulet.lent < j.terulet.fent);
        FUZZ_ELLENORIZ(TKonyvjelzok::SorOlvasas(TKonyvjelzok::SorIras(j)) == j);
    }
    // Every line that is not empty is either a bookmark or kept as it was.
    std::size_t sorok = 0;
    std::string_view maradek = szoveg;
    if (maradek.starts_with("\xEF\xBB\xBF")) maradek.remove_prefix(3);
    while (!maradek.empty()) {
        const auto vege = maradek.find('\n');
        std::string_view sor = maradek.substr(0, vege);
        maradek.remove_prefix(vege == std::string_view::npos ? maradek.size() : vege + 1);
        if (!sor.empty() && sor.back() == '\r') sor.remove_suffix(1);
        if (!sor.empty()) ++sorok;
    }
    FUZZ_ELLENORIZ(k.Lista().size() + k.HibasSorok().size() == sorok);
    TKonyvjelzok ujra;
    ujra.BetoltesSzovegbol(k.Szoveg(), "konyvjelzok.txt");
    FUZZ_ELLENORIZ(ujra.Lista() == k.Lista());
    FUZZ_ELLENORIZ(ujra.HibasSorok() == k.HibasSorok());
    return 0;
}
