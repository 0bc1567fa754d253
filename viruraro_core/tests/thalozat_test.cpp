/*
 * Feeds THalozat fixed-column point and edge texts and checks the tables, search results and
 * messages that come out. P and E build single lines; the HalozatTeszt fixture passes them on as
 * strings, while the HalozatFajlok tests write them to files in a temporary folder. A load returns
 * nothing on success and the error text on failure. Points and edges are numbered from 1 in the
 * order of their lines, so moving a line in a test changes the expected indexes. Several tests
 * load twice into one object, which also shows that the earlier network is replaced.
 */
#include "viruraro_core/thalozat.h"
#include "testsupport/ideiglenesmappa.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>

#include <sys/stat.h>

using viruraro::THalozat;

namespace {

// One "pontok.txt" line: identifier padded to 6, X and Y right-aligned in 10 columns.
std::string P(std::string azon, int x, int y) {
    char sor[64];
    // Works on its own copy and counts bytes: a shorter identifier is padded with spaces, a longer
    // one would be cut, so the coordinates begin at column 7 either way.
    azon.resize(6, ' ');
    std::snprintf(sor, sizeof sor, "%s%10d%10d\r\n", azon.c_str(), x, y);
    return sor;
}

// Builds one edge line: start and end identifier in 6 bytes each, then the street name from column
// 13. With an empty name the line is 14 bytes long, line end included, which the capacity test
// relies on.
std::string E(std::string kezdo, std::string veg, const std::string& ut) {
    kezdo.resize(6, ' ');
    veg.resize(6, ' ');
    return kezdo + veg + ut + "\r\n";
}

class HalozatTeszt : public testing::Test {
protected:
    std::unique_ptr<THalozat> h = std::make_unique<THalozat>();
    // The default image of 1010 x 510 leaves 1000 x 500 for the map, the numbers that the scale
    // expectations divide.
    std::optional<std::string> Betolt(const std::string& pontok, const std::string& elek, int W = 1010,
                                      int H = 510) {
        return h->HalozatBetoltesSzovegbol(W, H, pontok, elek);
    }
};

TEST_F(HalozatTeszt, LoadsPointsEdgesBoxAndScale) {
    const auto pontok = P("A", 0, 0) + P("B", 100, 50) + P("C", 200, 100) + P("D", 50, -20);
    // Lines are grouped by start point in the order of the point file (A, B, B, D), as the
    // first-edge table needs.
    const auto elek =
        E("A", "B", "Fő utca") + E("B", "A", "Fő utca") + E("B", "C", "Kossuth Lajos utca") + E("D", "A", "");
    ASSERT_FALSE(Betolt(pontok, elek));
    EXPECT_EQ(h->PontSzam(), 4);
    EXPECT_EQ(h->ElSzam(), 4);
    EXPECT_EQ(h->PontAzon(2), "B     ");
    EXPECT_EQ(h->MinX(), 0);
    EXPECT_EQ(h->MaxX(), 200);
    EXPECT_EQ(h->MinY(), -20);
    EXPECT_EQ(h->MaxY(), 100);
    // The box is 200 wide and 120 high, so the height decides: 500 / 120 = 4.17 is less than 1000
    // / 200 = 5.
    EXPECT_DOUBLE_EQ(h->Skala(), std::min(1000.0 / 200, 500.0 / 120));
    EXPECT_DOUBLE_EQ(h->AlapX(2), 100 * h->Skala());
    // Base coordinates count from the low edge of the box: A has Y 0 and MinY is -20, which gives
    // 20 units.
    EXPECT_DOUBLE_EQ(h->AlapY(1), 20 * h->Skala());
    // forward star: A has 1 edge, B 2, C none, D 1
    EXPECT_EQ(h->KimenoElekSzama(1), 1);
    EXPECT_EQ(h->KimenoElekSzama(2), 2);
    EXPECT_EQ(h->KimenoElekSzama(3), 0);
    EXPECT_EQ(h->KimenoElekSzama(4), 1);
    // One entry past the last point holds the edge count plus 1. Point i owns the edges from
    // ElsoEl(i) up to ElsoEl(i + 1) - 1, so D, the fourth point, has just edge 4.
    EXPECT_EQ(h->ElsoEl(5), 5);
    EXPECT_EQ(h->VegPont(3), 3);
    EXPECT_EQ(h->UtNev(3), "Kossuth Lajos");  // cut to 13 characters
    EXPECT_EQ(h->UtNev(4), "");
    EXPECT_EQ(h->ElKeres(2, 3), 3);
    // 0 means no such edge: B to C exists, C to B does not.
    EXPECT_EQ(h->ElKeres(3, 2), 0);
}

TEST_F(HalozatTeszt, EmptyPointFileGivesEmptyNetwork) {
    // With no points the edge line can match nothing; it is dropped and the load still succeeds.
    ASSERT_FALSE(Betolt("", E("A", "B", "x")));
    EXPECT_EQ(h->PontSzam(), 0);
    EXPECT_EQ(h->ElSzam(), 0);
    EXPECT_EQ(h->ElsoEl(1), 1);
    EXPECT_FALSE(h->PontKeres("A     ").talalt);
}

TEST_F(HalozatTeszt, LeadingPointsWithoutEdgesAndDuplicateEdges) {
    std::string pontok;
    for (const char* a : {"P1", "P2", "P3", "P4", "P5", "P6"}) pontok += P(a, 1, 2);
    const auto elek = E("P5", "P6", "Első") + E("P5", "P6", "Második") + E("P6", "P5", "Vissza");
    ASSERT_FALSE(Betolt(pontok, elek));
    // P1 to P4 have no edges, so their entries equal that of P5, the next point that has some. P5
    // owns edges 1 and 2, P6 owns edge 3, and the closing entry is 4.
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(h->ElsoEl(i), 1) << i;
    EXPECT_EQ(h->ElsoEl(6), 3);
    EXPECT_EQ(h->ElsoEl(7), 4);
    EXPECT_EQ(h->KimenoElekSzama(5), 2);
    EXPECT_EQ(h->KimenoElekSzama(6), 1);  // edges are directed
    EXPECT_EQ(h->ElKeres(5, 6), 2);       // the later of the two
    EXPECT_EQ(h->UtNev(h->ElKeres(5, 6)), "Második");
}

TEST_F(HalozatTeszt, IdentifiersCompareWithTheirPadding) {
    const auto pontok = P("A1", 0, 0) + P("A2", 10, 10);
    // "A1" alone at the end of the line (shorter field) matches nothing; blank lines are skipped.
    const auto elek = std::string("A2    A1\r\n") + "\r\n" + E("A1", "A2", "Út") + "A1    A2    \r\n";
    ASSERT_FALSE(Betolt(pontok, elek));
    EXPECT_EQ(h->ElSzam(), 2);
    EXPECT_EQ(h->UtNev(1), "Út");
    // The line starting at A2 was the one dropped; both kept edges start at A1.
    EXPECT_EQ(h->KimenoElekSzama(2), 0);
    EXPECT_TRUE(h->PontKeres("A1    ").talalt);
    EXPECT_FALSE(h->PontKeres("A1").talalt);
    EXPECT_EQ(h->PontKeres("A1    XYZ").index, 1);  // a longer key is cut to 6
}

TEST_F(HalozatTeszt, SearchReturnsInsertPositionAndComparesUnsignedBytes) {
    // With signed bytes 0xC1 would be negative and come before "B", and the search would turn the
    // wrong way and miss the third point.
    const auto pontok = P("B", 0, 0) + P("D", 1, 1) + P("\xC1", 2, 2);  // Á sorts after ASCII
    ASSERT_FALSE(Betolt(pontok, ""));
    // For a missing key the index is the place where it would be inserted, from 1 to the point
    // count plus 1: "C" belongs before D at 2, 0xFF after all three at 4. An unpadded "B" is a
    // prefix of the stored "B     ", so it sorts before it and is not found.
    struct Eset {
        std::string kulcs;
        bool talalt;
        int index;
    } esetek[] = {{"A     ", false, 1}, {"B     ", true, 1},    {"C     ", false, 2}, {"D     ", true, 2},
                  {"E     ", false, 3}, {"\xC1     ", true, 3}, {"\xFF", false, 4},   {"B", false, 1}};
    for (const auto& e : esetek) {
        const auto r = h->PontKeres(e.kulcs);
        EXPECT_EQ(r.talalt, e.talalt) << e.kulcs;
        EXPECT_EQ(r.index, e.index) << e.kulcs;
    }
}

TEST_F(HalozatTeszt, CoordinateFields) {
    // The two texts are simply joined after a 6-byte identifier, so x has to be exactly 10
    // characters wide, or y would slide into other columns. In rows that must fail, vx and vy are
    // not compared.
    struct Eset {
        const char* x;  // columns 7-16
        const char* y;  // columns 17-26 and whatever follows
        bool jo;
        int vx, vy;
    } esetek[] = {
        {"      -120", "       +15", true, -120, 15},
        {"         1", "         2 and a comment", true, 1, 2},
        {"2147483647", "-214748364", true, 2147483647, -214748364},
        {"       120", "-2147483648", true, 120, -214748364},  // only 10 columns are read
        {"   120    ", "         7", false, 0, 0},             // spaces after the digits in X
        {"         1", "      2   ", false, 0, 0},             // spaces after the digits in Y
        {"2147483648", "         1", false, 0, 0},             // out of range
        {"    -   12", "         1", false, 0, 0},
        {"         -", "         1", false, 0, 0},
        {"-000000001", "+000000002", true, -1, 2},
        {"       +-5", "         1", false, 0, 0},  // one sign only
        {"       ++5", "         1", false, 0, 0},
        {"       -+5", "         1", false, 0, 0},
        {"       --5", "         1", false, 0, 0},
        {"         +", "         1", false, 0, 0},
        {"         1", "", false, 0, 0},  // Y missing
        {"", "", false, 0, 0},
    };
    for (const auto& e : esetek) {
        const std::string sor = std::string("A     ") + e.x + e.y;
        const auto hiba = Betolt(sor + "\r\n", "");
        EXPECT_EQ(!hiba, e.jo) << sor;
        if (e.jo) {
            EXPECT_EQ(h->PontX(1), e.vx) << sor;
            EXPECT_EQ(h->PontY(1), e.vy) << sor;
        }
    }
}

TEST_F(HalozatTeszt, BadLineNamesFileLineAndTextAndLeavesEmptyMap) {
    // Columns 7-16 of the third line are five spaces, "12x" and two spaces; the message quotes the
    // whole field with its spaces. The two good points before it are thrown away as well.
    const auto hiba = Betolt(P("A", 1, 1) + P("B", 2, 2) + "B          12x        3\r\n", E("A", "B", "x"));
    ASSERT_TRUE(hiba);
    EXPECT_EQ(*hiba, "Hiba a(z) \"pontok.txt\" fájl 3. sorában: \"     12x  \" nem érvényes egész szám.");
    EXPECT_EQ(h->PontSzam(), 0);
    EXPECT_EQ(h->ElSzam(), 0);
    EXPECT_EQ(h->ElsoEl(1), 1);

    // Blank lines are skipped in the edge text only; among the points they are an error, even at
    // the very end.
    const auto ures = Betolt(P("A", 1, 1) + "\r\n", "");  // a blank line at the end
    ASSERT_TRUE(ures);
    EXPECT_EQ(*ures, "Hiba a(z) \"pontok.txt\" fájl 2. sorában: \"\" nem érvényes egész szám.");
    EXPECT_EQ(h->PontSzam(), 0);
}

TEST_F(HalozatTeszt, LineEndsOfAllKinds) {
    // The first 26 bytes are the line without its end (6 + 10 + 10), so each point gets a
    // different ending: LF, CR and none at all.
    ASSERT_FALSE(Betolt(
        P("A", 1, 2).substr(0, 26) + "\n" + P("B", 3, 4).substr(0, 26) + "\r" + P("C", 5, 6).substr(0, 26),
        "A     B     LF\nB     C     CR\r"));
    EXPECT_EQ(h->PontSzam(), 3);
    EXPECT_EQ(h->ElSzam(), 2);
    EXPECT_EQ(h->UtNev(2), "CR");
}

TEST_F(HalozatTeszt, DegenerateExtent) {
    // Equal X values would make a box of zero width, so MaxX is moved 2 beyond them, from 7 to 9.
    // A single point gets the same in Y: 3 becomes 5, and the scale is 500 / 2 = 250.
    ASSERT_FALSE(Betolt(P("A", 7, 0) + P("B", 7, 100), ""));
    EXPECT_EQ(h->MaxX(), 9);
    EXPECT_DOUBLE_EQ(h->Skala(), 500.0 / 100);  // vertical extent only
    ASSERT_FALSE(Betolt(P("A", 7, 3), ""));
    EXPECT_EQ(h->MaxY(), 5);
    EXPECT_DOUBLE_EQ(h->Skala(), 500.0 / 2);
}

TEST_F(HalozatTeszt, CapacityIsNeverExceeded) {
    std::string pontok;
    char azon[8];
    // The loop runs up to and including MaxPont, one point more than fits. Zero-padded numbers
    // keep the identifiers 6 wide and in rising order.
    for (int i = 0; i <= THalozat::MaxPont; ++i) {
        std::snprintf(azon, sizeof azon, "%06d", i);
        pontok += P(azon, i, i);
    }
    auto hiba = Betolt(pontok, "");
    ASSERT_TRUE(hiba);
    EXPECT_NE(hiba->find("10000"), std::string::npos);
    EXPECT_EQ(h->PontSzam(), 0);

    std::string elek;
    for (int i = 0; i <= THalozat::MaxEl; ++i) elek += E("A", "B", "");
    hiba = Betolt(P("A", 0, 0) + P("B", 1, 1), elek);
    ASSERT_TRUE(hiba);
    EXPECT_NE(hiba->find("60000"), std::string::npos);
    EXPECT_EQ(h->ElSzam(), 0);
    // Cutting 14 bytes removes exactly one edge line, which leaves MaxEl of them.
    ASSERT_FALSE(Betolt(P("A", 0, 0) + P("B", 1, 1), elek.substr(14)));  // exactly 60000 fit
    EXPECT_EQ(h->ElSzam(), THalozat::MaxEl);
}

TEST_F(HalozatTeszt, OutOfOrderEdgesStayInsideTheTables) {
    const auto pontok = P("A", 0, 0) + P("B", 1, 1) + P("C", 2, 2);
    // This larger network fills the tables first, so an entry that the next load failed to set
    // would show an old value.
    ASSERT_FALSE(Betolt(pontok + P("D", 3, 3) + P("E", 4, 4), E("D", "E", "") + E("E", "D", "")));
    ASSERT_FALSE(Betolt(pontok, E("C", "A", "") + E("A", "B", "") + E("B", "C", "")));
    // Every entry is still set, to what the grouping steps give: C's edge is lost to A.
    const int vart[] = {1, 3, 4, 4};
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(h->ElsoEl(i), vart[i - 1]) << i;
}

TEST_F(HalozatTeszt, RandomAndHugeInputNeverCrashes) {
    // The fixed seed makes a failing round repeatable.
    std::mt19937 gen(12345);
    std::uniform_int_distribution<int> bajt(0, 255);
    const std::string jo = P("A", 0, 0) + P("B", 5, 5);
    for (int kor = 0; kor < 300; ++kor) {
        std::string szemet(gen() % 400, '\0');
        for (auto& c : szemet) c = static_cast<char>(bajt(gen));
        // Results are ignored on purpose, as either outcome is acceptable for random bytes. The
        // three calls put the garbage in both texts, in the edges alone, and then cut good point
        // lines at a random byte.
        Betolt(szemet, szemet);
        Betolt(jo, szemet);
        Betolt(jo.substr(0, gen() % jo.size()), jo);
    }
    // Text after column 26 of a point line is ignored whatever its length, and a street name of
    // two million bytes is still cut to 13.
    const std::string hosszu = P("A", 1, 2).substr(0, 26) + std::string(2'000'000, 'x') + "\r\n";
    EXPECT_FALSE(Betolt(hosszu, "A     A     " + std::string(2'000'000, 'y')));
    EXPECT_EQ(h->UtNev(1), "yyyyyyyyyyyyy");
}

TEST(HalozatFajlok, MissingFilesGiveMessageAndEmptyNetwork) {
    const teszt::IdeiglenesMappa ideiglenes;
    const auto& mappa = ideiglenes.ut();
    auto h = std::make_unique<THalozat>();
    auto hiba = h->HalozatBetoltes(800, 600, mappa);
    ASSERT_TRUE(hiba);
    EXPECT_NE(hiba->find("\"pontok.txt\""), std::string::npos);

    // A bad point line is met before the missing edge file.
    std::ofstream(mappa / "pontok.txt") << P("A", 0, 0) << "B         1x         0\r\n";
    hiba = h->HalozatBetoltes(800, 600, mappa);
    ASSERT_TRUE(hiba);
    EXPECT_NE(hiba->find("\"pontok.txt\" fájl 2. sorában"), std::string::npos) << *hiba;

    // Each temporary stream truncates the file when it opens and closes it at the end of the
    // statement, so the next load sees the new content complete.
    std::ofstream(mappa / "pontok.txt") << P("A", 0, 0) << P("B", 10, 10);
    hiba = h->HalozatBetoltes(800, 600, mappa);
    ASSERT_TRUE(hiba);
    EXPECT_NE(hiba->find("\"elek.txt\""), std::string::npos);
    // The points were good this time, yet a failure in the edge file leaves the network empty too.
    EXPECT_EQ(h->PontSzam(), 0);

    std::filesystem::create_directory(mappa / "elek.txt");  // a folder of that name cannot be read
    hiba = h->HalozatBetoltes(800, 600, mappa);
    ASSERT_TRUE(hiba);
    EXPECT_NE(hiba->find("\"elek.txt\""), std::string::npos);
    // The folder has to go before a regular file can be created under its name.
    std::filesystem::remove(mappa / "elek.txt");

    std::ofstream(mappa / "elek.txt") << E("A", "B", "Fő utca");
    EXPECT_FALSE(h->HalozatBetoltes(800, 600, mappa));
    EXPECT_EQ(h->PontSzam(), 2);
    EXPECT_EQ(h->ElSzam(), 1);
}

TEST_F(HalozatTeszt, ReportsUnsortedIdentifiersAndSkippedEdgeLines) {
    // B comes after C: the load itself goes on as before, but the user hears about it.
    const auto pontok = P("A", 0, 0) + P("C", 2, 2) + P("B", 1, 1) + P("D", 3, 3);
    const auto elek = E("A", "C", "") + "\r\n" + E("A", "X", "") + E("Q", "A", "") + "rövid\r\n";
    ASSERT_FALSE(Betolt(pontok, elek));
    ASSERT_EQ(h->Figyelmeztetesek().size(), 2u);
    EXPECT_NE(h->Figyelmeztetesek()[0].find("3. sor (\"B     \")"), std::string::npos)
        << h->Figyelmeztetesek()[0];
    // The empty line holds no edge and is not counted; the first real loss is line 3.
    EXPECT_NE(h->Figyelmeztetesek()[1].find("3 sorát kihagytam"), std::string::npos)
        << h->Figyelmeztetesek()[1];
    // Skipped lines are numbered by their place in the file, with the blank second line counted.
    EXPECT_NE(h->Figyelmeztetesek()[1].find("3. sor: \"A     X     \""), std::string::npos)
        << h->Figyelmeztetesek()[1];

    // Equal identifiers are out of order too; a clean load reports nothing.
    ASSERT_FALSE(Betolt(P("A", 0, 0) + P("A", 1, 1), ""));
    EXPECT_EQ(h->Figyelmeztetesek().size(), 1u);
    // "A" padded with spaces sorts before "A1", because a space is less than "1".
    ASSERT_FALSE(Betolt(P("A", 0, 0) + P("A1", 1, 1) + P("B", 1, 1), E("A", "B", "") + "\r\n"));
    EXPECT_TRUE(h->Figyelmeztetesek().empty());
}

TEST(HalozatFajlok, OnlyRegularFilesAreOpenedAndMessagesNameTheFolder) {
    const teszt::IdeiglenesMappa ideiglenes;
    const auto& mappa = ideiglenes.ut();
    auto h = std::make_unique<THalozat>();
    // A pipe with no writer would block an open for ever; it must be refused at once.
    ASSERT_EQ(mkfifo((mappa / "pontok.txt").c_str(), 0600), 0);
    auto hiba = h->HalozatBetoltes(800, 600, mappa);
    ASSERT_TRUE(hiba);
    EXPECT_NE(hiba->find("\"pontok.txt\" fájl nem nyitható meg"), std::string::npos) << *hiba;
    EXPECT_NE(hiba->find(mappa.string()), std::string::npos) << *hiba;
    // Opening the pipe for writing with no reader would block the test itself, so it is removed
    // before a regular file takes its name.
    std::filesystem::remove(mappa / "pontok.txt");

    // A sparse file far over any valid size is refused before anything is allocated for it.
    std::ofstream(mappa / "pontok.txt") << P("A", 0, 0);
    // The shift is done in uintmax_t since 1 << 40 does not fit an int. The file only gets the
    // length of 1 TiB, with no data written.
    std::filesystem::resize_file(mappa / "pontok.txt", std::uintmax_t{1} << 40);
    hiba = h->HalozatBetoltes(800, 600, mappa);
    ASSERT_TRUE(hiba);
    EXPECT_NE(hiba->find("\"pontok.txt\" fájl nem nyitható meg. A fájl nagyobb a megengedett"),
              std::string::npos)
        << *hiba;
    // An empty point file is valid, so the load goes on to the edge file, which is the one under
    // test now.
    std::filesystem::resize_file(mappa / "pontok.txt", 0);
    // Writes nothing but creates the file, as resize_file needs an existing one.
    std::ofstream(mappa / "elek.txt") << "";
    std::filesystem::resize_file(mappa / "elek.txt", std::uintmax_t{1} << 40);
    hiba = h->HalozatBetoltes(800, 600, mappa);
    ASSERT_TRUE(hiba);
    EXPECT_NE(hiba->find("\"elek.txt\" fájl nem nyitható meg. A fájl nagyobb"), std::string::npos) << *hiba;
    std::filesystem::remove(mappa / "pontok.txt");
    std::filesystem::remove(mappa / "elek.txt");

    // B before A gives the first warning. The search in this wrong order finds only one of the two
    // identifiers, so the edge line is skipped and gives the second.
    std::ofstream(mappa / "pontok.txt") << P("B", 0, 0) << P("A", 10, 10);
    std::ofstream(mappa / "elek.txt") << E("A", "B", "");
    EXPECT_FALSE(h->HalozatBetoltes(800, 600, mappa));
    ASSERT_EQ(h->Figyelmeztetesek().size(), 2u);
    for (const auto& f : h->Figyelmeztetesek()) EXPECT_NE(f.find(mappa.string()), std::string::npos) << f;
}

}  // namespace

