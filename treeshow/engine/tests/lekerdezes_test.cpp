/*
 * Checks the tree's queries, labels, drawing guards and rotations directly on TPFFa, without the
 * controller, and then the listing texts. The fixture builds trees by running the insertion step
 * machines to their end, so each test starts from a finished, balanced tree. The rotation tests
 * then set ForgX or ForgY and step the counter themselves, comparing the lines visited, the key
 * order and the layout.
 */
#include <gtest/gtest.h>

#include "treeshow/engine/listazasok.h"
#include "treeshow/engine/tests/hamisak.h"
#include "treeshow/engine/tpffa.h"

namespace treeshow::teszt {
namespace {

// Runs a whole insertion through the step machines, rotations included.
void Beszur(TPFFa& fa, std::uint8_t kulcs) {
    fa.UjKulcs = kulcs;
    std::uint8_t sor = 0;
    while (sor != 18) fa.BeszurLepes(sor);
    // The fix-up counter doubles as a request: 28 and 31 ask for a left rotation, 29 and 30 for a
    // right one. The caller runs it and sets where to go on, since the fix-up does not continue by
    // itself.
    std::uint8_t javit = 1;
    while (javit != 27) {
        fa.BeszurJavitLepes(javit);
        std::uint8_t forgat = 1;
        if (javit == 28 || javit == 31) {
            while (forgat != 13) fa.BalraForgatLepes(forgat);
            javit = javit == 28 ? 12 : 1;
        } else if (javit == 29 || javit == 30) {
            while (forgat != 13) fa.JobbraForgatLepes(forgat);
            javit = javit == 29 ? 1 : 24;
        }
    }
    // The loop stops on reaching 27 without running it; this last step paints the root black.
    fa.BeszurJavitLepes(javit);
}

struct FaKornyezet : testing::Test {
    SzamoloVaszon kep;
    HamisWatch watch;
    // Declared after the canvas and the table because it is constructed with both.
    TPFFa fa{kep, &watch};

