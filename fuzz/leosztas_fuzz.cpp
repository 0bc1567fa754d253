// Field 1 of LEOSZTAS as a client cuts it. Input: the seats taking part (low five bits), the
// cards per hand (byte % 12 - 1), then the field's bytes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/ellenorzes.h"
#include "tippkaro/game/tjatekosok.h"
#include "tippkaro/net/leosztasmezo.h"

using namespace tippkaro;

namespace {

// The host's writer and the client's reader agree: every receiver gets back its own hand (or,
// with open one-card deals, everybody else's) and "??" for the cards it may not see.
void IroEsOlvasoEgyezik(const TLeosztottKezek& kezek, const TUlesrend& ulesrend, int lapok) {
    TJatekosok szekek;
    for (int szek = 1; szek <= 5; ++szek) {
        if (!ulesrend[szek - 1]) continue;
        szekek[szek].Tipus = SzekTipus::Halozati;
        for (const auto& kod : kezek[szek - 1]) {
            if (kod == "??") return;
            szekek[szek].Lapok.Hozzaad(kod);
        }
    }
    for (const bool nyilt : {false, true}) {
        for (int cimzett = 1; cimzett <= 5; ++cimzett) {
            if (!ulesrend[cimzett - 1]) continue;
            const auto kapott =
                LeosztasKezekBontasa(LeosztasKezek(szekek, cimzett, lapok, nyilt), ulesrend, lapok);
            FUZZ_ELLENORIZ(kapott.has_value());
            const bool nyiltKor = nyilt && lapok == 1;
            for (int szek = 1; szek <= 5; ++szek) {
                const auto& kez = (*kapott)[szek - 1];
                if ((szek == cimzett) != nyiltKor) {
                    FUZZ_ELLENORIZ(kez == kezek[szek - 1]);
                } else {
                    for (const auto& kod : kez) FUZZ_ELLENORIZ(kod == "??");
                }
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* adat, std::size_t meret) {
    fuzz::TBemenet bemenet(adat, meret);
    const std::uint8_t szekBitek = bemenet.Bajt();
    TUlesrend ulesrend{};
    for (int i = 0; i < 5; ++i) ulesrend[i] = (szekBitek >> i) & 1;
    const int lapok = bemenet.Bajt() % 12 - 1;
    const std::string_view mezo = bemenet.Maradek();

    const auto kezek = LeosztasKezekBontasa(mezo, ulesrend, lapok);
    if (!kezek) return 0;
    // Every seat taking part has a hand of exactly that many codes; joined they are the field.
    std::string osszefuzve;
    for (int szek = 1; szek <= 5; ++szek) {
        const auto& kez = (*kezek)[szek - 1];
        FUZZ_ELLENORIZ(kez.size() == (ulesrend[szek - 1] ? static_cast<std::size_t>(lapok) : 0u));
        for (const auto& kod : kez) {
            FUZZ_ELLENORIZ(LapKodErvenyes(kod, true));
            osszefuzve += kod;
        }
    }
    FUZZ_ELLENORIZ(osszefuzve == mezo);
    IroEsOlvasoEgyezik(*kezek, ulesrend, lapok);
    return 0;
}
