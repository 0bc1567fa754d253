/*
 * Checks how the command line becomes import settings. ParancssorElemzes gets the arguments
 * without the program's name and returns the settings, a help flag and a message that is empty on
 * success. One test reads full and default settings, the other matches part of the message for
 * each wrong call.
 */
#include "terkepimport/parancssor.h"

#include <gtest/gtest.h>

using terkepimport::ParancssorElemzes;

namespace {

TEST(Parancssor, TakesTheFileTheFolderTheRectangleAndTheClasses) {
    // The space in the rectangle must be dropped, and --utak must replace the default classes
    // rather than add to them.
    const auto p = ParancssorElemzes({"varos.osm.pbf", "--mappa", "terkepek/varos", "--teglalap",
                                      "17.7, 46.3,17.9,46.4", "--utak", "primary,service"});
    ASSERT_EQ(p.hiba, "");
    EXPECT_EQ(p.beallitas.forras, "varos.osm.pbf");
    EXPECT_EQ(p.beallitas.mappa, "terkepek/varos");
    ASSERT_TRUE(p.beallitas.teglalap);
    EXPECT_DOUBLE_EQ(p.beallitas.teglalap->minLat, 46.3);
    EXPECT_DOUBLE_EQ(p.beallitas.teglalap->maxLon, 17.9);
    EXPECT_EQ(p.beallitas.utak, (std::set<std::string>{"primary", "service"}));

    const auto alap = ParancssorElemzes({"a.osm"});
    EXPECT_EQ(alap.beallitas.mappa, ".");
    EXPECT_FALSE(alap.beallitas.teglalap);
    EXPECT_TRUE(alap.beallitas.utak.contains("residential"));
    EXPECT_FALSE(alap.beallitas.utak.contains("footway"));
    EXPECT_TRUE(ParancssorElemzes({"--help"}).sugo);
}

TEST(Parancssor, WrongArgumentsGetAMessage) {
    // The rectangle rows fail in turn for three numbers, for a tail after a number, for west 18
    // above east 17, and for latitude 86 beyond 85.
    const std::vector<std::pair<std::vector<std::string>, std::string>> esetek{
        {{}, "Nincs megadva"},
        {{"a.osm", "b.osm"}, "Ismeretlen argumentum"},
        {{"a.osm", "--mappa"}, "hiányzik az érték"},
        {{"a.osm", "--teglalap", "17,46,18"}, "négy, vesszővel"},
        {{"a.osm", "--teglalap", "17,46,18,46x"}, "négy, vesszővel"},
        {{"a.osm", "--teglalap", "18,46,17,47"}, "üres"},
        {{"a.osm", "--teglalap", "17,86,18,87"}, "kilóg"},
        {{"a.osm", "--utak", "primary,autobahn"}, "Ismeretlen útfajta: \"autobahn\""},
        {{"a.osm", "--utak", ","}, "egyetlen útfajta"},
    };
    for (const auto& [argumentumok, uzenet] : esetek) {
        const auto p = ParancssorElemzes(argumentumok);
        EXPECT_NE(p.hiba.find(uzenet), std::string::npos) << p.hiba;
    }
}

}  // namespace
