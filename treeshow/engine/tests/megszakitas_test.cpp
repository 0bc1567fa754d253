#include <gtest/gtest.h>

#include "treeshow/engine/tests/ellenorzo.h"
#include "treeshow/engine/tests/vezerlokornyezet.h"

namespace treeshow::teszt {
namespace {

const std::vector<std::string> Kulcsok{"10", "20", "30", "40", "50", "25", "5", "1"};
const std::vector<std::string> Torlendo{"20", "40", "10", "1"};

// The document's insertions, then the deletions queued at the end of that run; false when done.
bool Lep(VezerloKornyezet& k, bool& torlesSorban) {
    if (k.vezerlo.BeszTorlLista().empty()) {
        if (torlesSorban) return false;
        k.vezerlo.LeptetClick();
        k.vezerlo.Torles(Torlendo);
        torlesSorban = true;
        return true;
    }
    k.vezerlo.LeptetClick();
    return true;
}

std::string TeljesFutas(VezerloKornyezet& k, bool& torlesSorban) {
    while (Lep(k, torlesSorban)) {
    }
    k.vezerlo.LeptetClick();
    return Alak(k.Fa(), k.Fa().Gyoker);
}

// A settings change, a new document or a replay may come at any step, also while the newest node
// still has null child links or a rotation is half done.
TEST(Megszakitas, BarmelyLepesnelBeallitasUjDokumentumVagyUjrarajzolas) {
    VezerloKornyezet minta;
    minta.vezerlo.UjDokumentum(Kulcsok);
    bool torles = false;
    int lepesek = 0;
    while (Lep(minta, torles)) ++lepesek;
    minta.vezerlo.LeptetClick();
    const std::string vegso = Alak(minta.Fa(), minta.Fa().Gyoker);
    VezerloKornyezet csakBeszuras;
    csakBeszuras.vezerlo.UjDokumentum(Kulcsok);
    csakBeszuras.vezerlo.GyorsRajzClick();
    const std::string beszurtAlak = Alak(csakBeszuras.Fa(), csakBeszuras.Fa().Gyoker);

    for (int i = 0; i <= lepesek; ++i) {
        for (int eset = 0; eset < 3; ++eset) {
            SCOPED_TRACE("step " + std::to_string(i) + " case " + std::to_string(eset));
            VezerloKornyezet k;
            k.vezerlo.FeketeMagassagClick();
            k.vezerlo.UjDokumentum(Kulcsok);
            bool torlesSorban = false;
            for (int j = 0; j < i; ++j) Lep(k, torlesSorban);
            if (eset == 0) {
                k.vezerlo.BeallitasokAlkalmaz(
                    {szinek::Feher, szinek::Kek, szinek::Fekete, szinek::Feher, szinek::Piros}, 3);
                EXPECT_EQ(TeljesFutas(k, torlesSorban), vegso);
            } else if (eset == 1) {
                k.vezerlo.UjDokumentum({"7", "3"});
                k.vezerlo.GyorsRajzClick();
                Invariansok(k.Fa(), {"7", "3"});
            } else {
                k.vezerlo.UjraClick();
                k.vezerlo.GyorsRajzClick();
                EXPECT_EQ(Alak(k.Fa(), k.Fa().Gyoker), beszurtAlak);
            }
            Invariansok(k.Fa(), k.vezerlo.AdatLista());
            if (HasFailure()) return;
        }
    }
}

}  // namespace
}  // namespace treeshow::teszt
