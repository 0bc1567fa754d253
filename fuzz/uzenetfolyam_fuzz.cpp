// A connection's byte stream cut into messages, in random read sizes and with messages taken at
// random moments. Input: the limit byte (0: the real limit), the seed of the reads, the stream.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/ellenorzes.h"
#include "tippkaro/net/tuzenet.h"
#include "tippkaro/net/tuzenetvago.h"

using namespace tippkaro;

namespace {

void Bont(const std::string& uzenet) {
    const auto bontott = UzenetBont(uzenet);
    if (!bontott) return;
    FUZZ_ELLENORIZ(bontott->Mezok.size() <= static_cast<std::size_t>(MaxMezoSzam));
    // A cut message rebuilt gives the same bytes.
    FUZZ_ELLENORIZ(UzenetEpit(*bontott) == uzenet);
    for (int i = 0; i <= MaxMezoSzam + 1; ++i) {
        if (const auto szam = bontott->Szam(i)) FUZZ_ELLENORIZ(*szam >= -999999999 && *szam <= 999999999);
        if (const auto szek = bontott->Szek(i)) FUZZ_ELLENORIZ(*szek >= 1 && *szek <= 5);
        bontott->Szoveg(i);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* adat, std::size_t meret) {
    fuzz::TBemenet bemenet(adat, meret);
    const std::uint8_t k = bemenet.Bajt();
    const std::size_t korlat = k == 0 ? TUzenetVago::AlapKorlat : k;
    fuzz::TLepteto lepteto(bemenet.Bajt());
    const std::string_view folyam = bemenet.Maradek();

    TUzenetVago vago(korlat);
    std::vector<std::string> kapott;
    std::size_t olvasva = 0;
    bool elutasitva = false;
    const auto Kivesz = [&] {
        while (auto uzenet = vago.Kovetkezo()) {
            FUZZ_ELLENORIZ(!uzenet->empty() && uzenet->back() == UzenetVege);
            FUZZ_ELLENORIZ(uzenet->find(UzenetVege) == uzenet->size() - 1);
            Bont(*uzenet);
            kapott.push_back(std::move(*uzenet));
        }
        // The cutter never holds more than its limit of an unfinished message.
        FUZZ_ELLENORIZ(vago.Meret() <= korlat);
    };
    while (olvasva < folyam.size()) {
        const std::size_t n = std::min<std::size_t>(folyam.size() - olvasva, 1 + lepteto.Kovetkezo(40));
        const bool rendben = vago.Hozzaad(folyam.substr(olvasva, n));
        olvasva += n;
        FUZZ_ELLENORIZ(rendben != vago.Tulcsordult());
        if (!rendben) {
            elutasitva = true;
            break;
        }
        if (lepteto.Kovetkezo(3) == 0) Kivesz();
    }
    Kivesz();

    // The messages taken are exactly the whole messages of the stream read, up to the first one
    // (whole or unfinished) longer than the limit; the stream is refused exactly when there is one.
    const std::string_view beolvasott = folyam.substr(0, olvasva);
    std::size_t eleje = 0;
    bool tulHosszu = false;
    for (;;) {
        const std::size_t vege = beolvasott.find(UzenetVege, eleje);
        const std::size_t hossz = (vege == std::string_view::npos ? beolvasott.size() : vege) - eleje;
        if (hossz > korlat) {
            tulHosszu = true;
            break;
        }
        if (vege == std::string_view::npos) break;
        eleje = vege + 1;
    }
    std::string osszefuzve;
    for (const auto& u : kapott) osszefuzve += u;
    FUZZ_ELLENORIZ(osszefuzve == beolvasott.substr(0, eleje));
    FUZZ_ELLENORIZ(elutasitva == tulHosszu);
    if (!elutasitva) FUZZ_ELLENORIZ(vago.Meret() == beolvasott.size() - eleje);
    return 0;
}
