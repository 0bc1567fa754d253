/*
 * Checks that TFajlCsoport saves a group of files as a unit: all of them, or none with a Hungarian
 * message. Hozzaad collects names and contents, Mentes gets the folder and returns nullopt on
 * success. Each test compares the folder's contents as a map of names to bytes.
 */
#include "terkepimport/fajlcsoport.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "terkepimport/tests/tesztsegito.h"
#include "testsupport/ideiglenesmappa.h"

using terkepimport::TFajlCsoport;

namespace {

TEST(FajlCsoport, WritesAllFilesKeepingModesAndLinks) {
    teszt::IdeiglenesMappa mappa;
    teszt::Iras(mappa / "a.txt", "régi a");
    ::chmod((mappa / "a.txt").c_str(), 0640);
    teszt::Iras(mappa / "valodi-b.txt", "régi b");
    // The link's target is relative, so it is resolved from the folder the link is in.
    std::filesystem::create_symlink("valodi-b.txt", mappa / "b.txt");
    TFajlCsoport csoport;
    csoport.Hozzaad("a.txt", "új a");
    csoport.Hozzaad("b.txt", "új b");
    csoport.Hozzaad("c.txt", "új c");
    ASSERT_EQ(csoport.Mentes(mappa.ut()), std::nullopt);
    EXPECT_EQ(teszt::MappaTartalom(mappa.ut()),
              (std::map<std::string, std::string>{
                  {"a.txt", "új a"}, {"b.txt", "új b"}, {"c.txt", "új c"}, {"valodi-b.txt", "új b"}}));
    // The new text went through the link into valodi-b.txt; the link itself was not replaced by a
    // file.
    EXPECT_TRUE(std::filesystem::is_symlink(mappa / "b.txt"));
    struct stat s {};
    ::stat((mappa / "a.txt").c_str(), &s);
    // The mask drops the file type bits of st_mode.
    EXPECT_EQ(s.st_mode & 07777, 0640u);
}

TEST(FajlCsoport, WhenOneCannotBeReplacedNoneIs) {
    teszt::IdeiglenesMappa mappa;
    teszt::Iras(mappa / "a.txt", "régi a");
    teszt::Iras(mappa / "b.txt", "régi b");
    ::chmod((mappa / "b.txt").c_str(), 0444);  // the saver refuses a read-only file
    const auto elotte = teszt::MappaTartalom(mappa.ut());
    TFajlCsoport csoport;
    csoport.Hozzaad("a.txt", "új a");
    csoport.Hozzaad("c.txt", "új c");
    // The refused file is added last, after one that exists and one that is new, so neither a
    // changed a.txt nor a new c.txt may be left behind.
    csoport.Hozzaad("b.txt", "új b");
    const auto hiba = csoport.Mentes(mappa.ut());
    ASSERT_TRUE(hiba);
    EXPECT_NE(hiba->find("b.txt"), std::string::npos) << *hiba;
    EXPECT_NE(hiba->find("régiben maradt"), std::string::npos) << *hiba;
    EXPECT_EQ(teszt::MappaTartalom(mappa.ut()), elotte);

    // A missing folder is made for the files.
    ASSERT_EQ(csoport.Mentes(mappa / "uj" / "terkep"), std::nullopt);
    // The same group is saved again elsewhere: it still has its contents after the failed Mentes.
    EXPECT_EQ(teszt::Tartalom(mappa / "uj" / "terkep" / "b.txt"), "új b");
}

TEST(FajlCsoport, AFolderThatCannotBeMadeGivesTheReasonInHungarian) {
    teszt::IdeiglenesMappa mappa;
    teszt::Iras(mappa / "fajl", "nem mappa");
    TFajlCsoport csoport;
    csoport.Hozzaad("a.txt", "új a");
    const auto hiba = csoport.Mentes(mappa / "fajl" / "terkep");
    ASSERT_TRUE(hiba);
    EXPECT_NE(hiba->find("nem mappa"), std::string::npos) << *hiba;
    EXPECT_EQ(teszt::MappaTartalom(mappa.ut()), (std::map<std::string, std::string>{{"fajl", "nem mappa"}}));
}

}  // namespace
