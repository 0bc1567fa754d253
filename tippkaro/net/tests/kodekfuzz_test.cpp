/*
 * Feeds the splitter and the parsers with random and endless input. Bytes go through TUzenetVago
 * in reads of 0 to 64, and whatever comes out is parsed, rebuilt and compared, then passed to the
 * field getters and the dealt-hands parser. The second test measures how much unterminated data
 * the default limit lets in.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "tippkaro/net/leosztasmezo.h"
#include "tippkaro/net/tuzenet.h"
#include "tippkaro/net/tuzenetvago.h"

namespace tippkaro {
namespace {

// Random bytes, rich in separators and terminators, in random read sizes: nothing crashes, the
// buffer stays bounded, every message that parses rebuilds to the same bytes.
TEST(KodekFuzzTest, VeletlenBajtokAVagonakEsABontonak) {
    // The fixed seed makes a failing run repeatable.
    std::mt19937 motor(4242);
    using namespace std::string_literals;
    // The s suffix keeps the zero byte and what follows it. Separator and terminator appear twice
    // each, 4 of 24 characters, so about one byte in six is a framing byte.
    const std::string abc = "\x03\x1e\x03\x1e"s + "ABCKLPSVZ_0123-?\xf5\xfb\x00\xff"s;
    constexpr std::size_t korlat = 256;
    for (int kor = 0; kor < 200; ++kor) {
        TUzenetVago vago(korlat);
        std::size_t maxOlvasas = 0;
        for (int olvasas = 0; olvasas < 200 && !vago.Tulcsordult(); ++olvasas) {
            std::string bajtok(std::uniform_int_distribution<std::size_t>(0, 64)(motor), '\0');
            // About one read in fifty is all 'A', which has no terminator and so pushes the buffer
            // towards its limit.
            const bool hosszuSor = motor() % 50 == 0;
            for (char& b : bajtok) {
                b = hosszuSor ? 'A' : abc[motor() % abc.size()];
            }
            maxOlvasas = std::max(maxOlvasas, bajtok.size());
            vago.Hozzaad(bajtok);
            while (auto uzenet = vago.Kovetkezo()) {
                ASSERT_EQ(uzenet->back(), UzenetVege);
                const auto bontott = UzenetBont(*uzenet);
                if (!bontott) continue;
                ASSERT_LE(bontott->Mezok.size(), 10u);
                std::string ujra = bontott->Kulcsszo;
                for (const auto& mezo : bontott->Mezok) ujra += MezoElvalaszto + mezo;
                ASSERT_EQ(ujra + UzenetVege, *uzenet);
                // 0 and 11 lie outside the ten possible fields; the getters have to cope with them
                // too. The results don't matter here.
                for (int i = 0; i <= 11; ++i) {
                    bontott->Szam(i);
                    bontott->Szek(i);
                    bontott->Szoveg(i);
                }
                LeosztasKezekBontasa(bontott->Mezo(1), TUlesrend{true, true, true, false, false}, 2);
            }
            ASSERT_LE(vago.Meret(), korlat);
        }
    }
}

TEST(KodekFuzzTest, VegNelkuliFolyamKorlatnalMegall) {
    TUzenetVago vago;
    const std::string darab(4096, 'X');
    int olvasasok = 0;
    while (vago.Hozzaad(darab)) {
        ++olvasasok;
        ASSERT_LT(olvasasok, 1000);
    }
    // 16 reads of 4096 bytes make 65536 and are accepted; the seventeenth overflows, and the
    // buffer is emptied.
    EXPECT_EQ(olvasasok, 16);
    EXPECT_EQ(vago.Meret(), 0u);
    EXPECT_FALSE(vago.Kovetkezo());
}

}  // namespace
}  // namespace tippkaro
