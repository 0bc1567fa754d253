/*
 * Feeds a refusal log through a hand-fired timer and a callback that collects its lines, showing
 * in one continuous sequence that the first refusal is written at once, later ones are only
 * counted until the timer fires, and a minute without refusals brings the immediate lines back.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tippkaro/host/tests/kezzelidozito.h"
#include "tippkaro/ui/telutasitasnaplo.h"

namespace tippkaro {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(ElutasitasNaploTest, ElsoSorEgeszAzIsmetlesekPercenkentOsszegezve) {
    teszt::KezzelIdozito idozito;
    std::vector<std::string> sorok;
    TElutasitasNaplo naplo(idozito, [&](const std::string& sor) { sorok.push_back(sor); });

    naplo.Elutasitas("nincs szabad hely", "Kapcsolódás elutasítva: nincs szabad hely");
    EXPECT_THAT(sorok, ElementsAre("Kapcsolódás elutasítva: nincs szabad hely"));
    EXPECT_EQ(idozito.ido, 60000);
    for (int i = 0; i < 25000; ++i)
        naplo.Elutasitas("nincs szabad hely", "Kapcsolódás elutasítva: nincs szabad hely");
    // Another reason inside the same minute is counted too. The summary drops the names and puts
    // this single refusal ahead of the 25000 that came before it.
    naplo.Elutasitas("hibás jelszó", "Belépés elutasítva: Anna (hibás jelszó)");
    EXPECT_EQ(sorok.size(), 1u);

    sorok.clear();
    idozito.Tuzel();
    EXPECT_THAT(
        sorok,
        ElementsAre("Az elmúlt percben további elutasítások: 1 × hibás jelszó, 25000 × nincs szabad hely"));
    // A quiet minute ends the summing up: the next refusal has its own line again.
    ASSERT_TRUE(idozito.Fut());
    sorok.clear();
    idozito.Tuzel();
    EXPECT_THAT(sorok, IsEmpty());
    EXPECT_FALSE(idozito.Fut());
    naplo.Elutasitas("hibás jelszó", "Belépés elutasítva: Béla (hibás jelszó)");
    EXPECT_THAT(sorok, ElementsAre("Belépés elutasítva: Béla (hibás jelszó)"));
}

}  // namespace
}  // namespace tippkaro
