/*
 * Runs TerkepImport on inputs it has to refuse and checks the message and the target folder. A
 * table row names a source file, an optional rectangle and part of the message; the test body
 * prepares the same set of files for every row and the row picks one. The target folder starts
 * with old files, and its contents are compared before and after.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include "terkepimport/terkepimport.h"
#include "terkepimport/tests/tesztsegito.h"
#include "testsupport/ideiglenesmappa.h"

namespace {

struct TRosszBemenet {
    const char* eset;
    const char* forrasNev;  // the source file's name in the test's folder
    const char* teglalap;   // empty: the whole file
    const char* uzenet;     // part of the expected Hungarian message
};

// GoogleTest prints a parameter through this function; without it a failure would show the struct
// as raw bytes.
void PrintTo(const TRosszBemenet& e, std::ostream* ki) {
    *ki << e.eset;
}

class RosszBemenet : public testing::TestWithParam<TRosszBemenet> {};

// Every bad input gives its message, and the target folder keeps exactly what it had.
TEST_P(RosszBemenet, GivesAHungarianMessageAndWritesNothing) {
    const TRosszBemenet& e = GetParam();
    teszt::IdeiglenesMappa ideiglenes;
    teszt::Iras(ideiglenes / "nem-osm.osm", "Ez nem térkép, csak szöveg.\n");
    // The content is OSM XML, so the extension is what has to cause the refusal.
    teszt::Iras(ideiglenes / "adat.txt", "<osm version=\"0.6\"></osm>\n");
    teszt::Iras(
        ideiglenes / "epulet.osm",
        "<osm version=\"0.6\"><node id=\"1\" lat=\"46.35\" lon=\"17.78\"/><node id=\"2\" lat=\"46.36\" "
        "lon=\"17.78\"/><way id=\"5\"><nd ref=\"1\"/><nd ref=\"2\"/><tag k=\"building\" "
        "v=\"yes\"/></way></osm>");
    teszt::PbfIras(teszt::Adat("varos.osm"), ideiglenes / "varos.osm.pbf");
    const std::string pbf = teszt::Tartalom(ideiglenes / "varos.osm.pbf");
    // Two thirds of a good file, so it starts as a valid one and breaks off.
    teszt::Iras(ideiglenes / "csonka.osm.pbf", pbf.substr(0, pbf.size() * 2 / 3));
    std::filesystem::copy(teszt::Adat("varos.osm"), ideiglenes / "varos.osm");
    teszt::Iras(ideiglenes / "fajl", "nem mappa");

    const auto mappa = ideiglenes / "terkep";
    std::filesystem::create_directory(mappa);
    teszt::Iras(mappa / "pontok.txt", "régi pontok\r\n");
    teszt::Iras(mappa / "elek.txt", "régi élek\r\n");
    const auto elotte = teszt::MappaTartalom(mappa);

    terkepimport::TImportBeallitas b;
    b.forras = ideiglenes / e.forrasNev;
    // A folder below a regular file cannot be created, whatever rights the test runs with.
    b.mappa = std::string(e.eset) == "unwritable folder" ? ideiglenes / "fajl" / "terkep" : mappa;
    if (*e.teglalap) b.teglalap = terkepimport::TeglalapElemzes(e.teglalap).teglalap;
    teszt::TFolyamatFigyelo folyamat;
    try {
        terkepimport::TerkepImport(b, folyamat);
        // Reached only when the import returns; an exception of another type would leave the test
        // body and fail it too.
        ADD_FAILURE() << e.eset << ": no error";
    } catch (const terkepimport::TImportHiba& hiba) {
        EXPECT_NE(std::string(hiba.what()).find(e.uzenet), std::string::npos)
            << e.eset << ": " << hiba.what();
    }
    // For the unwritable folder this compares mappa, which was not the target there.
    EXPECT_EQ(teszt::MappaTartalom(mappa), elotte) << e.eset;
}

INSTANTIATE_TEST_SUITE_P(
    Esetek, RosszBemenet,
    testing::Values(TRosszBemenet{"not OSM", "nem-osm.osm", "", "nem OpenStreetMap-adat"},
                    TRosszBemenet{"truncated pbf", "csonka.osm.pbf", "", "csonka vagy sérült"},
                    TRosszBemenet{"missing file", "nincs.osm", "", "nem található"},
                    TRosszBemenet{"unknown extension", "adat.txt", "", "nem OpenStreetMap-fájl"},
                    TRosszBemenet{"no roads in the file", "epulet.osm", "", "A fájlban nincs"},
                    TRosszBemenet{"no roads in the rectangle", "varos.osm", "18.5,47.0,18.6,47.1",
                                  "A megadott téglalapban nincs"},
                    TRosszBemenet{"unwritable folder", "varos.osm", "", "nem menthető"}),
    [](const testing::TestParamInfo<TRosszBemenet>& adat) {
        // GoogleTest takes only letters, digits and underscores in these names, so "not OSM"
        // becomes not_OSM.
        std::string nev = adat.param.eset;
        for (char& c : nev) {
            if (c == ' ') c = '_';
        }
        return nev;
    });

}  // namespace
