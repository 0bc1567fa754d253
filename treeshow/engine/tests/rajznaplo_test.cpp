#include <gtest/gtest.h>

#include <map>
#include <random>
#include <tuple>

#include "treeshow/engine/rajznaplo.h"
#include "treeshow/engine/tests/hamisak.h"
#include "treeshow/engine/tpffavezerlo.h"

namespace treeshow::teszt {
namespace {

// The circles filled in a node colour, by their square.
class KorSzamlalo : public SzamoloVaszon {
public:
    void ecsetSzin(TSzin szin) override { ecset = szin; }
    void ellipszis(int x1, int y1, int, int) override {
        if (ecset == szinek::Piros || ecset == szinek::Fekete) ++korok[{x1, y1}];
    }
    TSzin ecset;
    std::map<std::pair<int, int>, int> korok;
};

struct NaploKornyezet {
    FelvevoVaszon cel;
    TRajzNaplo naplo{cel};
    HamisWatch watch;
    HamisKod kod;
    HamisIdozito idozito;
    HamisParancsok parancsok;
    HamisAllapot allapot;
    TPFFaVezerlo vezerlo{{naplo, watch, kod, idozito, parancsok, allapot}};

    NaploKornyezet() { vezerlo.Kezdes(); }
};

TEST(RajzNaplo, MindentTovabbadAFeluletnek) {
    NaploKornyezet k;
    FelvevoVaszon kozvetlen;
    HamisWatch w;
    HamisKod kod;
    HamisIdozito i;
    HamisParancsok p;
    HamisAllapot a;
    TPFFaVezerlo vezerlo({kozvetlen, w, kod, i, p, a});
    vezerlo.Kezdes();
    for (TPFFaVezerlo* v : {&k.vezerlo, &vezerlo}) {
        v->UjDokumentum({"10", "20", "30", "15", "5"});
        v->GyorsRajzClick();
        v->Torles({"20", "10"});
        v->GyorsRajzClick();
    }
    EXPECT_EQ(k.cel.naplo, kozvetlen.naplo);
}

// After every finished operation the kept primitives hold exactly one circle per node, in its
// place: everything erased or painted over has gone.
TEST(RajzNaplo, MuveletekUtanCsucsonkentEgyKor) {
    for (unsigned mag = 1; mag <= 30; ++mag) {
        SCOPED_TRACE("seed " + std::to_string(mag));
        std::mt19937 gen(mag);
        NaploKornyezet k;
        if (mag % 2 == 0) k.vezerlo.ElrendezesBeallit(TElrendezes::Sorrend);
        if (mag % 3 == 0) k.vezerlo.FeketeMagassagClick();
        std::vector<std::string> kulcsok(std::uniform_int_distribution<std::size_t>(1, 30)(gen));
        for (std::string& s : kulcsok) s = std::to_string(std::uniform_int_distribution<int>(0, 99)(gen));
        k.vezerlo.UjDokumentum(kulcsok);
        for (int kor = 0; kor < 6; ++kor) {
            k.vezerlo.GyorsRajzClick();
            KorSzamlalo szamlalo;
            k.naplo.Lejatszik(szamlalo);
            std::map<std::pair<int, int>, int> vart;
            const TPFFa& fa = *k.vezerlo.FaMutato();
            const auto bejar = [&](const auto& onmaga, const TElem* n) -> void {
                if (n == fa.NilT) return;
                ++vart[{n->PozX, n->PozY}];
                onmaga(onmaga, n->Bal);
                onmaga(onmaga, n->Jobb);
            };
            bejar(bejar, fa.Gyoker);
            ASSERT_EQ(szamlalo.korok, vart) << "round " << kor;
            // The kept primitives grow with the tree, not with the length of the run (erasures
            // wait for the next sweep, 32 at a time).
            EXPECT_LE(k.naplo.Darab(), 12 * vart.size() + 128);
            std::vector<std::string> torlendo = k.vezerlo.AdatLista();
            std::shuffle(torlendo.begin(), torlendo.end(), gen);
            torlendo.resize((torlendo.size() + 1) / 2);
            k.vezerlo.Torles(torlendo);
        }
    }
}

TEST(RajzNaplo, TeljesKitoltesUtanCsakAzMarad) {
    FelvevoVaszon cel;
    TRajzNaplo naplo(cel);
    naplo.ecsetSzin(szinek::Piros);
    naplo.ellipszis(10, 10, 40, 40);
    naplo.vonal(0, 0, 900, 900);
    EXPECT_EQ(naplo.Darab(), 2u);
    EXPECT_EQ(naplo.Kiterjedes(), (TTeglalap{0, 0, 901, 901}));
    naplo.ecsetSzin(szinek::Szurke);
    naplo.kitolt(0, 0, 721, 648);
    EXPECT_EQ(naplo.Darab(), 2u);  // the line reaches beyond the surface and stays
    naplo.tollSzin(szinek::Szurke);
    naplo.vonal(0, 0, 900, 900);
    EXPECT_EQ(naplo.Darab(), 1u);  // erased: background on background
    ASSERT_TRUE(naplo.Hatter());
    EXPECT_EQ(*naplo.Hatter(), szinek::Szurke);
}

}  // namespace
}  // namespace treeshow::teszt
