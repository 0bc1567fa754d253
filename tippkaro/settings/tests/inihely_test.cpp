/*
 * Checks where the settings file is placed: in the program's folder when that is fit, otherwise in
 * the user's folder, plus the choice by command line. Folders and files are set up with various
 * rights under a temporary folder and the chosen path is compared. The cases that depend on rights
 * run the lookup through a helper process that first gives up its privileges, since root is not
 * held back by permission bits.
 */
#include "tippkaro/settings/inihely.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include <QDir>

#include "testsupport/ideiglenesmappa.h"
#include "testsupport/kulonfolyamat.h"
#include "tippkaro/settings/tests/segitok.h"

namespace tippkaro {
namespace {

namespace fs = std::filesystem;

// The user's folder is deliberately not created, so a test can tell whether the lookup made it.
class IniHely : public testing::Test {
protected:
    teszt::IdeiglenesMappa mappa;
    fs::path program = mappa / "program";
    fs::path felhasznalo = mappa / "config" / "Tippkaro";

    void SetUp() override { fs::create_directory(program); }
};

// The first call creates the file empty; the second finds content and has to leave it unchanged,
// as the file is opened for appending.
TEST_F(IniHely, IrhatoProgramMappabanUresFajltHozLetreAMeglevotNemBantja) {
    EXPECT_EQ(IniFajlHelye(program, felhasznalo), program / "Tippkaro.ini");
    EXPECT_TRUE(fs::exists(program / "Tippkaro.ini"));
    EXPECT_EQ(fs::file_size(program / "Tippkaro.ini"), 0u);

    teszt::FajlIr(program / "Tippkaro.ini", "[Beallitasok]\r\nNev=X\r\n");
    EXPECT_EQ(IniFajlHelye(program, felhasznalo), program / "Tippkaro.ini");
    EXPECT_EQ(teszt::FajlOlvas(program / "Tippkaro.ini"), "[Beallitasok]\r\nNev=X\r\n");
    // The user's folder must not appear when it is not needed.
    EXPECT_FALSE(fs::exists(felhasznalo));
}

TEST_F(IniHely, MegnyithatatlanProgrambeliFajlEsetenAFelhasznaloMappajaLetrehozva) {
    // A directory under the file's name cannot be opened for writing.
    fs::create_directory(program / "Tippkaro.ini");
    EXPECT_EQ(IniFajlHelye(program, felhasznalo), felhasznalo / "Tippkaro.ini");
    EXPECT_TRUE(fs::is_directory(felhasznalo));
}

// A program folder unfit for the settings, whatever Tippkaro.ini it holds: the user's folder.
TEST_F(IniHely, AlkalmatlanProgramMappaEsetenAFelhasznaloMappaja) {
    // Others need the right to pass through this folder; without it the helper process could not
    // reach the program folder and the rows would fall back for the wrong reason.
    fs::permissions(mappa.ut(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    const struct {
        const char* nev;
        // Run inside the loop, because each row needs a newly made program folder.
        std::function<void()> elokeszit;
    } esetek[] = {
        {"csak olvasható mappa, írható fájl",
         [&] {
             // The file has to be written before the folder loses its write right.
             teszt::FajlIr(program / "Tippkaro.ini", "");
             fs::permissions(program / "Tippkaro.ini", fs::perms::all);
             fs::permissions(program, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                                          fs::perms::others_exec);
         }},
        {"mindenki írhatja", [&] { fs::permissions(program, fs::perms::all); }},
        {"mindenki írhatja, ragadós",
         [&] { fs::permissions(program, fs::perms::all | fs::perms::sticky_bit); }},
        {"csak olvasható fájl",
         [&] {
             teszt::FajlIr(program / "Tippkaro.ini", "");
             fs::permissions(program / "Tippkaro.ini", fs::perms::owner_read);
         }},
        {"cső", [&] { ASSERT_EQ(::mkfifo((program / "Tippkaro.ini").c_str(), 0666), 0); }},
    };
    for (const auto& eset : esetek) {
        fs::remove_all(program);
        fs::remove_all(mappa / "config");
        fs::create_directory(program);
        eset.elokeszit();
        const std::string hely = teszt::KulonFolyamatban([&] {
            // This text is not a path, so a failed change of user makes the row fail instead of
            // passing unnoticed.
            if (!teszt::JogokElhagyasa()) return std::string("nincs más felhasználó");
            // The process may be unable to create this folder; the path is returned whether or not
            // mkpath succeeds.
            return IniFajlHelye(program, mappa / "felhasznalo").string();
        });
        // Gives the owner full rights back, so the next row can remove the folder.
        fs::permissions(program, fs::perms::owner_all);
        EXPECT_EQ(hely, (mappa / "felhasznalo" / "Tippkaro.ini").string()) << eset.nev;
    }
}

TEST(IniHelyAlap, AFelhasznaloiMappaNemAzIdeiglenesMappa) {
    const QString felhasznaloi = QString::fromStdString(FelhasznaloiMappa().string());
    EXPECT_FALSE(felhasznaloi.isEmpty());
    EXPECT_FALSE(felhasznaloi.startsWith(QDir::tempPath()));
}

// A path with a blank stays whole, and "--ini" as the last argument has no path to give, so it
// counts as absent.
TEST(IniHelyAlap, ParancssoriIni) {
    EXPECT_EQ(ParancssoriIni({"Tippkaro", "--ini", "/a/b.ini"}), fs::path("/a/b.ini"));
    EXPECT_EQ(ParancssoriIni({"Tippkaro", "--ini=/c d.ini"}), fs::path("/c d.ini"));
    EXPECT_EQ(ParancssoriIni({"Tippkaro"}), std::nullopt);
    EXPECT_EQ(ParancssoriIni({"Tippkaro", "--ini"}), std::nullopt);
    EXPECT_EQ(ParancssoriIni({"--ini", "x"}), std::nullopt) << "the program's own name is not an option";
}

}  // namespace
}  // namespace tippkaro
