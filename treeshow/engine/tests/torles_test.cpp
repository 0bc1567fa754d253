/*
 * Drives deletions through the controller and checks what the user would see as well as the tree
 * itself: the sequence of highlighted listing rows, the status panels, the watch rows and the node
 * links. A parameterised table covers the branches of the deletion and its fix-up, comparing the
 * whole trace of a single operation as one string. The separate tests stop in the middle of a run
 * or look at special input such as repeated keys, missing keys and an empty tree. They follow one
 * pattern: build a document, finish its insertions, queue the deletions, then step or run.
 */
#include <gtest/gtest.h>

#include "treeshow/engine/tests/vezerlokornyezet.h"

namespace treeshow::teszt {
namespace {

// One row of the table: build fa, delete elotte, then trace the deletion of torolt. In lepesek a
// listing's code is followed by the rows highlighted in it, with a bar wherever the highlight
// moves to another listing. nev becomes part of the test's name, so it may hold only characters
// that googletest accepts there.
struct TorlesEset {
    const char* nev;
    std::vector<std::string> fa;
    std::string torolt;
    std::string lepesek;
    std::vector<std::string> statusz;
    std::vector<std::string> elotte = {};  // deleted first, to shape the tree
};

class TorlesPelda : public testing::TestWithParam<TorlesEset> {};

TEST_P(TorlesPelda, KijeloltSorokEsStatusz) {
    const TorlesEset& e = GetParam();
    VezerloKornyezet k;
    k.vezerlo.UjDokumentum(e.fa);
    k.vezerlo.GyorsRajzClick();
    // Shaping deletions are run to their end first, so their rows do not mix with the recorded
    // trace.
    if (!e.elotte.empty()) {
        k.vezerlo.Torles(e.elotte);
        k.vezerlo.GyorsRajzClick();
    }
    k.vezerlo.Torles({e.torolt});
    EXPECT_EQ(k.Muvelet(), e.lepesek);
    // The four panels are compared in order: node count, black height, smallest key, largest key.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(k.allapot.panelek[i], e.statusz[static_cast<std::size_t>(i)]);
    // Once the operation is closed, Z no longer points at the deleted node but at the sentinel,
    // and the watch shows the same.
    EXPECT_EQ(k.Fa().Z, k.Fa().NilT);
    EXPECT_EQ(k.watch.ertek(4, 0), "z");
    EXPECT_EQ(k.watch.ertek(4, 1), "nil[T]");
}

// Row 3 replaces row 2 and row 14 appears only when the node has two children, as for 20 in 10,
// 20, 30. Row 16, the call of the fix-up, is missing when a red node was cut out. Black height
// counts the root but not the sentinel: 30 over 20 and 40, all black, gives 2. Deleting 40
// beforehand leaves 10, 20, 30 all black, so removing 10 only recolours 30 and the height drops to
// 1.
INSTANTIATE_TEST_SUITE_P(
    Peldak, TorlesPelda,
    testing::Values(
        TorlesEset{
            "KetGyerekesGyoker",
            {"10", "20", "30"},
            "20",
            "T 1 3 4 6 7 8 10 12 13 14 15 17 0",
            {"Csomópontok száma: 2", "Fekete magasság: 1", "Minimális kulcs: 10", "Maximális kulcs: 30"}},
        TorlesEset{
            "JavitassalEsForgatassal",
            {"10", "20", "30", "40"},
            "10",
            "T 1 2 4 6 7 8 10 11 13 15 16 | TJ 1 2 3 4 9 12 17 18 19 20 | BF 1 2 3 5 6 7 11 12 | TJ 21 1 "
            "41 | T 17 0",
            {"Csomópontok száma: 3", "Fekete magasság: 2", "Minimális kulcs: 20", "Maximális kulcs: 40"}},
        TorlesEset{
            "EgyetlenCsucs",
            {"10"},
            "10",
            "T 1 2 4 6 7 8 9 13 15 16 | TJ 1 41 | T 17 0",
            {"Csomópontok száma: 0", "Fekete magasság: 0", "Minimális kulcs: 0", "Maximális kulcs: 0"}},
        TorlesEset{
            "PirosLevelJavitasNelkul",
            {"10", "20", "30"},
            "30",
            "T 1 2 4 6 7 8 10 12 13 15 17 0",
            {"Csomópontok száma: 2", "Fekete magasság: 1", "Minimális kulcs: 10", "Maximális kulcs: 20"}},
        TorlesEset{
            "JobbraForgatassalATukorOldalon",
            {"40", "30", "20", "10"},
            "40",
            "T 1 2 4 6 7 8 10 12 13 15 16 | TJ 1 2 22 23 28 31 36 37 38 39 | JF 1 2 3 5 6 7 11 12 | TJ 40 1 "
            "41 | T 17 0",
            {"Csomópontok száma: 3", "Fekete magasság: 2", "Minimális kulcs: 10", "Maximális kulcs: 30"}},
        // Every other branch of the fix-up: a red sibling on either side, a black sibling with a
        // red near child on either side, and a black sibling with black children.
        TorlesEset{
            "PirosTestverBalOldalt",
            {"20", "10", "40", "30", "50", "60"},
            "10",
            "T 1 2 4 6 7 8 10 11 13 15 16 | TJ 1 2 3 4 5 6 7 | BF 1 2 3 4 5 6 7 11 12 | TJ 8 9 10 11 1 41 | "
            "T 17 0",
            {"Csomópontok száma: 5", "Fekete magasság: 2", "Minimális kulcs: 20", "Maximális kulcs: 60"}},
        TorlesEset{
            "PirosTestverJobbOldalt",
            {"80", "90", "60", "70", "50", "40"},
            "90",
            "T 1 2 4 6 7 8 10 12 13 15 16 | TJ 1 2 22 23 24 25 26 | JF 1 2 3 4 5 6 7 11 12 | TJ 27 28 29 30 "
            "1 "
            "41 | T 17 0",
            {"Csomópontok száma: 5", "Fekete magasság: 2", "Minimális kulcs: 40", "Maximális kulcs: 80"}},
        TorlesEset{
            "KozeliPirosUnokaBalOldalt",
            {"20", "10", "40", "30"},
            "10",
            "T 1 2 4 6 7 8 10 11 13 15 16 | TJ 1 2 3 4 9 12 13 14 15 | JF 1 2 3 5 6 8 9 11 12 | TJ 16 17 18 "
            "19 20 | BF 1 2 3 5 6 7 11 12 | TJ 21 1 41 | T 17 0",
            {"Csomópontok száma: 3", "Fekete magasság: 2", "Minimális kulcs: 20", "Maximális kulcs: 40"}},
        TorlesEset{
            "KozeliPirosUnokaJobbOldalt",
            {"80", "90", "60", "70"},
            "90",
            "T 1 2 4 6 7 8 10 12 13 15 16 | TJ 1 2 22 23 28 31 32 33 34 | BF 1 2 3 5 6 8 9 11 12 | TJ 35 36 "
            "37 "
            "38 39 | JF 1 2 3 5 6 7 11 12 | TJ 40 1 41 | T 17 0",
            {"Csomópontok száma: 3", "Fekete magasság: 2", "Minimális kulcs: 60", "Maximális kulcs: 80"}},
        TorlesEset{
            "FeketeTestverFeketeGyerekekkel",
            {"10", "20", "30", "40"},
            "10",
            "T 1 2 4 6 7 8 10 11 13 15 16 | TJ 1 2 3 4 9 10 11 1 41 | T 17 0",
            {"Csomópontok száma: 2", "Fekete magasság: 1", "Minimális kulcs: 20", "Maximális kulcs: 30"},
            {"40"}}),
    [](const testing::TestParamInfo<TorlesEset>& i) { return std::string(i.param.nev); });

TEST(Torles, EredmenyHelyeiEsAzOrszemSzuloje) {
    VezerloKornyezet k;
    k.vezerlo.UjDokumentum({"10", "20", "30", "40"});
    k.vezerlo.GyorsRajzClick();
    k.vezerlo.Torles({"10"});
    for (int i = 0; i < 6; ++i) k.vezerlo.LeptetClick();  // through line 7: x is the sentinel
    EXPECT_EQ(k.Fa().X, k.Fa().NilT);
    // The sentinel has taken over the parent of the cut-out 10, which is what lets the fix-up
    // reach the sibling from x.
    ASSERT_NE(k.Fa().NilT->Szulo, nullptr);
    EXPECT_EQ(k.Fa().NilT->Szulo->Kulcs, 20);
    EXPECT_EQ(k.watch.ertek(2, 1), "nil[T]");
    k.vezerlo.GyorsRajzClick();
    // 10 was black, so the right side is one black too heavy; a left rotation at 20 lifts 30 to
    // the root and 40 turns black. The children sit 172 to either side of the root: 345 - 172 =
    // 173 and 345 + 172 = 517.
    const TPFFa& fa = k.Fa();
    EXPECT_EQ(fa.Gyoker->Kulcs, 30);
    EXPECT_EQ(fa.Gyoker->PozX, 345);
    EXPECT_EQ(fa.Gyoker->Bal->Kulcs, 20);
    EXPECT_EQ(fa.Gyoker->Bal->PozX, 173);
    EXPECT_EQ(fa.Gyoker->Bal->PozY, 140);
    EXPECT_EQ(fa.Gyoker->Bal->Szin, Fekete);
    EXPECT_EQ(fa.Gyoker->Jobb->Kulcs, 40);
    EXPECT_EQ(fa.Gyoker->Jobb->PozX, 517);
    EXPECT_EQ(fa.Gyoker->Jobb->Szin, Fekete);
    EXPECT_EQ(k.vezerlo.AdatLista(), (std::vector<std::string>{"20", "30", "40"}));
}

TEST(Torles, UtodKulcsaAToroltCsucsbaKerulAKivagottMegLathato) {
    VezerloKornyezet k;
    k.vezerlo.UjDokumentum({"10", "20", "30"});
    k.vezerlo.GyorsRajzClick();
    k.vezerlo.Torles({"20"});
    k.vezerlo.LeptetClick();
    // Remembered to show below that the root stays the same object and merely receives another
    // key.
    TElem* gyoker = k.Fa().Gyoker;
    k.vezerlo.LeptetClick();
    k.vezerlo.LeptetClick();  // line 3: the successor
    EXPECT_EQ(k.Fa().Y->Kulcs, 30);
    const bool cimke = std::any_of(k.kep.feliratok.begin(), k.kep.feliratok.end(),
                                   [](const auto& f) { return f.first == "Fában következő:"; });
    EXPECT_TRUE(cimke);
    k.vezerlo.GyorsRajzClick();
    EXPECT_EQ(k.Fa().Gyoker, gyoker);
    EXPECT_EQ(gyoker->Kulcs, 30);
    // The node that held 30 was the root's right child; with it cut out, nothing is left on that
    // side.
    EXPECT_EQ(gyoker->Jobb, k.Fa().NilT);
    // Y still refers to the spliced-out node (ASan would catch a released one).
    EXPECT_EQ(k.Fa().Y->Kulcs, 30);
    // The tuple reads key, colour, parent, left, right. The parent shows 30 rather than 20 because
    // the root has already received the successor's key.
    EXPECT_EQ(k.watch.ertek(3, 1), "(30, Piros, 30, nil[T], nil[T])");
}

TEST(Torles, IsmetlodoKulcsElsoSzovegetTorliAFaKetPeldanyaMarad) {
    VezerloKornyezet k;
    k.vezerlo.UjDokumentum({"10", "5", "10", "10"});
    k.vezerlo.GyorsRajzClick();
    k.vezerlo.Torles({"10"});
    k.vezerlo.GyorsRajzClick();
    // The list loses its first "10" and keeps the order of the rest: 10, 5, 10, 10 becomes 5, 10,
    // 10.
    EXPECT_EQ(k.vezerlo.AdatLista(), (std::vector<std::string>{"5", "10", "10"}));
    int tizesek = 0;
    // Walks the tree in key order until the successor is the sentinel, counting the nodes that
    // hold 10.
    for (TElem* n = k.Fa().Minimum(k.Fa().Gyoker); n != k.Fa().NilT; n = k.Fa().FaKovetkezo(n))
        tizesek += n->Kulcs == 10;
    EXPECT_EQ(tizesek, 2);
}

TEST(Torles, HianyzoKulcsEgyLepesbenLezarulAFaValtozatlan) {
    VezerloKornyezet k;
    k.vezerlo.UjDokumentum({"10", "20"});
    k.vezerlo.GyorsRajzClick();
    k.vezerlo.Torles({"55", "10"});
    // A single click drops 55 from the queue and returns the main listing to row 0; 10 is still
    // waiting and the root is untouched.
    k.vezerlo.LeptetClick();
    EXPECT_EQ(k.vezerlo.BeszTorlLista(), std::vector<std::string>{"10"});
    EXPECT_EQ(k.vezerlo.FoSor(), 0);
    EXPECT_EQ(k.Fa().Gyoker->Kulcs, 10);
    k.vezerlo.GyorsRajzClick();
    EXPECT_EQ(k.Fa().Gyoker->Kulcs, 20);
    EXPECT_EQ(k.allapot.panelek[0], "Csomópontok száma: 1");
}

}  // namespace
}  // namespace treeshow::teszt