    void Epit(std::initializer_list<int> kulcsok) {
        for (int k : kulcsok) Beszur(fa, static_cast<std::uint8_t>(k));
    }
    // Gives NilT for a missing key, so a test must ask for keys it has inserted before using the
    // fields.
    TElem* K(int kulcs) { return fa.Keres(fa.Gyoker, static_cast<std::uint8_t>(kulcs)); }
};

TEST_F(FaKornyezet, UresFa) {
    EXPECT_EQ(fa.Gyoker, fa.NilT);
    EXPECT_EQ(fa.NilT->PozX, 360);
    EXPECT_EQ(fa.NilT->PozY, 0);
    EXPECT_EQ(fa.Minimum(fa.Gyoker), fa.NilT);
    EXPECT_EQ(fa.Maximum(fa.Gyoker)->Kulcs, 0);
    EXPECT_EQ(fa.Keres(fa.Gyoker, 5), fa.NilT);
    EXPECT_EQ(fa.BalFeketeSzam(fa.Gyoker), 0);
    // X is a real null pointer here, shown as "nil", while the sentinel is a node of its own,
    // shown as "nil[T]".
    EXPECT_EQ(fa.X, nullptr);
    EXPECT_EQ(fa.WatchErtek(nullptr), "nil");
    EXPECT_EQ(fa.WatchErtek(fa.NilT), "nil[T]");
}

TEST_F(FaKornyezet, Lekerdezesek) {
    Epit({20, 10, 30, 25, 35, 5, 15});
    EXPECT_EQ(fa.Minimum(fa.Gyoker)->Kulcs, 5);
    EXPECT_EQ(fa.Maximum(fa.Gyoker)->Kulcs, 35);
    EXPECT_EQ(fa.Keres(fa.Gyoker, 26), fa.NilT);
    EXPECT_EQ(fa.FaKovetkezo(K(35)), fa.NilT);
    // 15 has no right child, so the search climbs past 10 to 20; 20 has one, so its successor is
    // the minimum there, 25.
    EXPECT_EQ(fa.FaKovetkezo(K(15))->Kulcs, 20);
    EXPECT_EQ(fa.FaKovetkezo(K(20))->Kulcs, 25);
    EXPECT_EQ(fa.FaKovetkezo(K(5))->Kulcs, 10);
    // Down the left edge 20 and 10 are black and 5 is red, which gives 2.
    EXPECT_EQ(fa.BalFeketeSzam(fa.Gyoker), 2);
    EXPECT_EQ(fa.WatchErtek(fa.Gyoker), "(20, Fekete, nil[T], 10, 30)");
    EXPECT_EQ(fa.WatchErtek(K(5)), "(5, Piros, 10, nil[T], nil[T])");
}

TEST_F(FaKornyezet, IsmetlodoKulcsnalAGyokerhezLegkozelebbit) {
    Epit({10, 5, 10, 10});
    TElem* talalt = fa.Keres(fa.Gyoker, 10);
    EXPECT_EQ(talalt->Kulcs, 10);
    // Climbs from the found node to the root: an ancestor with the same key would mean the search
    // had passed a nearer match.
    for (TElem* p = talalt->Szulo; p != fa.NilT; p = p->Szulo) EXPECT_NE(p->Kulcs, 10);
}

TEST_F(FaKornyezet, FeketeMagassagCimkek) {
    Epit({20, 10, 30, 25, 35});
    fa.FeketeMagassagRajzol(kep, szinek::Lila, fa.Gyoker);
    EXPECT_EQ(K(20)->FeketeMagassag, 2);
    EXPECT_EQ(K(10)->FeketeMagassag, 1);
    EXPECT_EQ(K(30)->FeketeMagassag, 1);
    EXPECT_EQ(K(25)->FeketeMagassag, 1);  // red: the parent's value
    EXPECT_EQ(K(35)->FeketeMagassag, 1);
}

// A node not placed yet (PozY 0) is never drawn, highlighted or erased, edge included.
TEST_F(FaKornyezet, NemElhelyezettCsucsotSemmiSemRajzol) {
    Epit({20});
    const int elotte = kep.ellipszisek + kep.vonalak + kep.szovegek;
    TElem uj(7);
    // With a real parent and a nonzero PozX, PozY 0 alone is left to hold back the drawing.
    uj.Szulo = fa.Gyoker;
    uj.PozX = 100;
    for (const TElem* n : {static_cast<const TElem*>(&uj), static_cast<const TElem*>(fa.NilT)}) {
        n->Rajzol(kep, szinek::Feher);
        n->Kiemel(kep, szinek::Kek, szinek::Feher);
        n->KorTorol(kep, fa.HatterSzin);
        n->ElRajzol(kep, fa.ElSzin);
        n->ElTorol(kep, fa.HatterSzin);
    }
    EXPECT_EQ(kep.ellipszisek + kep.vonalak + kep.szovegek, elotte);
    // Once PozY is set, the same node draws exactly one primitive, its edge, so the silence above
    // came from the missing position.
    uj.PozY = 140;
    uj.ElRajzol(kep, fa.ElSzin);
    EXPECT_EQ(kep.vonalak + kep.ellipszisek + kep.szovegek, elotte + 1);
}

struct ForgatasEset {
    const char* nev;
    // Key of the node that moves down: it goes into ForgX for a left rotation and into ForgY for a
    // right one.
    int forgatott;
    bool balra;
    std::vector<int> sorok;  // counter after each step
    int ujGyoker;
};

class Forgatas : public FaKornyezet, public testing::WithParamInterface<ForgatasEset> {};

TEST_P(Forgatas, SorokEsEredmeny) {
    const ForgatasEset& e = GetParam();
    Epit({20, 10, 30, 25, 35, 5, 15});
    std::uint8_t sor = 1;
    std::vector<int> sorok;
    if (e.balra)
        fa.ForgX = K(e.forgatott);
    else
        fa.ForgY = K(e.forgatott);
    while (sor != 13) {
        e.balra ? fa.BalraForgatLepes(sor) : fa.JobbraForgatLepes(sor);
        sorok.push_back(sor);
        // Checked after every step, so the names must stay throughout; the third check also passes
        // if the cell was never written.
        EXPECT_EQ(watch.ertek(2, 0), "x");
        EXPECT_EQ(watch.ertek(3, 0), "y");
        EXPECT_EQ(watch.ertek(4, 1), "");
    }
    EXPECT_EQ(sorok, e.sorok);
    EXPECT_EQ(fa.Gyoker->Kulcs, e.ujGyoker);
    // Order and parent links survive, positions follow the layout rule.
    std::vector<int> inorder;
    // The walk needs both child and parent links, so a wrong Szulo would break the sequence.
    for (TElem* n = fa.Minimum(fa.Gyoker); n != fa.NilT; n = fa.FaKovetkezo(n)) inorder.push_back(n->Kulcs);
    EXPECT_EQ(inorder, (std::vector<int>{5, 10, 15, 20, 25, 30, 35}));
    EXPECT_EQ(fa.Gyoker->PozX, 345);
    EXPECT_EQ(fa.Gyoker->PozY, 70);
}

// In the expected counters 4 appears where a subtree changes sides (25 or 15 when 20 is turned), 7
// where the turned node is the root, and 9 or 10 according to which child it was.
INSTANTIATE_TEST_SUITE_P(
    Esetek, Forgatas,
    testing::Values(ForgatasEset{"BalraAGyokeren", 20, true, {2, 3, 4, 5, 6, 7, 11, 12, 13}, 30},
                    ForgatasEset{"BalraBalGyereken", 10, true, {2, 3, 5, 6, 8, 9, 11, 12, 13}, 20},
                    ForgatasEset{"BalraJobbGyereken", 30, true, {2, 3, 5, 6, 8, 10, 11, 12, 13}, 20},
                    ForgatasEset{"JobbraAGyokeren", 20, false, {2, 3, 4, 5, 6, 7, 11, 12, 13}, 10},
                    ForgatasEset{"JobbraJobbGyereken", 30, false, {2, 3, 5, 6, 8, 9, 11, 12, 13}, 20},
                    ForgatasEset{"JobbraBalGyereken", 10, false, {2, 3, 5, 6, 8, 10, 11, 12, 13}, 20}),
    [](const testing::TestParamInfo<ForgatasEset>& i) { return std::string(i.param.nev); });

TEST_F(FaKornyezet, ForgatasUtanAzElrendezesSzabalyos) {
    Epit({20, 10, 30, 25, 35});
    fa.ForgX = fa.Gyoker;
    std::uint8_t sor = 1;
    while (sor != 13) fa.BalraForgatLepes(sor);
    // The horizontal offset halves on each level: 345 - 172 = 173 for 20, then 173 - 86 = 87 for
    // 10 and 173 + 86 = 259 for 25. Rows are 70 apart.
    EXPECT_EQ(K(30)->PozX, 345);
    EXPECT_EQ(K(20)->PozX, 173);
    EXPECT_EQ(K(20)->PozY, 140);
    EXPECT_EQ(K(10)->PozX, 87);
    EXPECT_EQ(K(25)->PozX, 259);
    EXPECT_EQ(K(25)->PozY, 210);
    EXPECT_EQ(K(35)->PozX, 517);
    EXPECT_EQ(K(25)->Szulo, K(20));
}

}  // namespace
}  // namespace treeshow::teszt

