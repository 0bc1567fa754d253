/*
 * Checks fajlOlvasas on real files in a temporary folder made for each test. A file exactly as
 * long as the bound is accepted, and an empty one is a success rather than an error. What cannot
 * be read comes back with a state, a message naming the path and the reason, and no contents.
 */
#include "platform/fajlolvasas.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "testsupport/ideiglenesmappa.h"

namespace fs = std::filesystem;
using platform::fajlOlvasas;
using platform::OlvasottFajl;
using testing::HasSubstr;

TEST(FajlOlvasas, ReadsAFileUpToItsBound) {
    teszt::IdeiglenesMappa mappa;
    // The temporary stream closes at the end of the statement, so the bytes are on disk before the
    // read.
    std::ofstream(mappa / "f", std::ios::binary) << "12345";
    EXPECT_EQ(fajlOlvasas(mappa / "f", 5).tartalom, "12345");
    std::ofstream(mappa / "ures", std::ios::binary).flush();
    const auto ures = fajlOlvasas(mappa / "ures", 5);
    EXPECT_TRUE(ures.rendben());
    EXPECT_EQ(ures.tartalom, "");
}

TEST(FajlOlvasas, OddFilesGiveAMessage) {
    teszt::IdeiglenesMappa mappa;
    std::ofstream(mappa / "hat", std::ios::binary) << "123456";
    // No process writes to this pipe, so opening it for a plain blocking read would hang the test.
    ASSERT_EQ(::mkfifo((mappa / "cso").c_str(), 0600), 0);
    fs::create_directory(mappa / "mappa");
    // Sparse: a huge size that costs no disk.
    ASSERT_EQ(::truncate((std::ofstream(mappa / "ritka").flush(), mappa / "ritka").c_str(), 1LL << 40), 0);

    const struct {
        const char* nev;
        OlvasottFajl::Allapot allapot;
        const char* ok;
    } esetek[] = {
        {"hat", OlvasottFajl::Allapot::Hiba, "nagyobb a megengedett 5 bájtnál"},
        {"cso", OlvasottFajl::Allapot::Hiba, "Nem közönséges fájl."},
        {"mappa", OlvasottFajl::Allapot::Hiba, "mappáé"},
        {"ritka", OlvasottFajl::Allapot::Hiba, "nagyobb"},
        {"nincs", OlvasottFajl::Allapot::Hianyzik, "nem létezik"},
    };
    // With the bound of 5, the six bytes of "hat" are just one too many.
    for (const auto& eset : esetek) {
        const auto olvasott = fajlOlvasas(mappa / eset.nev, 5);
        EXPECT_EQ(olvasott.allapot, eset.allapot) << eset.nev;
        EXPECT_THAT(olvasott.hiba, HasSubstr("A fájl nem olvasható: " + (mappa / eset.nev).string()))
            << eset.nev;
        EXPECT_THAT(olvasott.hiba, HasSubstr(eset.ok)) << eset.nev;
        EXPECT_TRUE(olvasott.tartalom.empty());
    }
}
