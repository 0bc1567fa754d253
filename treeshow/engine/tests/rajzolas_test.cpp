#include <gtest/gtest.h>

#include <map>

#include "treeshow/engine/tests/vezerlokornyezet.h"

namespace treeshow::teszt {
namespace {

const std::string Szurke = "128,128,128";
const std::string Fekete = "0,0,0";
const std::string Feher = "255,255,255";
const std::string Kek = "0,0,255";
const std::string Piros = "255,0,0";
const std::string Lila = "128,0,128";

std::string Kor(int x, int y, const std::string& toll, const std::string& ecset) {
    return "ellipszis " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(x + 30) + " " +
           std::to_string(y + 30) + " toll " + toll + " ecset " + ecset;
}

// A two-digit key centred in the square at (x, y): 14 x 16 with the fake's extents.
std::string Kulcs(int x, int y, const std::string& kulcs, const std::string& szin, const std::string& ecset) {
    return "szoveg " + std::to_string(x + 8) + " " + std::to_string(y + 7) + " '" + kulcs + "' 12pt " + szin +
           " ecset " + ecset;
}

std::string Vonal(int x1, int y1, int x2, int y2, const std::string& szin) {
    return "vonal " + std::to_string(x1) + " " + std::to_string(y1) + " " + std::to_string(x2) + " " +
           std::to_string(y2) + " toll " + szin;
}

// Steps until the queue head is done; checks what the listed steps paint.
template <class K>
void LepesenkentRajzol(K& k, int lepesek, const std::map<int, std::vector<std::string>>& vart) {
    for (int lepes = 1; lepes <= lepesek; ++lepes) {
        const std::size_t elotte = k.kep.naplo.size();
        k.vezerlo.LeptetClick();
        const auto it = vart.find(lepes);
        if (it == vart.end()) continue;
        SCOPED_TRACE("step " + std::to_string(lepes));
        const std::vector<std::string> rajzolt(k.kep.naplo.begin() + static_cast<std::ptrdiff_t>(elotte),
                                               k.kep.naplo.end());
        EXPECT_EQ(rajzolt, it->second);
    }
    EXPECT_TRUE(k.vezerlo.BeszTorlLista().empty());
}

// The insertion of 30 into the tree of 10 and 20, default colours: what each step paints, at the
// positions the nodes have at that moment. 10 is at (345, 70), 20 at (517, 140), 30 goes to
// (603, 210); the caption's circle follows the 11-character caption (77 pixels).
TEST(Rajzolas, HarmincBeszurasanakLepesei) {
    VezerloKornyezetVaszonnal<FelvevoVaszon> k;
    k.vezerlo.UjDokumentum({"10", "20", "30"});
    k.Muvelet();
    k.Muvelet();
    const std::map<int, std::vector<std::string>> vart{
        {1,  // line 0: the caption
         {"szoveg 10 40 'Új csúcs:' 11pt " + Feher + " ecset " + Szurke,
          "ellipszis 87 34 117 64 toll " + Szurke + " ecset " + Kek,
          "szoveg 95 41 '30' 12pt " + Feher + " ecset " + Kek}},
        {2, {}},
        {4, {Kor(345, 70, Kek, Kek), Kulcs(345, 70, "10", Feher, Kek)}},  // line 3: x in blue
        {7,                                                               // line 7: down to 20
         {Kor(345, 70, Fekete, Fekete), Kulcs(345, 70, "10", Feher, Fekete), Kor(517, 140, Kek, Kek),
          Kulcs(517, 140, "20", Feher, Kek)}},
        {11, {Kor(517, 140, Fekete, Piros), Kulcs(517, 140, "20", Fekete, Piros)}},  // x = nil[T]: no blue
        {16,                                                                         // line 13
         {Kor(517, 140, Fekete, Piros), Kulcs(517, 140, "20", Fekete, Piros),
          Vonal(532, 170, 618, 210, Fekete), Kor(603, 210, Kek, Kek), Kulcs(603, 210, "30", Feher, Kek)}},
        {19, {Kor(603, 210, Fekete, Piros), Kulcs(603, 210, "30", Fekete, Piros)}},   // line 16: red
        {26, {Kor(517, 140, Fekete, Fekete), Kulcs(517, 140, "20", Feher, Fekete)}},  // fix-up 24
        {27, {Kor(345, 70, Fekete, Piros), Kulcs(345, 70, "10", Fekete, Piros)}},     // fix-up 25
        {28, {}},                                                                     // fix-up 26
        {30, {Vonal(360, 100, 532, 140, Szurke)}},  // rotation line 2: the edge x-y erased
        {32, {}},                                   // line 5: y's parent is nil[T], no edge
        {36,                                        // line 12
         {Vonal(532, 170, 360, 70, Fekete),
          // ReszfaTorol(y) at the old places, edges from the current parents.
          Kor(345, 70, Szurke, Szurke), Vonal(532, 170, 360, 70, Szurke), Kor(517, 140, Szurke, Szurke),
          Vonal(375, 30, 532, 140, Szurke), Kor(603, 210, Szurke, Szurke), Vonal(532, 170, 618, 210, Szurke),
          // ReszfaRajzol(y) after the layout.
          Kor(173, 140, Fekete, Piros), Kulcs(173, 140, "10", Fekete, Piros),
          Vonal(360, 100, 188, 140, Fekete), Kor(345, 70, Fekete, Fekete),
          Kulcs(345, 70, "20", Feher, Fekete), Kor(517, 140, Fekete, Piros),
          Kulcs(517, 140, "30", Fekete, Piros), Vonal(360, 100, 532, 140, Fekete)}},
        {38,  // fix-up 27: the root painted black, the caption erased
         {Kor(345, 70, Fekete, Fekete), Kulcs(345, 70, "20", Feher, Fekete),
          "szoveg 10 40 'Új csúcs:' 11pt " + Szurke + " ecset " + Szurke,
          "ellipszis 87 34 117 64 toll " + Szurke + " ecset " + Szurke,
          "szoveg 102 41 '' 12pt " + Szurke + " ecset " + Szurke}},
    };
    LepesenkentRajzol(k, 38, vart);
}

// Deleting 20 from 10, 20, 30: the captions (15 and 16 characters, 18 and 19 bytes wide with the
// fake's extents), the successor in purple, the spliced-out node erased, the key copied and the
// subtree of z erased, laid out and redrawn, both captions erased at the end.
TEST(Rajzolas, KetgyerekesGyokerTorlesenekLepesei) {
    VezerloKornyezetVaszonnal<FelvevoVaszon> k;
    k.vezerlo.UjDokumentum({"10", "20", "30"});
    k.vezerlo.GyorsRajzClick();
    k.vezerlo.Torles({"20"});
    const std::map<int, std::vector<std::string>> vart{
        {1,
         {"szoveg 10 40 'Törlendő csúcs:' 11pt " + Feher + " ecset " + Szurke,
          "ellipszis 136 34 166 64 toll " + Szurke + " ecset " + Kek,
          "szoveg 144 41 '20' 12pt " + Feher + " ecset " + Kek}},
        {2, {Kor(345, 70, Kek, Kek), Kulcs(345, 70, "20", Feher, Kek)}},
        {3,
         {"szoveg 10 70 'Fában következő:' 11pt " + Feher + " ecset " + Szurke,
          "ellipszis 143 64 173 94 toll " + Szurke + " ecset " + Lila,
          "szoveg 151 71 '30' 12pt " + Feher + " ecset " + Lila, Kor(517, 140, Lila, Lila),
          Kulcs(517, 140, "30", Feher, Lila)}},
        {6, {}},  // line 7 with x = nil[T]: nothing placed, nothing drawn
        {9, {Vonal(360, 100, 532, 140, Szurke), Kor(517, 140, Szurke, Szurke)}},  // line 12
        {10, {}},
        {11,  // line 14
         {Kor(345, 70, Fekete, Fekete), Kulcs(345, 70, "30", Feher, Fekete), Kor(173, 140, Szurke, Szurke),
          Vonal(360, 100, 188, 140, Szurke), Kor(345, 70, Szurke, Szurke), Vonal(375, 30, 360, 70, Szurke),
          Kor(173, 140, Fekete, Piros), Kulcs(173, 140, "10", Fekete, Piros),
          Vonal(360, 100, 188, 140, Fekete), Kor(345, 70, Fekete, Fekete),
          Kulcs(345, 70, "30", Feher, Fekete)}},
        {13,  // line 17
         {"szoveg 10 40 'Törlendő csúcs:' 11pt " + Szurke + " ecset " + Szurke,
          "ellipszis 136 34 166 64 toll " + Szurke + " ecset " + Szurke,
          "szoveg 151 41 '' 12pt " + Szurke + " ecset " + Szurke,
          "szoveg 10 70 'Fában következő:' 11pt " + Szurke + " ecset " + Szurke,
          "ellipszis 143 64 173 94 toll " + Szurke + " ecset " + Szurke,
          "szoveg 158 71 '' 12pt " + Szurke + " ecset " + Szurke}},
    };
    LepesenkentRajzol(k, 13, vart);
}

// Black-height labels right-aligned against the node, and new settings: labels painted over, the
// tree erased, the surface filled, the tree and the labels drawn again in the new colours.
TEST(Rajzolas, FeketeMagassagCimkeEsUjBeallitasok) {
    VezerloKornyezetVaszonnal<FelvevoVaszon> k;
    k.vezerlo.FeketeMagassagClick();
    k.vezerlo.UjDokumentum({"10"});
    k.vezerlo.GyorsRajzClick();
    EXPECT_EQ(k.kep.naplo.back(), "szoveg 338 70 '1' 11pt " + Lila + " ecset atlatszo");
    k.kep.naplo.clear();
    k.vezerlo.BeallitasokAlkalmaz(
        TSzinek{szinek::Feher, szinek::Kek, szinek::Piros, szinek::Feher, TSzin{0, 128, 0}}, 2);
    EXPECT_EQ(
        k.kep.naplo,
        (std::vector<std::string>{
            "szoveg 338 70 '1' 11pt " + Feher + " ecset atlatszo", Kor(345, 70, Feher, Feher),
            Vonal(375, 30, 360, 70, Feher), "kitolt 0 0 721 648 ecset " + Feher, Kor(345, 70, Fekete, Fekete),
            Kulcs(345, 70, "10", Piros, Fekete), "szoveg 338 70 '1' 11pt 0,128,0 ecset atlatszo"}));
}

// The captions stand on the background: white on dark ones, black on light ones; the key in the
// caption's circle stays white on blue.
TEST(Rajzolas, CimkeFeliratAHatterSzerint) {
    const std::pair<TSzin, std::string> esetek[] = {
        {szinek::Szurke, Feher},        {szinek::Feher, Fekete},   {TSzin{255, 255, 0}, Fekete},
        {TSzin{192, 192, 192}, Fekete}, {TSzin{0, 0, 128}, Feher}, {TSzin{0, 128, 128}, Feher}};
    for (const auto& [hatter, vart] : esetek) {
        VezerloKornyezetVaszonnal<FelvevoVaszon> k;
        k.vezerlo.UjDokumentum({"10"});
        k.vezerlo.BeallitasokAlkalmaz(
            TSzinek{hatter, szinek::Piros, szinek::Feher, szinek::Fekete, szinek::Lila}, 1);
        k.kep.naplo.clear();
        k.vezerlo.LeptetClick();
        const std::string h =
            std::to_string(hatter.r) + "," + std::to_string(hatter.g) + "," + std::to_string(hatter.b);
        ASSERT_EQ(k.kep.naplo.size(), 3u);
        EXPECT_EQ(k.kep.naplo[0], "szoveg 10 40 'Új csúcs:' 11pt " + vart + " ecset " + h);
        EXPECT_EQ(k.kep.naplo[2], "szoveg 95 41 '10' 12pt " + Feher + " ecset " + Kek);
    }
}

}  // namespace
}  // namespace treeshow::teszt