namespace {

// Every edge line kept or skipped as the binary search of its two identifiers says, in sorted
// and unsorted point files, with short lines and a last line without its end.
TEST_F(HalozatTeszt, EdgesFollowTheIdentifierSearchExactly) {
    std::mt19937 gen(99);
    // Spaces inside identifiers and bytes above 127 test the padding and the unsigned order; no
    // line-end byte is among them, so an identifier cannot break its line.
    const std::string betuk = "AB \xc1\xf5\xff";
    const auto azon = [&] {
        std::string a(6, ' ');
        for (auto& c : a) c = betuk[gen() % betuk.size()];
        return a;
    };
    for (bool rendezett : {true, false}) {
        SCOPED_TRACE(rendezett ? "sorted" : "unsorted");
        std::vector<std::string> azonok(300);
        for (auto& a : azonok) a = azon();
        if (rendezett) {
            // Sorts by unsigned bytes, the order in which PontKeres searches. Equal neighbours are
            // then removed, since duplicates count as out of order.
            std::sort(azonok.begin(), azonok.end(), [](const std::string& a, const std::string& b) {
                return std::lexicographical_compare(
                    a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
                        return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
                    });
            });
            azonok.erase(std::unique(azonok.begin(), azonok.end()), azonok.end());
        }
        std::string pontok;
        for (std::size_t i = 0; i < azonok.size(); ++i) pontok += azonok[i] + "         1         2\r\n";
        std::vector<std::string> sorok;
        for (int k = 0; k < 2000; ++k) {
            // Three times out of four a listed identifier is taken, otherwise a random one that is
            // mostly unknown, so both kept and skipped lines occur.
            const std::string kezdo = gen() % 4 ? azonok[gen() % azonok.size()] : azon();
            const std::string veg = gen() % 4 ? azonok[gen() % azonok.size()] : azon();
            std::string sor = kezdo + veg + "Ut";
            // Lengths run from 0 to 12: 0 leaves a blank line, while 12 loses only the street name
            // and can still be an edge.
            if (gen() % 10 == 0) sor.resize(gen() % 13);  // cut inside an identifier
            sorok.push_back(sor);
        }
        std::string elek;
        for (const auto& s : sorok) elek += s + "\n";
        elek += azonok[0] + azonok[1].substr(0, 5);  // the last line ends early, with no line end
        // The list must match the text line for line, so the unfinished last line is recorded too.
        // Its end identifier has 5 bytes and can match no point.
        sorok.push_back(azonok[0] + azonok[1].substr(0, 5));
        ASSERT_FALSE(Betolt(pontok, elek));
        // The expectation comes from PontKeres, not from the list of identifiers: in the unsorted
        // round the search may miss a point that exists, and the load has to miss it as well.
        std::vector<int> vart;
        for (const auto& s : sorok) {
            const auto k = h->PontKeres(s.substr(0, std::min<std::size_t>(6, s.size())));
            // substr would throw for a line shorter than 6 bytes, so a missing end identifier is
            // searched as an empty key.
            const auto v = h->PontKeres(s.size() > 6 ? s.substr(6, 6) : "");
            if (k.talalt && v.talalt) vart.push_back(v.index);
        }
        // Stops here on a wrong count, so the loop does not ask for edges that were not loaded.
        // Kept edges stay in line order, and the zero-based j belongs to edge j + 1.
        ASSERT_EQ(h->ElSzam(), static_cast<int>(vart.size()));
        for (std::size_t j = 0; j < vart.size(); ++j)
            EXPECT_EQ(h->VegPont(static_cast<int>(j) + 1), vart[j]) << j;
    }
}

}  // namespace
