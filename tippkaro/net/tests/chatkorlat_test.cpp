/*
 * Checks the per-seat chat limiter and the rule that puts a chat line under its sender's name.
 * Time is passed in as hand-made time points, so nothing waits. The limiter calls share one
 * object, so each expected answer depends on the calls before it.
 */
#include <gtest/gtest.h>

#include "tippkaro/net/tchatkorlat.h"
#include "tippkaro/net/tuzenet.h"

namespace tippkaro {
namespace {

using D = TChatKorlat::TDontes;
using namespace std::chrono_literals;

TEST(ChatKorlatTest, KeretUtanPercenkentPotol) {
    TChatKorlat korlat;
    const auto t0 = TChatKorlat::Ora::time_point{} + 100s;
    for (int i = 0; i < TChatKorlat::Keret; ++i) EXPECT_EQ(korlat.Sor(2, t0), D::Enged) << i;
    EXPECT_EQ(korlat.Sor(2, t0), D::ElsoEldobott);
    EXPECT_EQ(korlat.Sor(2, t0 + 999ms), D::Eldobott);
    // Another seat has its own allowance.
    EXPECT_EQ(korlat.Sor(3, t0), D::Enged);
    EXPECT_EQ(korlat.Sor(2, t0 + 1s), D::Enged);
    // The line allowed at 1 s ended the earlier run of drops, so this drop counts as a first one
    // again.
    EXPECT_EQ(korlat.Sor(2, t0 + 1500ms), D::ElsoEldobott);
    // Credit returns at one line per second and a drop costs nothing: empty at 1 s, 0.5 at 1.5 s,
    // 2 at 3 s, so two lines pass and the third is dropped.
    EXPECT_EQ(korlat.Sor(2, t0 + 3s), D::Enged);
    EXPECT_EQ(korlat.Sor(2, t0 + 3s), D::Enged);
    EXPECT_EQ(korlat.Sor(2, t0 + 3s), D::ElsoEldobott);
    // A long silence fills the allowance up to the burst, no further.
    const auto t1 = t0 + 1h;
    for (int i = 0; i < TChatKorlat::Keret; ++i) EXPECT_EQ(korlat.Sor(2, t1), D::Enged) << i;
    EXPECT_EQ(korlat.Sor(2, t1), D::ElsoEldobott);
    korlat.Uj(2);
    EXPECT_EQ(korlat.Sor(2, t1), D::Enged);
}

TEST(ChatKorlatTest, SorANevAlattLevagva) {
    struct Eset {
        std::string nyers, varhato;
    };
    const std::string hosszu(ChatSorMaxHossz + 10, 'y');
    // The raw text is in wire bytes, the result is not. A correct name prefix is not doubled, and
    // the length limit counts only the text after it.
    for (const Eset& e : {
             Eset{SzovegMezo("Éva: szia"), "Éva: szia"},
             Eset{"szia", "Éva: szia"},
             Eset{SzovegMezo(" * Béla kilépett"), "Éva:  * Béla kilépett"},
             Eset{SzovegMezo("Éva: ") + hosszu, "Éva: " + hosszu.substr(0, ChatSorMaxHossz)},
             Eset{hosszu, "Éva: " + hosszu.substr(0, ChatSorMaxHossz)},
             Eset{"", "Éva: "},
         }) {
        EXPECT_EQ(KorlatozottChatSor(e.nyers, "Éva"), e.varhato) << e.nyers.substr(0, 30);
    }
}

}  // namespace
}  // namespace tippkaro
