/*
 * Checks how an import shrinks a network that exceeds the given capacity. A small made-up town is
 * imported in full and then with tight limits on points or edges: shape points may go, junctions
 * and road ends must stay. When even those are too many, the import must fail and its message must
 * name a smaller rectangle, which the test feeds back in.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <regex>

#include "terkepimport/terkepimport.h"
#include "terkepimport/tests/tesztsegito.h"
#include "testsupport/ideiglenesmappa.h"

namespace {

constexpr int Kanyarok = 61;  // nodes of the winding street; its middle one is the junction

// A winding two-way street of 61 nodes, a straight street crossing it at its middle node, and a
// short road of its own further east: 65 points and 126 edges with every shape point.
std::string KanyargosVaros() {
    std::string osm = "<osm version=\"0.6\">\n";
    const auto csp = [&](int id, double lon, double lat) {
        osm += "<node id=\"" + std::to_string(id) + "\" lat=\"" + std::to_string(lat) + "\" lon=\"" +
               std::to_string(lon) + "\"/>\n";
    };
    for (int i = 0; i < Kanyarok; ++i)
        csp(i + 1, 17.78 + 0.02 * i / (Kanyarok - 1), 46.35 + 0.001 * std::sin(i * 0.7));
    csp(100, 17.79, 46.345);
    csp(101, 17.79, 46.355);
    csp(102, 17.804, 46.345);
    csp(103, 17.804, 46.355);
    osm += "<way id=\"1\">";
    for (int i = 0; i < Kanyarok; ++i) osm += "<nd ref=\"" + std::to_string(i + 1) + "\"/>";
    osm += "<tag k=\"highway\" v=\"residential\"/><tag k=\"name\" v=\"Kanyargós utca\"/></way>\n";
    osm +=
        "<way id=\"2\"><nd ref=\"100\"/><nd ref=\"31\"/><nd ref=\"101\"/><tag k=\"highway\" "
        "v=\"residential\"/>"
        "<tag k=\"name\" v=\"Keresztutca\"/></way>\n";
    osm += "<way id=\"3\"><nd ref=\"102\"/><nd ref=\"103\"/><tag k=\"highway\" v=\"residential\"/></way>\n";
    return osm + "</osm>\n";
}

class Egyszerusites : public testing::Test {
protected:
    void SetUp() override { teszt::Iras(ideiglenes / "kanyargos.osm", KanyargosVaros()); }

    terkepimport::TImportEredmeny Import(terkepimport::TKapacitas kapacitas, const std::string& mappa,
                                         std::optional<std::string> teglalap = std::nullopt) {
        terkepimport::TImportBeallitas b;
        b.forras = ideiglenes / "kanyargos.osm";
        b.mappa = ideiglenes / mappa;
        b.kapacitas = kapacitas;
        if (teglalap) b.teglalap = terkepimport::TeglalapElemzes(*teglalap).teglalap;
        teszt::TFolyamatFigyelo folyamat;
        return terkepimport::TerkepImport(b, folyamat);
    }
    // The points of the junctions and road ends, by position.
    static std::set<std::pair<int, int>> Vegek(const teszt::TBetoltott& b,
                                               const std::set<std::string>& azonok) {
        std::set<std::pair<int, int>> helyek;
        // at throws for an identifier that is not there, which fails the test.
        for (const auto& a : azonok) helyek.insert(b.pontok.at(a));
        return helyek;
    }

    teszt::IdeiglenesMappa ideiglenes;
};

TEST_F(Egyszerusites, DropsJustEnoughShapePointsAndKeepsTheJunctions) {
    const auto teljes = Import({}, "teljes");
    // 61 + 2 + 2 points; two directed edges for each of the 60 + 2 + 1 stretches make 126.
    EXPECT_EQ(teljes.pontok, 65);
    EXPECT_EQ(teljes.elek, 126);
    EXPECT_EQ(teljes.tajekoztatas, "");
    // First point, middle (junction) and last of the winding street, the crossing street's and
    // the lone road's ends, as numbered in the order they first occur.
    const std::set<std::string> vegek{"P00001", "P00031", "P00061", "P00062", "P00063", "P00064", "P00065"};
    const auto eredeti = Vegek(teszt::Betoltes(ideiglenes / "teljes"), vegek);

    // One run is bound by the points, the other by the edges. A dropped shape point takes one
    // point and two edges with it, so 20 points mean dropping 45 of them and 40 edges mean
    // dropping 43.
    for (const auto& [kapacitas, mappa] : std::vector<std::pair<terkepimport::TKapacitas, std::string>>{
             {{20, 1000}, "pontra"}, {{1000, 40}, "elre"}}) {
        const auto kicsi = Import(kapacitas, mappa);
        const auto b = teszt::Betoltes(ideiglenes / mappa);
        EXPECT_LE(kicsi.pontok, kapacitas.pontok);
        EXPECT_LE(kicsi.elek, kapacitas.elek);
        // Just enough: a shape point more would not fit.
        EXPECT_TRUE(kicsi.pontok + 1 > kapacitas.pontok || kicsi.elek + 2 > kapacitas.elek) << mappa;
        EXPECT_EQ(static_cast<int>(b.pontok.size()), kicsi.pontok);
        std::set<std::pair<int, int>> helyek;
        for (const auto& [azon, hely] : b.pontok) helyek.insert(hely);
        // The points are compared by place because dropping shape points renumbers the rest.
        for (const auto& h : eredeti) EXPECT_TRUE(helyek.contains(h)) << mappa;
        EXPECT_NE(kicsi.tajekoztatas.find("egyszerűsítve"), std::string::npos) << kicsi.tajekoztatas;
        EXPECT_NE(kicsi.tajekoztatas.find("minden csomópont megmaradt"), std::string::npos);
        // Of the 61 nodes the first, the middle and the last are ends or the junction, which
        // leaves 58 shape points.
        EXPECT_NE(kicsi.tajekoztatas.find(std::to_string(Kanyarok - 3) + " alakpontjából"), std::string::npos)
            << kicsi.tajekoztatas;
    }
}

TEST_F(Egyszerusites, AnAreaTooLargeNamesARectangleThatFits) {
    std::string uzenet;
    try {
        // The rectangle holds the whole town, whose 7 junctions and ends exceed 5 even without a
        // shape point.
        Import({5, 1000}, "terkep", "17.775,46.34,17.806,46.36");
        ADD_FAILURE() << "no error";
    } catch (const terkepimport::TImportHiba& hiba) {
        uzenet = hiba.what();
    }
    EXPECT_NE(uzenet.find("túl nagy"), std::string::npos) << uzenet;
    EXPECT_NE(uzenet.find("7 pont"), std::string::npos) << uzenet;
    EXPECT_FALSE(std::filesystem::exists(ideiglenes / "terkep"));
    std::smatch talalat;
    // The rectangle must close the message, just before a full stop; ASSERT stops here because
    // talalat[1] is used next.
    ASSERT_TRUE(std::regex_search(uzenet, talalat, std::regex("téglalap még elfér: ([-0-9.,]+)\\.$")))
        << uzenet;
    // Were the suggested text not readable, Import would take the whole file, and its 7 points
    // would not fit into 5.
    const auto javasolt = Import({5, 1000}, "terkep", talalat[1].str());
    EXPECT_LE(javasolt.pontok, 5);
}

}  // namespace
