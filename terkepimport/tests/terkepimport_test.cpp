/*
 * Imports whole OSM files and checks what is written, mostly by reading the folder back with
 * teszt::Betoltes. The VarosImport tests run on a small town as XML and as PBF and share one
 * fixture, which holds the temporary folder and the recorded progress. Two further tests compare a
 * Kaposvár import with the shipped network and the command-line program with the library.
 */
#include "terkepimport/terkepimport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>

#include "terkepimport/tests/tesztsegito.h"
#include "testsupport/ideiglenesmappa.h"

using terkepimport::TeglalapElemzes;
using terkepimport::TerkepImport;
using terkepimport::TImportBeallitas;

namespace {

// The hand-written town: a two-way main street, a street with a shape point and an over-long
// Hungarian name, a one-way street each way (yes and -1), an unnamed link to a roundabout, and
// what is not kept by default (a footway, a building, a pedestrian area).
const std::vector<std::string> VarosElek{
    "P00001 -> P00002 Fő utca",       "P00002 -> P00001 Fő utca",
    "P00002 -> P00003 Fő utca",       "P00002 -> P00004 Árvíztűrő tük",
    "P00003 -> P00002 Fő utca",       "P00003 -> P00006 Egyirányú köz",
    "P00004 -> P00002 Árvíztűrő tük", "P00004 -> P00005 Árvíztűrő tük",
    "P00005 -> P00004 Árvíztűrő tük", "P00006 -> P00008 ",
    "P00007 -> P00006 Visszafelé",    "P00008 -> P00006 ",
    "P00008 -> P00009 Körforgalom",   "P00009 -> P00010 Körforgalom",
    "P00010 -> P00008 Körforgalom",
};

class VarosImport : public testing::TestWithParam<const char*> {
protected:
    // The PBF is made from the same XML file, so both formats must give identical networks and one
    // set of expectations serves both.
    void SetUp() override {
        forras = Adat("varos.osm");
        if (std::string(GetParam()) == "pbf") {
            forras = ideiglenes / "varos.osm.pbf";
            teszt::PbfIras(Adat("varos.osm"), forras);
        }
    }
    static std::filesystem::path Adat(const std::string& nev) { return teszt::Adat(nev); }

    // Every call writes to the same folder and reports to the same folyamat, so a second import in
    // a test overwrites the first one's files and adds to its list of reports.
    terkepimport::TImportEredmeny Import(std::optional<std::string> teglalap = std::nullopt) {
        TImportBeallitas b;
        b.forras = forras;
        b.mappa = ideiglenes / "terkep";
        if (teglalap) b.teglalap = TeglalapElemzes(*teglalap).teglalap;
        return TerkepImport(b, folyamat);
    }

