/*
 * Tests the bookmark list (TKonyvjelzok), which reads and writes konyvjelzok.txt in a given
 * folder, and the layer above it (TKonyvjelzoLogika), which ties it to the current view and to
 * messages. The list tests write the file by hand, load it, change the list, save and compare the
 * exact bytes. The logic tests run a real TRajzLogika on a two-point map, with the fixture itself
 * standing in as the navigator that receives the views jumped to. Loading comes first in both
 * layers, because a later save depends on what the load found.
 */
#include "viruraro_core/tkonyvjelzologika.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "platform/cp1250.h"
#include "testsupport/felvevouzenetek.h"
#include "testsupport/ideiglenesmappa.h"
#include "viruraro_core/tests/felvevofelulet.h"

using namespace viruraro;

namespace {

// Binary mode keeps CR and LF as they are on disk, so a changed line ending shows up in a
// comparison. A file that cannot be opened gives an empty string too.
std::string Tartalom(const std::filesystem::path& p) {
    std::ifstream be(p, std::ios::binary);
    std::ostringstream s;
    s << be.rdbuf();
    return s.str();
}

TEST(KonyvjelzokTeszt, RoundTripKeepsHungarianNamesAndExactEdges) {
    teszt::IdeiglenesMappa mappa;
    TKonyvjelzok k;
    EXPECT_EQ(k.Betoltes(mappa.ut()), std::nullopt);  // no file yet: an empty list, no message
    // 2215000.0 / 3 has no finite decimal form, so the equality after the reload holds only if the
    // number is written with enough digits to give back the same double.
    k.Beallit({"Kőröshegy – ÁRVÍZTŰRŐ tükörfúrógép", {711908.25, 2215000.0 / 3, -12.5, 5145250.125}});
    k.Beallit({"b", {0.1, 0.2, 0.3, 0.4}});
    k.Beallit({"b", {1, 2, 3, 4}});  // the same name replaces in place
    ASSERT_EQ(k.Mentes(), std::nullopt);
    TKonyvjelzok masik;
    EXPECT_EQ(masik.Betoltes(mappa.ut()), std::nullopt);
    EXPECT_EQ(masik.Lista(), k.Lista());
    EXPECT_EQ(masik.Lista().size(), 2u);
    EXPECT_TRUE(
        Tartalom(mappa / "konyvjelzok.txt").starts_with("Kőröshegy – ÁRVÍZTŰRŐ tükörfúrógép\t711908.25\t"));
}

TEST(KonyvjelzokTeszt, BadLinesGiveOneMessageAndAreWrittenBack) {
    teszt::IdeiglenesMappa mappa;
    const std::string jo = "Belváros\t1\t2\t3\t4";
    // Each line breaks one rule: too few fields, empty name, a field that is no number, left
    // beyond right, zero width, too many fields, an infinite edge, a name that starts with a
    // space, bytes that are not UTF-8, text after the last number, and a name already taken.
    const std::vector<std::string> rosszak = {
        "nincs elég mező\t1\t2\t3", "\t1\t2\t3\t4",        "szám\t1\tx\t3\t4",
        "fordított\t2\t1\t3\t4",    "üres\t1\t1\t3\t4",    "sok\t1\t2\t3\t4\t5",
        "végtelen\t1\tinf\t3\t4",   " szóköz\t1\t2\t3\t4", "\xC1rv\xEDz\t1\t2\t3\t4",  // Windows-1250
        "farok\t1\t2\t3\t4x",       "Belváros\t5\t6\t7\t8"};                           // the name again
    // The byte order mark must not become part of the first name, and neither the CR nor the empty
    // line counts as an error: the message speaks of 11 lines, exactly those in rosszak.
    std::string fajl = "\xEF\xBB\xBF" + jo + "\r\n\r\n";
    for (const auto& r : rosszak) fajl += r + "\n";
    std::ofstream(mappa / "konyvjelzok.txt", std::ios::binary) << fajl;
    TKonyvjelzok k;
    const auto uzenet = k.Betoltes(mappa.ut());
    ASSERT_TRUE(uzenet);
    EXPECT_NE(uzenet->find((mappa / "konyvjelzok.txt").string()), std::string::npos);
    EXPECT_NE(uzenet->find(" 11 hibás sorát"), std::string::npos);
    ASSERT_EQ(k.Lista().size(), 1u);
    // The first line with a name wins, so the later 5, 6, 7, 8 for the same name does not replace
    // 1, 2, 3, 4.
    EXPECT_EQ(k.Lista()[0], (TKonyvjelzo{"Belváros", {1, 2, 3, 4}}));
    // Saving keeps the lines it could not read, so a hand edit is never lost.
    k.Beallit({"Új", {5, 6, 7, 8}});
    ASSERT_EQ(k.Mentes(), std::nullopt);
    // The readable bookmarks come first, then the unread lines byte for byte in their old order.
    // The byte order mark, the CR and the empty line are not written back.
    std::string vart = jo + "\nÚj\t5\t6\t7\t8\n";
    for (const auto& r : rosszak) vart += r + "\n";
    EXPECT_EQ(Tartalom(mappa / "konyvjelzok.txt"), vart);
}

TEST(KonyvjelzokTeszt, NamesAreCleanedOfControlCharacters) {
    // A tab or line break inside a name would split the line: "x\ty" with four numbers would make
    // six fields, which the loader refuses. Each one becomes a space, and the ends are trimmed.
    EXPECT_EQ(TKonyvjelzok::NevTisztitas("  a\tb\nc  "), "a b c");
    EXPECT_EQ(TKonyvjelzok::NevTisztitas(" \t "), "");
    const TKonyvjelzo k{TKonyvjelzok::NevTisztitas("x\ty"), {-1.5, 1e-3, 2, 3}};
    EXPECT_EQ(TKonyvjelzok::SorOlvasas(TKonyvjelzok::SorIras(k)), k);
}

TEST(KonyvjelzokTeszt, AFileThatDoesNotReadIsReportedAndNeverOverwritten) {
    teszt::IdeiglenesMappa mappa;
    // A directory under the file's name makes the read fail whatever rights the user running the
    // test has.
    std::filesystem::create_directory(mappa / "konyvjelzok.txt");
    TKonyvjelzok k;
    auto uzenet = k.Betoltes(mappa.ut());
    ASSERT_TRUE(uzenet);
    EXPECT_NE(uzenet->find("nem olvasható"), std::string::npos);
    EXPECT_TRUE(k.Lista().empty());
    std::filesystem::remove(mappa / "konyvjelzok.txt");
    // Over the size limit: not read, and a save would have dropped all of it.
    std::ofstream(mappa / "konyvjelzok.txt", std::ios::binary)
        << std::string(TKonyvjelzok::LegfeljebbBajt + 1, 'x');
    ASSERT_TRUE(k.Betoltes(mappa.ut()));
    k.Beallit({"új", {1, 2, 3, 4}});
    // The failed load is remembered: the save refuses, the file keeps its full length, and the new
    // bookmark stays in the list in memory.
    uzenet = k.Mentes();
    ASSERT_TRUE(uzenet);
    EXPECT_NE(uzenet->find("nem írja felül"), std::string::npos);
    EXPECT_EQ(std::filesystem::file_size(mappa / "konyvjelzok.txt"), TKonyvjelzok::LegfeljebbBajt + 1);
    EXPECT_EQ(k.Lista().size(), 1u);
}

// Another program (or a hand edit) changed the file between this program's load and its save.
TEST(KonyvjelzokTeszt, ASaveKeepsWhatOthersWroteMeanwhile) {
    // Each case loads a file holding only "a" 1 2 3 4, puts kozben in its place, makes the change
    // itt in memory and saves. The save compares three states: what was loaded, what is in memory
    // and what is on disk now. In the result this program's bookmarks come first, then those added
    // on disk, then the unreadable lines.
    const struct {
        const char* nev;
        std::string kozben;  // the file as the other program left it
        std::function<void(TKonyvjelzok&)> itt;
        std::string vart;
    } esetek[] = {
        {"added there", "a\t1\t2\t3\t4\nmasik\t5\t6\t7\t8\n",
         [](TKonyvjelzok& k) {
             k.Beallit({"itt", {1, 2, 3, 4}});
         },
         "a\t1\t2\t3\t4\nitt\t1\t2\t3\t4\nmasik\t5\t6\t7\t8\n"},
        {"deleted here stays deleted", "a\t1\t2\t3\t4\nmasik\t5\t6\t7\t8\n",
         [](TKonyvjelzok& k) { k.Torles(0); }, "masik\t5\t6\t7\t8\n"},
        {"changed there only", "a\t9\t10\t11\t12\n",
         [](TKonyvjelzok& k) {
             // "a" is still as loaded here, so the newer 9 to 12 from the disk is taken over.
             k.Beallit({"itt", {1, 2, 3, 4}});
         },
         "a\t9\t10\t11\t12\nitt\t1\t2\t3\t4\n"},
        {"changed on both sides", "a\t9\t10\t11\t12\n",
         [](TKonyvjelzok& k) {
             // Both sides moved "a" away from 1 2 3 4, and the change made here wins over 9 to 12.
             k.Beallit({"a", {5, 6, 7, 8}});
         },
         "a\t5\t6\t7\t8\n"},
        {"a bad line added there", "a\t1\t2\t3\t4\nkézzel írt sor\n", [](TKonyvjelzok&) {},
         "a\t1\t2\t3\t4\nkézzel írt sor\n"},
        {"file removed there", "",
         [](TKonyvjelzok& k) {
             // The file on disk has no bytes left, yet "a" is written again: its absence there is
             // not taken as a deletion.
             k.Beallit({"itt", {1, 2, 3, 4}});
         },
         "a\t1\t2\t3\t4\nitt\t1\t2\t3\t4\n"},
    };
    for (const auto& eset : esetek) {
        teszt::IdeiglenesMappa mappa;
        std::ofstream(mappa / "konyvjelzok.txt", std::ios::binary) << "a\t1\t2\t3\t4\n";
        TKonyvjelzok k;
        ASSERT_EQ(k.Betoltes(mappa.ut()), std::nullopt) << eset.nev;
        std::ofstream(mappa / "konyvjelzok.txt", std::ios::binary) << eset.kozben;
        eset.itt(k);
        ASSERT_EQ(k.Mentes(), std::nullopt) << eset.nev;
        EXPECT_EQ(Tartalom(mappa / "konyvjelzok.txt"), eset.vart) << eset.nev;
        // The list in memory takes over the merged result as well, not just the file.
        EXPECT_EQ(k.Szoveg(), eset.vart) << eset.nev;
        // A second save after nothing changed writes the same.
        ASSERT_EQ(k.Mentes(), std::nullopt) << eset.nev;
        EXPECT_EQ(Tartalom(mappa / "konyvjelzok.txt"), eset.vart) << eset.nev;
    }
}

TEST(KonyvjelzokTeszt, APipeOrAHugeSparseFileIsReportedAtOnce) {
    teszt::IdeiglenesMappa mappa;
    // Opening a pipe for reading waits until somebody opens it for writing, which nobody does
    // here. The kind of file has to be checked before a blocking open, or this test would hang.
    ASSERT_EQ(::mkfifo((mappa / "konyvjelzok.txt").c_str(), 0600), 0);
    TKonyvjelzok k;
    auto uzenet = k.Betoltes(mappa.ut());
    ASSERT_TRUE(uzenet);
    EXPECT_NE(uzenet->find("Nem közönséges fájl."), std::string::npos) << *uzenet;
    std::filesystem::remove(mappa / "konyvjelzok.txt");
    std::ofstream(mappa / "konyvjelzok.txt").flush();
    // 2^40 bytes without data blocks: the size has to be judged before the content is read.
    std::filesystem::resize_file(mappa / "konyvjelzok.txt", std::uintmax_t{1} << 40);
    uzenet = k.Betoltes(mappa.ut());
    ASSERT_TRUE(uzenet);
    EXPECT_NE(uzenet->find("nagyobb a megengedett"), std::string::npos) << *uzenet;
}

// Scale 1 in 1010 x 510: base (x, y) is map (x, y).
class KonyvjelzoLogikaTeszt : public testing::Test, public TNavigalo {
protected:
    // Must stay declared before mappa, which is initialised from it; in the same way logika must
    // come after the four members it is built from.
    teszt::IdeiglenesMappa ideiglenes;
    std::filesystem::path mappa = ideiglenes.ut();
    TProgramKonfig konfig{12, "CfgDefault", "cfg", {}, {}, true, false, {}};
    FelvevoFelulet felulet;
    FelvevoAllapotSor allapot;
    teszt::FelvevoUzenetek uzenetek;
    TRajzLogika logika{konfig, felulet, allapot, uzenetek};
    std::vector<TNezet> ujNezetek;
    bool engedve = true;

