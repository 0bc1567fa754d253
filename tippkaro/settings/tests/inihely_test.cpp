/*
 * Checks which ini file the program settles on: the one beside the program if it can be opened
 * there, otherwise one in the user's own folder. The tests set up writable, blocked and read-only
 * program folders and compare the returned path and what was created on disk. Two further tests
 * cover the default user folder and the --ini command-line option.
 */
#include "tippkaro/settings/inihely.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>

#include "testsupport/ideiglenesmappa.h"
#include "tippkaro/settings/tests/segitok.h"

namespace tippkaro {
namespace {

namespace fs = std::filesystem;

// Only the program folder exists at the start. The user folder is two missing levels deep, so a
// test can tell whether it was created.
class IniHely : public testing::Test {
protected:
    teszt::IdeiglenesMappa mappa;
    fs::path program = mappa / "program";
    fs::path felhasznalo = mappa / "config" / "Tippkaro";

    void SetUp() override { fs::create_directory(program); }
};

TEST_F(IniHely, IrhatoProgramMappabanUresFajltHozLetreAMeglevotNemBantja) {
    EXPECT_EQ(IniFajlHelye(program, felhasznalo), program / "Tippkaro.ini");
    EXPECT_TRUE(fs::exists(program / "Tippkaro.ini"));
    EXPECT_EQ(fs::file_size(program / "Tippkaro.ini"), 0u);

    // A second call has to find the file with content and leave it as it is, without truncating
    // it.
    teszt::FajlIr(program / "Tippkaro.ini", "[Beallitasok]\r\nNev=X\r\n");
    EXPECT_EQ(IniFajlHelye(program, felhasznalo), program / "Tippkaro.ini");
    EXPECT_EQ(teszt::FajlOlvas(program / "Tippkaro.ini"), "[Beallitasok]\r\nNev=X\r\n");
    EXPECT_FALSE(fs::exists(felhasznalo));
}

TEST_F(IniHely, MegnyithatatlanProgrambeliFajlEsetenAFelhasznaloMappajaLetrehozva) {
    // A folder bearing the ini file's name makes opening it as a file fail, whatever rights the
    // user has.
    fs::create_directory(program / "Tippkaro.ini");
    EXPECT_EQ(IniFajlHelye(program, felhasznalo), felhasznalo / "Tippkaro.ini");
    EXPECT_TRUE(fs::is_directory(felhasznalo));
}

TEST_F(IniHely, CsakOlvashatoProgramMappaEsetenAFelhasznaloMappaja) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    fs::permissions(program, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EQ(IniFajlHelye(program, felhasznalo), felhasznalo / "Tippkaro.ini");
    // Write access is given back so the folder's contents can be changed again after the test.
    fs::permissions(program, fs::perms::owner_all);
}

TEST(IniHelyAlap, AFelhasznaloiMappaNemAzIdeiglenesMappa) {
    const QString felhasznaloi = QString::fromStdString(FelhasznaloiMappa().string());
    // An empty path would pass the check below, so it is ruled out first.
    EXPECT_FALSE(felhasznaloi.isEmpty());
    EXPECT_FALSE(felhasznaloi.startsWith(QDir::tempPath()));
}

// Both "--ini path" and "--ini=path" are accepted. An option without a value counts as not given,
// and the first argument is skipped.
TEST(IniHelyAlap, ParancssoriIni) {
    EXPECT_EQ(ParancssoriIni({"Tippkaro", "--ini", "/a/b.ini"}), fs::path("/a/b.ini"));
    EXPECT_EQ(ParancssoriIni({"Tippkaro", "--ini=/c d.ini"}), fs::path("/c d.ini"));
    EXPECT_EQ(ParancssoriIni({"Tippkaro"}), std::nullopt);
    EXPECT_EQ(ParancssoriIni({"Tippkaro", "--ini"}), std::nullopt);
    EXPECT_EQ(ParancssoriIni({"--ini", "x"}), std::nullopt) << "the program's own name is not an option";
}

}  // namespace
}  // namespace tippkaro