namespace treeshow::teszt {
namespace {

// Expected state after a given number of clicks. sorok is flat: row r has its name at 2 * (r - 2)
// and its value just after, so row 4 uses entries 4 and 5.
struct WatchPillanat {
    int lepes;                       // LeptetClick count after the delete dialog
    std::string kijelolt;            // listing and highlighted row after that step
    std::vector<std::string> sorok;  // name and value of rows 2, 3 and 4
};

// Delete 10 from 10, 20, 30, 40: the deletion's rows x, y, z, the fix-up's w and x with row 4
// cleared, the rotation's x and y, and the spliced-out node still shown by y at the end.
TEST(Torles, WatchSorokATorlesJavitasEsForgatasLepeseiben) {
    VezerloKornyezet k;
    k.vezerlo.UjDokumentum({"10", "20", "30", "40"});
    k.vezerlo.GyorsRajzClick();
    k.vezerlo.Torles({"10"});
    // Each string is a node as the watch prints it: key, colour, parent, left, right. harminc and
    // ujGyoker are the same node before and after the left rotation.
    const std::string tiz = "(10, Fekete, 20, nil[T], nil[T])";
    const std::string harminc = "(30, Fekete, 20, nil[T], 40)";
    const std::string ujGyoker = "(30, Fekete, nil[T], 20, 40)";
    // The counts follow the trace of this deletion: its own listing takes 11 clicks up to row 16,
    // so click 12 enters the fix-up and click 22 the rotation, whose 8 rows end at click 29. Click
    // 30 is back in the fix-up at row 21.
    const std::vector<WatchPillanat> pillanatok{
        // Line 0 leaves x and y as the last insertion's fix-up left them.
        {1, "T:1", {"x", "nil[T]", "y", tiz, "z", tiz}},
        {6, "T:8", {"x", "nil[T]", "y", tiz, "z", tiz}},
        // Line 16 is the deletion's own line: its rows stay until the fix-up's first step.
        {12, "TJ:1", {"x", "nil[T]", "y", tiz, "z", tiz}},
        {13, "TJ:2", {"w", "nil", "x", "nil[T]", "", ""}},
        {15, "TJ:4", {"w", harminc, "x", "nil[T]", "", ""}},
        // The call line shows the rotation's listing but still the fix-up's rows.
        {22, "BF:1", {"w", harminc, "x", "nil[T]", "", ""}},
        {23, "BF:2", {"x", "(20, Fekete, nil[T], nil[T], 30)", "y", harminc, "", ""}},
        {30, "TJ:21", {"x", "(20, Fekete, 30, nil[T], nil[T])", "y", ujGyoker, "", ""}},
        {31, "TJ:1", {"w", ujGyoker, "x", ujGyoker, "", ""}},
        {33, "T:17", {"w", ujGyoker, "x", ujGyoker, "", ""}},
        {34, "T:0", {"x", ujGyoker, "y", tiz, "z", "nil[T]"}},
    };
    int lepes = 0;
    // lepes carries on from one snapshot to the next, so the counts must rise strictly: kijelolt
    // starts empty in each round and is filled only by a new step.
    for (const WatchPillanat& p : pillanatok) {
        SCOPED_TRACE("step " + std::to_string(p.lepes));
        std::string kijelolt;
        while (lepes < p.lepes) {
            kijelolt = k.Lep();
            ++lepes;
        }
        EXPECT_EQ(kijelolt, p.kijelolt);
        for (int sor = 2; sor <= 4; ++sor) {
            const auto i = static_cast<std::size_t>(2 * (sor - 2));
            EXPECT_EQ(k.watch.ertek(sor, 0), p.sorok[i]);
            EXPECT_EQ(k.watch.ertek(sor, 1), p.sorok[i + 1]);
        }
        EXPECT_EQ(k.watch.ertek(1, 0), "Gyökér");
    }
    EXPECT_TRUE(k.vezerlo.BeszTorlLista().empty());
}

TEST(Torles, UresFabolTorlesEgyLepesbenLezarulNemOmlikOssze) {
    VezerloKornyezet k;
    k.vezerlo.UjDokumentum({"10"});
    k.vezerlo.GyorsRajzClick();
    k.vezerlo.Torles({"10"});
    k.vezerlo.GyorsRajzClick();
    ASSERT_EQ(k.Fa().Gyoker, k.Fa().NilT);
    // Both keys are absent from an empty tree. 0 is also what the panel gives as the smallest key
    // there, yet deleting it must find nothing.
    k.vezerlo.Torles({"10", "0"});
    k.vezerlo.GyorsRajzClick();
    EXPECT_TRUE(k.vezerlo.BeszTorlLista().empty());
    EXPECT_EQ(k.Fa().Gyoker, k.Fa().NilT);
    EXPECT_EQ(k.allapot.panelek[0], "Csomópontok száma: 0");
    EXPECT_EQ(k.allapot.panelek[2], "Minimális kulcs: 0");
    EXPECT_TRUE(k.parancsok.be(TParancs::Beszuras));
}

}  // namespace
}  // namespace treeshow::teszt
