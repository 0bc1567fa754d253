#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <sstream>

#include "treeshow/engine/tests/vezerlokornyezet.h"

namespace treeshow::teszt {
namespace {

void Csucsok(const TPFFa& fa, const TElem* n, std::vector<const TElem*>& ki) {
    if (n == nullptr || n == fa.NilT) return;
    Csucsok(fa, n->Bal, ki);
    ki.push_back(n);
    Csucsok(fa, n->Jobb, ki);
}

// No two circles overlap, and every node stays below the captions (y = 94), above the watch panel
// (y = 544) and left of the pseudo-code panel (x = 704).
void AtfedesNelkul(const TPFFa& fa) {
    std::vector<const TElem*> csucsok;
    Csucsok(fa, fa.Gyoker, csucsok);
    for (std::size_t i = 0; i < csucsok.size(); ++i) {
        const TElem* a = csucsok[i];
        EXPECT_GE(a->PozX, 0) << int{a->Kulcs};
        EXPECT_LE(a->PozX + TElem::Meret, 704) << int{a->Kulcs};
        EXPECT_GT(a->PozY, 94) << int{a->Kulcs};
        EXPECT_LE(a->PozY + TElem::Meret, 544) << int{a->Kulcs};
        for (std::size_t j = i + 1; j < csucsok.size(); ++j) {
            const TElem* b = csucsok[j];
            const int dx = a->PozX - b->PozX;
            const int dy = a->PozY - b->PozY;
            EXPECT_GE(dx * dx + dy * dy, TElem::Meret * TElem::Meret)
                << int{a->Kulcs} << " and " << int{b->Kulcs} << " overlap";
        }
    }
}

// Steps the queue to its end and ends the run; checks the layout after every finished operation.
void VegigEllenorizve(VezerloKornyezet& k) {
    while (!k.vezerlo.BeszTorlLista().empty()) {
        k.Muvelet();
        AtfedesNelkul(k.Fa());
    }
    k.vezerlo.LeptetClick();
}

std::vector<std::string> Szovegek(const std::vector<int>& kulcsok) {
    std::vector<std::string> ki;
    for (int kulcs : kulcsok) ki.push_back(std::to_string(kulcs));
    return ki;
}

TEST(SorrendElrendezes, SemmiNemFedAtSemmitEsMindenATeruletenBelul) {
    std::vector<int> sorban(30);
    std::iota(sorban.begin(), sorban.end(), 0);
    std::vector<int> forditva(sorban.rbegin(), sorban.rend());
    std::vector<std::vector<int>> sorozatok{sorban, forditva};
    std::mt19937 gen(7);
    for (int i = 0; i < 60; ++i) {
        // Duplicates included: the dialogs do not refuse them.
        std::vector<int> kulcsok(std::uniform_int_distribution<int>(1, 30)(gen));
        for (int& kulcs : kulcsok) kulcs = std::uniform_int_distribution<int>(0, i % 2 ? 99 : 20)(gen);
        sorozatok.push_back(kulcsok);
    }

    for (const auto& kulcsok : sorozatok) {
        SCOPED_TRACE(::testing::PrintToString(kulcsok));
        VezerloKornyezet k;
        k.vezerlo.ElrendezesBeallit(TElrendezes::Sorrend);
        k.vezerlo.UjDokumentum(Szovegek(kulcsok));
        VegigEllenorizve(k);

        // Delete every other key, then fill the tree up to 30 keys again.
        std::vector<int> torlendo;
        for (std::size_t i = 0; i < kulcsok.size(); i += 2) torlendo.push_back(kulcsok[i]);
        k.vezerlo.Torles(Szovegek(torlendo));
        VegigEllenorizve(k);
        std::vector<int> ujak(30 - (kulcsok.size() - torlendo.size()));
        for (int& kulcs : ujak) kulcs = std::uniform_int_distribution<int>(0, 99)(gen);
        k.vezerlo.Beszuras(Szovegek(ujak));
        VegigEllenorizve(k);
    }
}

// What a step shows apart from the picture: listing and row, watch rows, status panels.
std::vector<std::string> Nyomvonal(TElrendezes elrendezes) {
    VezerloKornyezet k;
    k.vezerlo.ElrendezesBeallit(elrendezes);
    std::vector<std::string> nyomvonal;
    const auto lepesek = [&] {
        int biztosito = 0;
        while (k.parancsok.be(TParancs::Leptetes) && ++biztosito < 5000) {
            const std::string hely = k.Lep();
            std::ostringstream sor;
            sor << hely;
            for (int r = 0; r < 5; ++r) sor << " | " << k.watch.ertek(r, 0) << "=" << k.watch.ertek(r, 1);
            for (const auto& [panel, szoveg] : k.allapot.panelek) sor << " | " << panel << ":" << szoveg;
            nyomvonal.push_back(sor.str());
        }
    };
    k.vezerlo.UjDokumentum(
        Szovegek({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}));
    lepesek();
    k.vezerlo.Torles(Szovegek({7, 3, 15, 0, 20}));
    lepesek();
    k.vezerlo.Beszuras(Szovegek({3, 99, 50, 51, 52}));
    lepesek();
    return nyomvonal;
}

TEST(SorrendElrendezes, LepesekListazasokWatchEsAllapotsorUgyanaz) {
    const auto felezo = Nyomvonal(TElrendezes::Felezo);
    ASSERT_GT(felezo.size(), 500u);
    EXPECT_EQ(Nyomvonal(TElrendezes::Sorrend), felezo);
}

// Switching the layout of a built tree moves it at once; switching back restores the classic places.
TEST(SorrendElrendezes, AtkapcsolasAtrendeziAFat) {
    VezerloKornyezet k;
    k.vezerlo.UjDokumentum(Szovegek({10, 20, 30}));
    k.vezerlo.GyorsRajzClick();
    const TElem* gyoker = k.Fa().Gyoker;
    EXPECT_EQ(gyoker->PozX, 345);
    k.vezerlo.ElrendezesBeallit(TElrendezes::Sorrend);
    EXPECT_EQ(k.Fa().Elrendezes, TElrendezes::Sorrend);
    EXPECT_EQ(gyoker->PozY, 100);
    EXPECT_LT(gyoker->Bal->PozX, gyoker->PozX);
    EXPECT_GT(gyoker->Jobb->PozX, gyoker->PozX);
    EXPECT_EQ(gyoker->Bal->PozY, 150);
    k.vezerlo.ElrendezesBeallit(TElrendezes::Felezo);
    EXPECT_EQ(gyoker->PozX, 345);
    EXPECT_EQ(gyoker->Bal->PozX, 173);
    EXPECT_EQ(gyoker->Bal->PozY, 140);
}

}  // namespace
}  // namespace treeshow::teszt
