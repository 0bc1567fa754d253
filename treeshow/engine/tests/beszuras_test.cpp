/*
 * Runs queued insertions through the controller and checks what a user would see: the highlighted
 * pseudo-code rows, the final places and colours, the watch rows and the status panels. The
 * parameterised cases compare the whole highlight trail of each key, while the single tests step a
 * fixed number of clicks or draw the whole queue at once. Click counts below follow from those
 * trails, so a changed listing row shifts them too.
 */
#include <gtest/gtest.h>

#include "treeshow/engine/tests/vezerlokornyezet.h"

namespace treeshow::teszt {
namespace {

// Entry i of lepesek belongs to key i, and the test indexes both by the key count, so the two
// lists need the same length.
struct BeszurasEset {
    const char* nev;
    std::vector<std::string> kulcsok;
    std::vector<std::string> lepesek;  // highlights per key, as VezerloKornyezet::Muvelet writes them
};

class BeszurasPelda : public testing::TestWithParam<BeszurasEset> {};

// The controller is shared by all keys of a case, so each expected trail depends on the tree that
// the earlier keys left behind.
TEST_P(BeszurasPelda, MindenLepesKijeloltSora) {
    const BeszurasEset& eset = GetParam();
    VezerloKornyezet k;
    k.vezerlo.UjDokumentum(eset.kulcsok);
    for (std::size_t i = 0; i < eset.kulcsok.size(); ++i) {
        SCOPED_TRACE(eset.kulcsok[i]);
        EXPECT_EQ(k.Muvelet(), eset.lepesek[i]);
    }
}

// A trail names a listing and the rows highlighted in it, with a bar at each change of listing. In
// B, rows 4 5 6 3 are one level down to the left and 4 5 7 3 one to the right; row 10 links into
// an empty tree, 12 on the left and 13 on the right. BJ is the fix-up, which enters the rotations
// BF and JF and resumes after them. The closing B 0 is the insertion listing again, ready for the
// next key.
INSTANTIATE_TEST_SUITE_P(
    Peldak, BeszurasPelda,
    testing::Values(
        BeszurasEset{
            "TizHuszHarminc",
            {"10", "20", "30"},
            {"B 1 2 3 8 9 10 14 15 16 17 | BJ 1 27 | B 0",
             "B 1 2 3 4 5 7 3 8 9 11 13 14 15 16 17 | BJ 1 27 | B 0",
             "B 1 2 3 4 5 7 3 4 5 7 3 8 9 11 13 14 15 16 17 | BJ 1 2 15 16 21 24 25 26 | BF 1 2 3 5 6 7 "
             "11 12 | BJ 1 27 | B 0"}},
        BeszurasEset{
            "TizHarmincHusz",
            {"10", "30", "20"},
            {"B 1 2 3 8 9 10 14 15 16 17 | BJ 1 27 | B 0",
             "B 1 2 3 4 5 7 3 8 9 11 13 14 15 16 17 | BJ 1 27 | B 0",
             "B 1 2 3 4 5 7 3 4 5 6 3 8 9 11 12 14 15 16 17 | BJ 1 2 15 16 21 22 23 | JF 1 2 3 5 6 8 9 11 "
             "12 | BJ 24 25 26 | BF 1 2 3 5 6 7 11 12 | BJ 1 27 | B 0"}},
        // The left-hand branches of the fix-up: the mirrors of the two above, and a red uncle on
        // either side.
        BeszurasEset{
            "HarmincHuszTiz",
            {"30", "20", "10"},
            {"B 1 2 3 8 9 10 14 15 16 17 | BJ 1 27 | B 0",
             "B 1 2 3 4 5 6 3 8 9 11 12 14 15 16 17 | BJ 1 27 | B 0",
             "B 1 2 3 4 5 6 3 4 5 6 3 8 9 11 12 14 15 16 17 | BJ 1 2 3 4 9 12 13 14 | JF 1 2 3 5 6 7 "
             "11 12 | BJ 1 27 | B 0"}},
        BeszurasEset{
            "HarmincTizHusz",
            {"30", "10", "20"},
            {"B 1 2 3 8 9 10 14 15 16 17 | BJ 1 27 | B 0",
             "B 1 2 3 4 5 6 3 8 9 11 12 14 15 16 17 | BJ 1 27 | B 0",
             "B 1 2 3 4 5 6 3 4 5 7 3 8 9 11 13 14 15 16 17 | BJ 1 2 3 4 9 10 11 | BF 1 2 3 5 6 8 9 11 "
             "12 | BJ 12 13 14 | JF 1 2 3 5 6 7 11 12 | BJ 1 27 | B 0"}},
        BeszurasEset{"PirosNagybacsiBalOldalt",
                     {"20", "10", "30", "5"},
                     {"B 1 2 3 8 9 10 14 15 16 17 | BJ 1 27 | B 0",
                      "B 1 2 3 4 5 6 3 8 9 11 12 14 15 16 17 | BJ 1 27 | B 0",
                      "B 1 2 3 4 5 7 3 8 9 11 13 14 15 16 17 | BJ 1 27 | B 0",
                      "B 1 2 3 4 5 6 3 4 5 6 3 8 9 11 12 14 15 16 17 | BJ 1 2 3 4 5 6 7 8 1 27 | B 0"}},
        BeszurasEset{
            "PirosNagybacsiJobbOldalt",
            {"20", "10", "30", "40"},
            {"B 1 2 3 8 9 10 14 15 16 17 | BJ 1 27 | B 0",
             "B 1 2 3 4 5 6 3 8 9 11 12 14 15 16 17 | BJ 1 27 | B 0",
             "B 1 2 3 4 5 7 3 8 9 11 13 14 15 16 17 | BJ 1 27 | B 0",
             "B 1 2 3 4 5 7 3 4 5 7 3 8 9 11 13 14 15 16 17 | BJ 1 2 15 16 17 18 19 20 1 27 | B 0"}}),
    [](const testing::TestParamInfo<BeszurasEset>& i) { return std::string(i.param.nev); });

struct Hely {
    int kulcs, x, y, szin;
};

// Nodes are looked up by key, so the keys in the list have to be distinct. A missing key ends this
// helper only; the calling test goes on.
void HelyekEgyeznek(const TPFFa& fa, const std::vector<Hely>& helyek) {
    for (const Hely& h : helyek) {
        SCOPED_TRACE(h.kulcs);
        TElem* n = fa.Keres(fa.Gyoker, static_cast<std::uint8_t>(h.kulcs));
        ASSERT_NE(n, fa.NilT);
        EXPECT_EQ(n->PozX, h.x);
        EXPECT_EQ(n->PozY, h.y);
        EXPECT_EQ(n->Szin, h.szin);
    }
}

TEST(Beszuras, VegsoHelyekEsSzinek) {
    // The four orders need a left, a right-left, a right and a left-right rotation in turn, and
    // all must end in the same tree.
    for (const auto& kulcsok : {std::vector<std::string>{"10", "20", "30"},
                                {"10", "30", "20"},
                                {"30", "20", "10"},
                                {"30", "10", "20"}}) {
        VezerloKornyezet k;
        k.vezerlo.UjDokumentum(kulcsok);
        k.vezerlo.GyorsRajzClick();
        EXPECT_EQ(k.Fa().Gyoker->Kulcs, 20);
        // The root's offset 345 halves to 172 for its children, giving 345 - 172 = 173 and 345 +
        // 172 = 517, one level of 70 lower.
        HelyekEgyeznek(k.Fa(), {{20, 345, 70, Fekete}, {10, 173, 140, Piros}, {30, 517, 140, Piros}});
    }
}

TEST(Beszuras, EgyKulcsTizenharomLepesAFutasATizennegyedikenVegzodik) {
    VezerloKornyezet k;
    k.vezerlo.UjDokumentum({"10"});
    // The trail of a first key has ten rows in B, two in BJ and the closing B 0, thirteen in all.
    // The queue is then empty, but stepping stays enabled until one more click ends the run.
    for (int i = 0; i < 13; ++i) k.vezerlo.LeptetClick();
    EXPECT_TRUE(k.vezerlo.BeszTorlLista().empty());
    EXPECT_TRUE(k.parancsok.be(TParancs::Leptetes));
    EXPECT_EQ(k.Fa().Gyoker->PozX, 345);
    EXPECT_EQ(k.Fa().Gyoker->Eltolas, 345);
    EXPECT_EQ(k.allapot.panelek[0], "Csomópontok száma: 1");
    EXPECT_EQ(k.allapot.panelek[1], "Fekete magasság: 1");
    EXPECT_EQ(k.allapot.panelek[2], "Minimális kulcs: 10");
    EXPECT_EQ(k.allapot.panelek[3], "Maximális kulcs: 10");
    k.vezerlo.LeptetClick();
    EXPECT_FALSE(k.parancsok.be(TParancs::Leptetes));
    EXPECT_TRUE(k.parancsok.be(TParancs::Beszuras));
}

TEST(Beszuras, WatchSorokALepesekKozben) {
    VezerloKornyezet k;
    k.vezerlo.UjDokumentum({"10", "20"});
    k.Muvelet();
    // Line 0 of the next insertion leaves the variables of the previous operation.
    k.vezerlo.LeptetClick();
    EXPECT_EQ(k.watch.ertek(1, 0), "Gyökér");
    EXPECT_EQ(k.watch.ertek(1, 1), "(10, Fekete, nil[T], nil[T], nil[T])");
    EXPECT_EQ(k.watch.ertek(2, 0), "z");
    EXPECT_EQ(k.watch.ertek(2, 1), "(10, Fekete, nil[T], nil[T], nil[T])");
    EXPECT_EQ(k.watch.ertek(4, 1), "nil[T]");
    k.vezerlo.LeptetClick();  // line 1: the new node, links never set
    // The fields are key, colour, parent, left and right. A link that was never assigned prints as
    // nil, a link to the sentinel as nil[T].
    EXPECT_EQ(k.watch.ertek(2, 1), "(20, Fekete, nil, nil, nil)");
    EXPECT_EQ(k.watch.ertek(3, 0), "x");
    EXPECT_EQ(k.watch.ertek(4, 0), "y");
    EXPECT_EQ(k.watch.ertek(4, 1), "nil[T]");
    // The highlight shows the row that runs next. Row 2 is lit before these ten clicks, which move
    // it through 3 4 5 7 3 8 9 11 13 to 14, so row 14 has not yet set the children to the
    // sentinel.
    for (int i = 0; i < 10; ++i) k.vezerlo.LeptetClick();  // through line 13: linked, children still null
    EXPECT_EQ(k.kod.kijelolt, 14);
    EXPECT_EQ(k.watch.ertek(1, 1), "(10, Fekete, nil[T], nil[T], 20)");
    EXPECT_EQ(k.watch.ertek(2, 1), "(20, Fekete, 10, nil, nil)");
    k.vezerlo.LeptetClick();
    k.vezerlo.LeptetClick();
    k.vezerlo.LeptetClick();  // line 16: red
    EXPECT_EQ(k.watch.ertek(2, 1), "(20, Piros, 10, nil[T], nil[T])");
    k.vezerlo.LeptetClick();  // line 17: the fix-up listing, whose rows clear row 4
    k.vezerlo.LeptetClick();
    EXPECT_EQ(k.watch.ertek(3, 0), "y");
    EXPECT_EQ(k.watch.ertek(4, 0), "");
    EXPECT_EQ(k.watch.ertek(4, 1), "");
}

TEST(Beszuras, IsmetlodoKulcsJobbraMegyEsKetszerSzerepel) {
    VezerloKornyezet k;
    k.vezerlo.UjDokumentum({"10", "10", "10"});
    k.vezerlo.GyorsRajzClick();
    EXPECT_EQ(k.vezerlo.AdatLista(), (std::vector<std::string>{"10", "10", "10"}));
    const TPFFa& fa = k.Fa();
    // 10, 10 to the right, then a third 10 right again and a left rotation at the root.
    EXPECT_EQ(fa.Gyoker->Kulcs, 10);
    // The rotation lifts the second node to the root and moves the first to its left, so equal
    // keys can stand on both sides even though insertion sends them right.
    EXPECT_EQ(fa.Gyoker->Bal->Kulcs, 10);
    EXPECT_EQ(fa.Gyoker->Jobb->Kulcs, 10);
    EXPECT_EQ(fa.Keres(fa.Gyoker, 10), fa.Gyoker);
}

TEST(Beszuras, VezetoNullasKulcsSzamkentKerulBeSzovegkentListazodik) {
    VezerloKornyezet k;
    k.vezerlo.UjDokumentum({"05"});
    k.vezerlo.GyorsRajzClick();
    // The tree holds the number 5, while the list keeps the text as typed, zero included.
    EXPECT_EQ(k.Fa().Gyoker->Kulcs, 5);
    EXPECT_EQ(k.vezerlo.AdatLista(), std::vector<std::string>{"05"});
}

}  // namespace
}  // namespace treeshow::teszt
