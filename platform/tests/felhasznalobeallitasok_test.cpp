/*
 * Checks the settings both through ertek and through the exact bytes of the file, which holds
 * key=value lines. beallit returns nullopt when the value is saved and a message when it is not;
 * ertek gives nullopt for an unknown key. Several objects on one path stand for a later start or
 * for programs running side by side. The last test changes XDG_CONFIG_HOME for the whole process
 * and puts it back.
 */
#include "platform/felhasznalobeallitasok.h"

#include <sys/stat.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "testsupport/ideiglenesmappa.h"

namespace fs = std::filesystem;
using platform::FelhasznaloBeallitasok;
using testing::HasSubstr;

namespace {

std::string tartalom(const fs::path& ut) {
    std::ostringstream s;
    // The stream buffer is copied whole, so the comparisons see each line end too.
    s << std::ifstream(ut, std::ios::binary).rdbuf();
    return s.str();
}

}  // namespace

TEST(FelhasznaloBeallitasok, AValueSavedIsReadByTheNextStart) {
    teszt::IdeiglenesMappa mappa;
    // The program's folder is made by the first save.
    const fs::path ut = mappa / "kisprogramok" / "Program.conf";
    FelhasznaloBeallitasok elso(ut);
    EXPECT_EQ(elso.ertek("felirat"), std::nullopt);
    EXPECT_EQ(elso.beallit("felirat", "árvíztűrő"), std::nullopt);
    EXPECT_EQ(elso.beallit("ablak/meret", "@Size(500 400)"), std::nullopt);
    // Saving a key again replaces its line where it stands: felirat stays first and gets no second
    // line.
    EXPECT_EQ(elso.beallit("felirat", "true"), std::nullopt);
    EXPECT_EQ(tartalom(ut), "felirat=true\nablak/meret=@Size(500 400)\n");
    // The first object still exists here, so the values must come from its saves and not from its
    // destructor.
    FelhasznaloBeallitasok masodik(ut);
    EXPECT_EQ(masodik.ertek("felirat"), "true");
    EXPECT_EQ(masodik.ertek("ablak/meret"), "@Size(500 400)");
}

TEST(FelhasznaloBeallitasok, TheFileOfEarlierVersionsKeepsItsValues) {
    teszt::IdeiglenesMappa mappa;
    std::ofstream(mappa / "regi.conf")
        << "[General]\nfeliratRitkitas=true\n\n[ablak]\r\nnormalMeret=@Size(500 400)\n";
    FelhasznaloBeallitasok b(mappa / "regi.conf");
    EXPECT_EQ(b.ertek("feliratRitkitas"), "true");
    // Keys in a section get its name as a prefix, while those under [General] stay bare. The \r
    // after [ablak] does not become part of the name.
    EXPECT_EQ(b.ertek("ablak/normalMeret"), "@Size(500 400)");
    EXPECT_EQ(b.ertek("normalMeret"), std::nullopt);
    // One changed key rewrites the whole file: the headers and the blank line go, and the prefix
    // moves into the key itself.
    EXPECT_EQ(b.beallit("feliratRitkitas", "false"), std::nullopt);
    EXPECT_EQ(tartalom(mappa / "regi.conf"), "feliratRitkitas=false\nablak/normalMeret=@Size(500 400)\n");
}

// Two instances at once: each writes only its own change into the file as it is now.
TEST(FelhasznaloBeallitasok, ASaveMergesWhatAnotherInstanceSavedMeanwhile) {
    const struct {
        const char* eset;
        const char* masikKulcs;
        const char* vart;  // the file after the other's save and then ours
    } esetek[] = {
        {"another key stays", "meret", "ritkitas=igen\nmeret=masik\n"},
        {"the same key: the later save holds", "ritkitas", "ritkitas=igen\n"},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.eset);
        teszt::IdeiglenesMappa mappa;
        const fs::path ut = mappa / "p.conf";
        std::ofstream(ut) << "ritkitas=nem\n";
        // Both are opened on ritkitas=nem before either saves. In the first case masik leaves
        // ritkitas=nem and meret=masik, and the save by mi must change the one and keep the other.
        FelhasznaloBeallitasok mi(ut), masik(ut);
        ASSERT_EQ(masik.beallit(e.masikKulcs, "masik"), std::nullopt);
        ASSERT_EQ(mi.beallit("ritkitas", "igen"), std::nullopt);
        EXPECT_EQ(tartalom(ut), e.vart);
        // And we now know what the other saved.
        EXPECT_EQ(mi.ertek(e.masikKulcs), std::string(e.masikKulcs) == "meret" ? "masik" : "igen");
    }
}

// A pipe would block a plain read; none of these is read, nor replaced by a save.
TEST(FelhasznaloBeallitasok, AFileThatCannotBeReadIsNeitherWaitedForNorOverwritten) {
    teszt::IdeiglenesMappa mappa;
    ASSERT_EQ(::mkfifo((mappa / "cso.conf").c_str(), 0600), 0);
    // The first line adds 14 bytes to LegfeljebbBajt, so the file is over the bound although it
    // starts with a valid setting.
    const std::string nagy = "ritkitas=true\n" + std::string(FelhasznaloBeallitasok::LegfeljebbBajt, '#');
    std::ofstream(mappa / "nagy.conf") << nagy;
    fs::create_directory(mappa / "mappa.conf");
    for (const char* nev : {"cso.conf", "nagy.conf", "mappa.conf"}) {
        SCOPED_TRACE(nev);
        const fs::path ut = mappa / nev;
        const fs::file_type tipus = fs::symlink_status(ut).type();
        FelhasznaloBeallitasok b(ut);
        EXPECT_EQ(b.ertek("ritkitas"), std::nullopt);
        const auto hiba = b.beallit("ritkitas", "false");
        ASSERT_TRUE(hiba);
        EXPECT_THAT(*hiba, HasSubstr(ut.string()));
        // The choice still lasts while the program runs.
        EXPECT_EQ(b.ertek("ritkitas"), "false");
        EXPECT_EQ(fs::symlink_status(ut).type(), tipus);
    }
    EXPECT_EQ(tartalom(mappa / "nagy.conf"), nagy);
}

TEST(FelhasznaloBeallitasok, TheFileIsInTheUsersConfigFolder) {
    const char* regi = std::getenv("XDG_CONFIG_HOME");
    // Copied, because setenv may invalidate the pointer that getenv gave; regi is later only
    // tested for null.
    const std::string mentett = regi ? regi : "";
    ::setenv("XDG_CONFIG_HOME", "/otthon/beallitasok", 1);
    EXPECT_EQ(FelhasznaloBeallitasok::programFajlja("Viruraro"),
              "/otthon/beallitasok/kisprogramok/Viruraro.conf");
    ::unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(FelhasznaloBeallitasok::programFajlja("Fokuszolo"),
              fs::path(std::getenv("HOME")) / ".config/kisprogramok/Fokuszolo.conf");
    if (regi) ::setenv("XDG_CONFIG_HOME", mentett.c_str(), 1);
}
