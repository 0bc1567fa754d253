#include <gtest/gtest.h>

#include <algorithm>
#include <random>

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

namespace treeshow::teszt {
namespace {

using P = TParancs;

// Random command sequences as the window allows them (a command only while its control is
// enabled), with late timer ticks and settings at any time. Insertion and deletion are only
// offered between operations, the stop button goes with the timer, and every finished run leaves
// a valid tree of the keys in AdatLista.
TEST(Megszakitas, VeletlenParancsSorozatokAzEngedelyezesSzerint) {
    for (unsigned mag = 1; mag <= 40; ++mag) {
        SCOPED_TRACE("seed " + std::to_string(mag));
        std::mt19937 gen(mag);
        const auto szam = [&gen](int n) { return std::uniform_int_distribution<int>(0, n - 1)(gen); };
        const auto kulcsok = [&](int db) {
            std::vector<std::string> v(static_cast<std::size_t>(db));
            for (std::string& s : v) s = std::to_string(szam(100));
            return v;
        };
        VezerloKornyezet k;
        for (int i = 0; i < 300; ++i) {
            const HamisParancsok& p = k.parancsok;
            switch (szam(11)) {
                case 0:
                case 1:
                case 2:
                    k.vezerlo.LeptetClick();  // the button, a tick, or a tick that came late
                    break;
                case 3:
                    if (p.be(P::Inditas) || p.be(P::Leallitas)) k.vezerlo.FaRajzolas();
                    break;
                case 4:
                    if (p.be(P::GyorsRajz)) k.vezerlo.GyorsRajzClick();
                    break;
                case 5:
                    if (p.be(P::Ujra)) k.vezerlo.UjraClick();
                    break;
                case 6:
                    k.vezerlo.BeallitasokAlkalmaz(k.vezerlo.Szinek(), szam(11));
                    break;
                case 7:
                    if (p.be(P::mnuFeketemagassag)) k.vezerlo.FeketeMagassagClick();
                    break;
                case 8:
                    if (p.be(P::Beszuras) && k.vezerlo.AdatLista().size() < 30)
                        k.vezerlo.Beszuras(
                            kulcsok(1 + szam(30 - static_cast<int>(k.vezerlo.AdatLista().size()))));
                    break;
                case 9:
                    if (p.be(P::Torles) && !k.vezerlo.AdatLista().empty()) {
                        std::vector<std::string> v = k.vezerlo.AdatLista();
                        std::shuffle(v.begin(), v.end(), gen);
                        v.resize(1 + static_cast<std::size_t>(szam(static_cast<int>(v.size()))));
                        k.vezerlo.Torles(v);
                    }
                    break;
                default:
                    if (szam(3) == 0) {
                        k.vezerlo.Leallit();
                        k.vezerlo.UjDokumentum(kulcsok(szam(31)));
                    } else if (p.be(P::Modositas)) {
                        k.vezerlo.Modositas(kulcsok(1 + szam(30)));
                    }
                    break;
            }
            EXPECT_EQ(p.be(P::Leallitas), k.idozito.fut);
            if (p.be(P::Beszuras)) {
                EXPECT_EQ(k.vezerlo.FoSor(), 0);
            }
            if (k.vezerlo.VanFa() && k.vezerlo.FoSor() == 0) Invariansok(k.Fa(), k.vezerlo.AdatLista());
            if (HasFailure()) return;
        }
    }
}

}  // namespace
}  // namespace treeshow::teszt