    teszt::IdeiglenesMappa ideiglenes;
    std::filesystem::path forras;
    teszt::TFolyamatFigyelo folyamat;
};

TEST_P(VarosImport, TheViewersLoaderReadsTheExpectedNetwork) {
    const auto eredmeny = Import();
    EXPECT_EQ(eredmeny.pontok, 10);
    EXPECT_EQ(eredmeny.elek, 15);
    EXPECT_EQ(eredmeny.tajekoztatas, "");
    const auto b = teszt::Betoltes(ideiglenes / "terkep");
    ASSERT_EQ(b.hiba, "");
    EXPECT_EQ(b.elek, VarosElek);
    ASSERT_EQ(b.pontok.size(), 10u);
    // UTM 33N metres, north up: 0.005 degrees east at 46.35 N are 384 m.
    EXPECT_EQ(b.pontok.at("P00001"), std::make_pair(713897, 5136692));
    EXPECT_EQ(b.pontok.at("P00002"), std::make_pair(714281, 5136706));
    const auto [x4, y4] = b.pontok.at("P00005");
    EXPECT_NEAR(y4 - b.pontok.at("P00002").second, 556, 3);  // 0.005 degrees north
    EXPECT_NEAR(x4 - b.pontok.at("P00002").first, -17, 3);   // the grid's north leans at the zone's edge

    EXPECT_FALSE(folyamat.reszek.empty());
    // Progress may stand still between reports but not go back, and must end at 1.
    EXPECT_TRUE(std::is_sorted(folyamat.reszek.begin(), folyamat.reszek.end()));
    EXPECT_DOUBLE_EQ(folyamat.reszek.back(), 1.0);
}

TEST_P(VarosImport, FilesAreWindows1250WithCrLfInFixedColumns) {
    Import();
    const std::string pontok = teszt::Tartalom(ideiglenes / "terkep" / "pontok.txt");
    // A line is 6 characters of identifier, two right-aligned columns of 10 and CRLF: 28 bytes, so
    // ten points make 280.
    EXPECT_EQ(pontok.substr(0, 28), "P00001    713897   5136692\r\n");
    EXPECT_EQ(pontok.size(), 10u * 28);
    const std::string elek = teszt::Tartalom(ideiglenes / "terkep" / "elek.txt");
    // Two identifiers without a gap, then the name in one byte per letter: 12 + 7 + 2 = 21 bytes,
    // with ő as F5.
    EXPECT_EQ(elek.substr(0, 21), "P00001P00002F\xF5 utca\r\n");
    // The CRLF in the searched text fixes where the long name is cut: after 13 characters.
    EXPECT_NE(elek.find("P00002P00004\xC1rv\xEDzt\xFBr\xF5 t\xFCk\r\n"), std::string::npos);
    const std::string forrasSzoveg = teszt::Tartalom(ideiglenes / "terkep" / "forras-osm.txt");
    EXPECT_NE(forrasSzoveg.find("© OpenStreetMap contributors"), std::string::npos);
    EXPECT_NE(forrasSzoveg.find("ODbL"), std::string::npos);
    EXPECT_NE(forrasSzoveg.find("UTM 33N"), std::string::npos);
}

TEST_P(VarosImport, ARoadCrossingTheRectangleEndsOnItsBorder) {
    // The west edge cuts the main street half-way between its first two nodes.
    Import("17.7825,46.345,17.81,46.36");
    const auto b = teszt::Betoltes(ideiglenes / "terkep");
    // The list stays the same because a border point takes the place of the first node, which lies
    // outside; P00001 moves to about 714089 east.
    EXPECT_EQ(b.elek, VarosElek);
    EXPECT_NEAR(b.pontok.at("P00001").first, (713897 + 714281) / 2, 2);

    // Only the roundabout and the link's last stretch from the border.
    Import("17.799,46.3485,17.803,46.3515");
    const auto k = teszt::Betoltes(ideiglenes / "terkep");
    // Numbering starts afresh: P00001 is the link's border point, the other three are the
    // roundabout.
    EXPECT_EQ(k.elek, (std::vector<std::string>{
                          "P00001 -> P00002 ", "P00002 -> P00001 ", "P00002 -> P00003 Körforgalom",
                          "P00003 -> P00004 Körforgalom", "P00004 -> P00002 Körforgalom"}));
}

TEST_P(VarosImport, MoreClassesBringTheirRoads) {
    TImportBeallitas b;
    b.forras = forras;
    b.mappa = ideiglenes / "terkep";
    // This replaces the default classes, so the streets are left out as well.
    b.utak = {"footway", "pedestrian"};  // the pedestrian area stays out
    const auto eredmeny = TerkepImport(b, folyamat);
    EXPECT_EQ(teszt::Betoltes(b.mappa).elek,
              (std::vector<std::string>{"P00001 -> P00002 Gyalogút", "P00002 -> P00001 Gyalogút"}));
    EXPECT_EQ(eredmeny.pontok, 2);
}

TEST_P(VarosImport, ACancelAtAnyPointLeavesTheFolderAsItWas) {
    const auto mappa = ideiglenes / "terkep";
    std::filesystem::create_directory(mappa);
    teszt::Iras(mappa / "pontok.txt", "régi pontok\r\n");
    teszt::Iras(mappa / "elek.txt", "régi élek\r\n");
    const auto elotte = teszt::MappaTartalom(mappa);
    // One complete run counts the progress reports, which gives the number of points where a
    // cancel is tried.
    Import();
    const int jelentesek = static_cast<int>(folyamat.reszek.size());
    for (int n = 0; n < jelentesek; ++n) {
        // The complete run replaced the old files and added forras-osm.txt, so the old state is
        // restored first; remove does nothing if the file is absent.
        teszt::Iras(mappa / "pontok.txt", "régi pontok\r\n");
        teszt::Iras(mappa / "elek.txt", "régi élek\r\n");
        std::filesystem::remove(mappa / "forras-osm.txt");
        // With n = 0 the import is cancelled from the start, with the highest n after the last
        // report but one.
        teszt::TFolyamatFigyelo megszakito(n);
        TImportBeallitas b;
        b.forras = forras;
        b.mappa = mappa;
        EXPECT_THROW(TerkepImport(b, megszakito), terkepimport::TMegszakitva) << n;
        EXPECT_EQ(teszt::MappaTartalom(mappa), elotte) << n;
    }
}

INSTANTIATE_TEST_SUITE_P(OsmEsPbf, VarosImport, testing::Values("osm", "pbf"));

// The extract the shipped Kaposvár network was made from gives every point and every edge of it,
// with the same coordinates and names; the shipped one keeps only the largest connected part.
TEST(KaposvarImport, HoldsTheShippedNetwork) {
    teszt::IdeiglenesMappa ideiglenes;
    TImportBeallitas b;
    b.forras = teszt::Adat("kaposvar.osm.bz2");
    b.mappa = ideiglenes / "kaposvar";
    b.utak = terkepimport::AlapUtOsztalyok();
    b.utak.insert({"service", "pedestrian", "track"});
    teszt::TFolyamatFigyelo folyamat;
    const auto eredmeny = TerkepImport(b, folyamat);
    EXPECT_EQ(eredmeny.pontok, 5789);
    EXPECT_EQ(eredmeny.elek, 11453);
    // The two networks may number their points differently, so edges are compared as coordinates
    // plus name.
    const auto elek = [](const teszt::TBetoltott& h) {
        std::multiset<std::string> e;
        for (const auto& sor : h.elek) {
            // "P00001 -> P00002 name" with the identifiers replaced by coordinates.
            const auto hely = [&](const std::string& azon) {
                const auto [x, y] = h.pontok.at(azon);
                return std::to_string(x) + "," + std::to_string(y);
            };
            // The first identifier is characters 0 to 5, the second 10 to 15; from 16 on come the
            // space and the name.
            e.insert(hely(sor.substr(0, 6)) + " -> " + hely(sor.substr(10, 6)) + sor.substr(16));
        }
        return e;
    };
    const auto szallitott = teszt::Betoltes(KP_MINTA_HALOZAT);
    const auto importalt = teszt::Betoltes(b.mappa);
    // Without this count an empty shipped network would pass, as nothing would be missing.
    ASSERT_EQ(szallitott.elek.size(), 10262u);
    const auto sajat = elek(importalt);
    std::vector<std::string> hianyzik;
    for (const auto& el : elek(szallitott)) {
        if (sajat.count(el) == 0) hianyzik.push_back(el);
    }
    EXPECT_EQ(hianyzik, std::vector<std::string>{});
}

TEST(TerkepImportProgram, WritesWhatTheLibraryWrites) {
    teszt::IdeiglenesMappa ideiglenes;
    TImportBeallitas b;
    b.forras = teszt::Adat("varos.osm");
    b.mappa = ideiglenes / "konyvtar";
    teszt::TFolyamatFigyelo folyamat;
    TerkepImport(b, folyamat);
    // The program gets its classes by name and the library the default set; single quotes keep the
    // shell from splitting the paths.
    const std::string parancs = std::string(KP_TERKEPIMPORT) + " '" + b.forras.string() + "' --mappa '" +
                                (ideiglenes / "program").string() +
                                "' --utak primary,residential,living_street," +
                                "tertiary,unclassified,secondary,trunk,motorway > /dev/null";
    ASSERT_EQ(std::system(parancs.c_str()), 0);
    EXPECT_EQ(teszt::MappaTartalom(ideiglenes / "program"), teszt::MappaTartalom(b.mappa));

    const std::string rossz = std::string(KP_TERKEPIMPORT) + " --teglalap 1,2,3 x.osm 2> /dev/null";
    // Three numbers are no rectangle; system returns a wait status, from which WEXITSTATUS takes
    // the program's exit code.
    EXPECT_EQ(WEXITSTATUS(std::system(rossz.c_str())), 2);
}

}  // namespace