namespace treeshow::teszt {
namespace {

// The listings are the program's own texts, unevenly indented mirror branches and all.
TEST(Listazasok, SorszamokEsAKenyesSorok) {
    // Sizes include the title at index 0 and an empty last entry; here that entry is 18, the
    // counter value at which Beszur ends the insertion.
    EXPECT_EQ(PFFabaBeszurKod.size(), 19U);
    EXPECT_EQ(PFFabaBeszurJavitKod.size(), 29U);
    EXPECT_EQ(PFFabolTorolKod.size(), 19U);
    EXPECT_EQ(PFFabolTorolJavitKod.size(), 43U);
    EXPECT_EQ(BalraForgatKod.size(), 14U);
    EXPECT_EQ(JobbraForgatKod.size(), 14U);
    for (Listazas l : {Listazas(PFFabaBeszurKod), Listazas(PFFabaBeszurJavitKod), Listazas(PFFabolTorolKod),
                       Listazas(PFFabolTorolJavitKod), Listazas(BalraForgatKod), Listazas(JobbraForgatKod)})
        EXPECT_EQ(l.back(), "");
    EXPECT_EQ(PFFabaBeszurJavitKod[0], "PF-FÁBA-BESZÚR-JAVÍT (T,z)");
    EXPECT_EQ(PFFabaBeszurJavitKod[11], "                                        BALRA-FORGAT(T,z)");
    EXPECT_EQ(PFFabaBeszurJavitKod[23], "                                                JOBBRA-FORGAT(T,z)");
    EXPECT_EQ(PFFabolTorolKod[16], "     then PFFabolTörölJavít(T,x)");
    EXPECT_EQ(PFFabolTorolJavitKod[12], "                              else if szin[jobb[w]]==fekete");
    EXPECT_EQ(PFFabolTorolJavitKod[31], "                              else if szin[bal[w]]==fekete");
    // Indices are the line counters of the step machines, so an added or removed line would shift
    // the highlight. This line is indented deeper than its mirror at 33, and both must match
    // exactly.
    EXPECT_EQ(PFFabolTorolJavitKod[14], "                                                szín[w]=piros");
    EXPECT_EQ(PFFabolTorolJavitKod[33], "                                        szín[w]=piros");
}

}  // namespace
}  // namespace treeshow::teszt