    void Eltolas(TIrany) override {}
    void Nagyitas(int) override {}
    // Records the view and applies it, so a test can check both what Ugras asked for and what
    // logika then shows.
    void UjNezet(const TNezet& n) override {
        ujNezetek.push_back(n);
        logika.NezetBeallit(n);
    }
    bool NezetValtasEngedelyezett() const override { return engedve; }

    // The points span 1000 x 500 and the picture keeps 5 pixels free on each side, hence 1010 x
    // 510 for a scale of 1.
    void SetUp() override {
        std::ofstream(mappa / "pontok.txt", std::ios::binary)
            << "A1             0         0\r\nB           1000       500\r\n";
        std::ofstream(mappa / "elek.txt", std::ios::binary) << "A1    B     x\r\n";
        ASSERT_TRUE(logika.Inditas(1010, 510, mappa));
    }
    // Starts from the current view to keep its picture size and replaces only the area.
    TNezet Nezet(int bal, int jobb, int lent, int fent) {
        TNezet n = logika.Nezet();
        n.Terulet(bal, jobb, lent, fent);
        return n;
    }
};

TEST_F(KonyvjelzoLogikaTeszt, SavedViewComesBackThroughTheProgramsViewChange) {
    TKonyvjelzoLogika k(logika, *this, uzenetek);
    k.Betoltes();
    const TNezet zoom = Nezet(100, 400, 50, 200);
    logika.NezetBeallit(zoom);
    EXPECT_TRUE(k.Mentes("  Fő tér  "));
    logika.Kezdokep();
    EXPECT_TRUE(k.Mentes("Egész"));
    // The file is read again by the next start.
    TKonyvjelzoLogika ujra(logika, *this, uzenetek);
    ujra.Betoltes();
    ASSERT_EQ(ujra.Konyvjelzok().Lista().size(), 2u);
    EXPECT_EQ(ujra.Konyvjelzok().Lista()[0].nev, "Fő tér");
    ujra.Ugras(0);
    ASSERT_EQ(ujNezetek.size(), 1u);
    EXPECT_EQ(ujNezetek[0], zoom);
    ujra.Ugras(1);
    EXPECT_TRUE(logika.Nezet().KezdoNezet());
    // Worked out from the width like any other view, the factor would be 1000 / 1010, about 0.99.
    EXPECT_EQ(logika.Nezet().Szorzo, 1.0);  // the initial view keeps its own factor
    EXPECT_TRUE(uzenetek.uzenetek.empty());
    // Not allowed (Fokuszolo below its full size): nothing happens.
    engedve = false;
    ujra.Ugras(0);
    EXPECT_EQ(ujNezetek.size(), 2u);
}

TEST_F(KonyvjelzoLogikaTeszt, ReplacingAsksAndEmptyNamesAreRefused) {
    TKonyvjelzoLogika k(logika, *this, uzenetek);
    k.Betoltes();
    EXPECT_FALSE(k.Mentes(" \t"));
    EXPECT_EQ(uzenetek.uzenetek.back().szoveg, "Adjon nevet a könyvjelzőnek!");
    ASSERT_TRUE(k.Mentes("a"));
    logika.NezetBeallit(Nezet(10, 110, 10, 60));
    // Answers are used up in order. With this one gone, the next question gets Igen.
    uzenetek.valaszok.push_back(platform::Valasz::Nem);
    EXPECT_FALSE(k.Mentes("a"));
    EXPECT_EQ(k.Konyvjelzok().Lista()[0].terulet.jobb, 1010);
    EXPECT_TRUE(k.Mentes("a"));  // answered Igen
    EXPECT_EQ(k.Konyvjelzok().Lista()[0].terulet.jobb, 110);
    // The first save of "a" asked nothing, since the name was still free.
    EXPECT_EQ(uzenetek.kerdesek.size(), 2u);
    k.Torles(0);
    EXPECT_TRUE(k.Konyvjelzok().Lista().empty());
    // Torles writes the file itself; no further save is needed.
    EXPECT_EQ(Tartalom(mappa / "konyvjelzok.txt"), "");
}

TEST_F(KonyvjelzoLogikaTeszt, ReadOnlyFileKeepsTheBookmarksInMemory) {
    std::ofstream(mappa / "konyvjelzok.txt").flush();
    ASSERT_EQ(::chmod((mappa / "konyvjelzok.txt").c_str(), 0444), 0);
    TKonyvjelzoLogika k(logika, *this, uzenetek);
    k.Betoltes();
    // True means that the bookmark was accepted into the list, not that it reached the disk. The
    // failed write is told by the message alone.
    EXPECT_TRUE(k.Mentes("Csak olvasható"));
    ASSERT_EQ(uzenetek.uzenetek.size(), 1u);
    EXPECT_EQ(uzenetek.uzenetek[0].tipus, platform::UzenetTipus::Hiba);
    EXPECT_NE(uzenetek.uzenetek[0].szoveg.find("nem menthetők"), std::string::npos);
    EXPECT_NE(uzenetek.uzenetek[0].szoveg.find((mappa / "konyvjelzok.txt").string()), std::string::npos);
    EXPECT_NE(uzenetek.uzenetek[0].szoveg.find("csak olvasható"), std::string::npos);
    EXPECT_EQ(Tartalom(mappa / "konyvjelzok.txt"), "");
    ASSERT_EQ(k.Konyvjelzok().Lista().size(), 1u);
    k.Ugras(0);
    EXPECT_EQ(ujNezetek.size(), 1u);
}

TEST_F(KonyvjelzoLogikaTeszt, AViewTooSmallForThisWindowIsRefusedWithAMessage) {
    // A valid line, since right is greater than left, so it loads. At scale 1 it is only 0.2 base
    // pixels wide, which leaves no area to show; that depends on the window, so the refusal comes
    // at the jump.
    std::ofstream(mappa / "konyvjelzok.txt") << "apró\t1\t1.2\t1\t1.2\n";
    TKonyvjelzoLogika k(logika, *this, uzenetek);
    k.Betoltes();
    ASSERT_EQ(k.Konyvjelzok().Lista().size(), 1u);
    k.Ugras(0);
    EXPECT_TRUE(ujNezetek.empty());
    EXPECT_NE(uzenetek.uzenetek.back().szoveg.find("\"apró\" könyvjelző nézete nem mutatható meg"),
              std::string::npos);
}

}  // namespace
