/*
 * Checks the ini file class against real files: reading in several line-ending styles and
 * Windows-1250, writing that leaves foreign lines alone, strict number parsing, and refusal of
 * targets that cannot be written. Most tests put raw bytes on disk, act through a TIniFajl and
 * compare the whole file afterwards, so an unwanted change elsewhere shows too. Several use a
 * second instance, either to read back from disk or to write in between, because a write has to
 * start from the file's present content.
 */
#include "tippkaro/settings/tinifajl.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <thread>

#include "testsupport/ideiglenesmappa.h"
#include "tippkaro/settings/tests/segitok.h"

namespace tippkaro {
namespace {

using teszt::FajlIr;
using teszt::FajlOlvas;

class IniFajl : public testing::Test {
protected:
    teszt::IdeiglenesMappa mappa;
    // Just the path: each test decides what stands there, if anything.
    std::filesystem::path ut = mappa / "Tippkaro.ini";
};

TEST_F(IniFajl, LfCrLfEsCrSorvegekkelIsOlvasWindows1250Szoveget) {
    for (const char* sorveg : {"\n", "\r\n", "\r"}) {
        SCOPED_TRACE(testing::PrintToString(sorveg));
        // A std::string, so that the + signs below join text instead of adding pointers.
        const std::string s = sorveg;
        // Holds a comment line, blanks around key and value, an empty value and a last line with
        // no line end. The bytes D5, FB and F5 are Ő, ű and ő in Windows-1250.
        FajlIr(ut, "; megjegyzes" + s + "[beallitasok]" + s + "  NEV = \xD5rs \xFBr\xF5s " + s + "Ures=" + s +
                       "[Szabalyok]" + s + "UtesPont=3");
        const TIniFajl ini(ut);
        EXPECT_EQ(ini.ReadString("Beallitasok", "Nev", "-"), "Őrs űrős");
        // A key that is present but empty gives its empty value; the default is for a missing key.
        EXPECT_EQ(ini.ReadString("Beallitasok", "Ures", "-"), "");
        EXPECT_TRUE(ini.ValueExists("BEALLITASOK", "ures"));
        EXPECT_EQ(ini.ReadString("Beallitasok", "Hianyzo", "alap"), "alap");
        // Nev exists in the other section, which must not be searched.
        EXPECT_EQ(ini.ReadString("Szabalyok", "Nev", "alap"), "alap");
        EXPECT_EQ(ini.ReadInteger("szabalyok", "utespont", 0), 3);
    }
}

TEST_F(IniFajl, IrasUtanAzIsmeretlenSorokMaradnakAKulcsTorolhetoASorokCrLfVeguek) {
    // The bytes 81 and 98 have no character in Windows-1250, so they survive only if unknown lines
    // are kept as bytes and not converted both ways.
    FajlIr(ut,
           "; sajat megjegyzes\n[Idegen]\nValami=\x81\x98 "
           "marad\n[Beallitasok]\nnev=regi\nTorlendo=1\n\n[Vege]\nX=1\n");
    TIniFajl ini(ut);
    // Section and key match whatever their case, and the file keeps its own spelling "nev".
    ASSERT_TRUE(ini.WriteString("BEALLITASOK", "Nev", "Kőrű"));
    // A new key goes after the last filled line of its section, before the blank line that
    // precedes [Vege].
    ASSERT_TRUE(ini.WriteInteger("Beallitasok", "SzerverPort", 5301));
    ASSERT_TRUE(ini.DeleteKey("beallitasok", "TORLENDO"));
    // Deleting a key that is not there counts as success.
    ASSERT_TRUE(ini.DeleteKey("Beallitasok", "NincsIlyen"));
    // A missing section is added at the end of the file.
    ASSERT_TRUE(ini.WriteBool("Szabalyok", "NyiltLapok", false));
    ASSERT_TRUE(ini.WriteString("Szerverek", "Cim0", ""));

    // Lines that were not touched get CR LF as well.
    EXPECT_EQ(
        FajlOlvas(ut),
        "; sajat megjegyzes\r\n[Idegen]\r\nValami=\x81\x98 marad\r\n[Beallitasok]\r\nnev=K\xF5r\xFB\r\n"
        "SzerverPort=5301\r\n\r\n[Vege]\r\nX=1\r\n[Szabalyok]\r\nNyiltLapok=0\r\n[Szerverek]\r\nCim0=\r\n");
    const TIniFajl ujraOlvasva(ut);
    EXPECT_EQ(ujraOlvasva.ReadString("Beallitasok", "Nev", ""), "Kőrű");
    EXPECT_FALSE(ujraOlvasva.ValueExists("Beallitasok", "Torlendo"));
    EXPECT_TRUE(ujraOlvasva.ValueExists("Szerverek", "Cim0"));
    EXPECT_FALSE(ujraOlvasva.ReadBool("Szabalyok", "NyiltLapok", true));
}

// A number is taken whole or not at all: "12abc", "1.5" and a value too large for int give the
// default. The flag follows the same parsing, so it is false just for "0", and bad text gives its
// default true.
TEST_F(IniFajl, EgeszEsJelzoSzabaly) {
    struct Eset {
        const char* ertek;
        int egesz;
        bool jelzo;
    };
    // Default 7 for the integer and true for the flag.
    const Eset esetek[] = {{"12", 12, true},         {" -3 ", -3, true}, {"0", 0, false}, {"+4", 4, true},
                           {"12abc", 7, true},       {"abc", 7, true},   {"", 7, true},   {"1.5", 7, true},
                           {"99999999999", 7, true}, {"--1", 7, true}};
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.ertek);
        FajlIr(ut, std::string("[A]\r\nK=") + e.ertek + "\r\n");
        const TIniFajl ini(ut);
        EXPECT_EQ(ini.ReadInteger("A", "K", 7), e.egesz);
        EXPECT_EQ(ini.ReadBool("A", "K", true), e.jelzo);
    }
}

// CR and LF each become a blank, which is why two blanks stand at each break. Written as they are,
// they would read back as a section and a key of their own.
TEST_F(IniFajl, SortoresAzErtekbenNemHozLetreUjKulcsot) {
    TIniFajl ini(ut);
    ASSERT_TRUE(ini.WriteString("Beallitasok", "Nev", "x\r\n[Beallitasok]\r\nSzerverPort=1"));
    const TIniFajl ujra(ut);
    EXPECT_FALSE(ujra.ValueExists("Beallitasok", "SzerverPort"));
    EXPECT_EQ(ujra.ReadString("Beallitasok", "Nev", ""), "x  [Beallitasok]  SzerverPort=1");
}

// A value never reads back with a line break in it: a lone CR ends its line as it would in an
// editor, and the rest is a line of its own.
TEST_F(IniFajl, MaganyosCrAzErtekbenSortSzakit) {
    // Read as the lines Cim0=a, Cim1=b, an empty one, Cim2= and c. The CR before the CR LF is what
    // makes the empty line.
    FajlIr(ut, "[Szerverek]\r\nCim0=a\rCim1=b\r\r\nCim2=\rc\r\n");
    TIniFajl ini(ut);
    EXPECT_EQ(ini.ReadString("Szerverek", "Cim0", "-"), "a");
    EXPECT_EQ(ini.ReadString("Szerverek", "Cim1", "-"), "b");
    EXPECT_EQ(ini.ReadString("Szerverek", "Cim2", "-"), "");
    ASSERT_TRUE(ini.WriteString("Szerverek", "Cim2", "d"));
    // Writing Cim2 leaves the line "c" below it, though it is not a key.
    EXPECT_EQ(FajlOlvas(ut), "[Szerverek]\r\nCim0=a\r\nCim1=b\r\n\r\nCim2=d\r\nc\r\n");
}

TEST_F(IniFajl, CsakOlvashatoFajlbaIrasSikertelenARegiFajlEpMaradEsVanUzenet) {
    const std::string regi = "[Beallitasok]\r\nNev=Regi\r\n";
    FajlIr(ut, regi);
    std::filesystem::permissions(ut, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    TIniFajl ini(ut);
    EXPECT_FALSE(ini.WriteString("Beallitasok", "Nev", "Uj"));
    EXPECT_EQ(FajlOlvas(ut), regi);
    EXPECT_EQ(ini.Hiba(), "A beállításokat nem sikerült menteni.\nA fájl nem menthető: " + ut.string() +
                              "\nA fájl csak olvasható.");
    // A failed write must not change what the instance reads either.
    EXPECT_EQ(ini.ReadString("Beallitasok", "Nev", ""), "Regi");
    // The folder may hold one entry, the settings file itself.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(mappa.ut()), {}), 1)
        << "no temporary file left";
}

// Two instances on one file, or a hand edit between the load and the write: every write changes
// only its own key in the file as it is then.
TEST_F(IniFajl, IrasCsakASajatKulcsotValtoztatjaAFajlMostaniTartalmaban) {
    const struct {
        const char* nev;
        // Runs between the load and the write of the instance under test.
        std::function<void(TIniFajl& masik)> kozben;
        std::function<bool(TIniFajl& ez)> iras;
        std::string vart;
    } esetek[] = {
        {"a másik új kulcsa marad", [](TIniFajl& m) { m.WriteString("Szerverek", "Cim0", "gep"); },
         [](TIniFajl& e) { return e.WriteString("Beallitasok", "Nev", "Ez"); },
         "[Beallitasok]\r\nNev=Ez\r\nSzerverPort=5300\r\n[Szerverek]\r\nCim0=gep\r\n"},
        {"a másik módosítása marad", [](TIniFajl& m) { m.WriteInteger("Beallitasok", "SzerverPort", 6000); },
         [](TIniFajl& e) { return e.WriteString("Beallitasok", "Nev", "Ez"); },
         "[Beallitasok]\r\nNev=Ez\r\nSzerverPort=6000\r\n"},
        {"ugyanaz a kulcs: az utolsó írásé",
         [](TIniFajl& m) { m.WriteString("Beallitasok", "Nev", "Masik"); },
         [](TIniFajl& e) { return e.WriteString("Beallitasok", "Nev", "Ez"); },
         "[Beallitasok]\r\nNev=Ez\r\nSzerverPort=5300\r\n"},
        {"törlés a másik írása mellett",
         [](TIniFajl& m) { m.WriteInteger("Beallitasok", "SzerverPort", 6000); },
         [](TIniFajl& e) { return e.DeleteKey("Beallitasok", "Nev"); },
         "[Beallitasok]\r\nSzerverPort=6000\r\n"},
    };
    for (const auto& eset : esetek) {
        FajlIr(ut, "[Beallitasok]\r\nNev=Regi\r\nSzerverPort=5300\r\n");
        // Both instances load before either writes, so ez holds outdated content by the time it
        // writes.
        TIniFajl ez(ut);
        TIniFajl masik(ut);
        eset.kozben(masik);
        ASSERT_TRUE(eset.iras(ez)) << eset.nev << ez.Hiba();
        EXPECT_EQ(FajlOlvas(ut), eset.vart) << eset.nev;
    }
    // A hand edit meanwhile stays too.
    FajlIr(ut, "[Beallitasok]\r\nNev=Regi\r\n");
    TIniFajl ez(ut);
    // Stands for an edit by hand: the é of the comment is UTF-8 here, and its bytes have to come
    // through the write unchanged.
    FajlIr(ut, "; kézzel\r\n[Beallitasok]\r\nNev=Regi\r\nAblakX=7\r\n");
    ASSERT_TRUE(ez.WriteInteger("Beallitasok", "AblakY", 8));
    EXPECT_EQ(FajlOlvas(ut), "; kézzel\r\n[Beallitasok]\r\nNev=Regi\r\nAblakX=7\r\nAblakY=8\r\n");
    // The write also brings the instance up to date: AblakX was added after it had loaded.
    EXPECT_EQ(ez.ReadInteger("Beallitasok", "AblakX", 0), 7);
}

// Each write replaces the file from its present content, so two unsynchronised writers would lose
// each other's keys. Each thread has its own instance and section, and all 80 keys have to be
// there in the end.
TEST_F(IniFajl, EgyszerreIroPeldanyokEgyikIrasaSemVeszElEsNincsHiba) {
    auto ir = [&](const char* szakasz) {
        TIniFajl ini(ut);
        for (int i = 0; i < 40; ++i)
            EXPECT_TRUE(ini.WriteInteger(szakasz, "K" + std::to_string(i), i)) << ini.Hiba();
    };
    std::thread elso(ir, "Elso");
    std::thread masodik(ir, "Masodik");
    elso.join();
    masodik.join();
    const TIniFajl ini(ut);
    for (int i = 0; i < 40; ++i) {
        // -1 is never written, so it marks a lost key.
        EXPECT_EQ(ini.ReadInteger("Elso", "K" + std::to_string(i), -1), i);
        EXPECT_EQ(ini.ReadInteger("Masodik", "K" + std::to_string(i), -1), i);
    }
}

TEST_F(IniFajl, CsoVagyTulNagyFajlUresnekOlvasEsNemIrjaFelul) {
    // Nothing writes to this pipe, so an ordinary blocking open for reading would hang the test.
    ASSERT_EQ(::mkfifo(ut.c_str(), 0600), 0);
    {
        // The error is there right after construction, before a read or write is asked for.
        TIniFajl ini(ut);
        EXPECT_NE(ini.Hiba().find("Nem közönséges fájl."), std::string::npos) << ini.Hiba();
        EXPECT_EQ(ini.ReadString("Beallitasok", "Nev", "-"), "-");
    }
    std::filesystem::remove(ut);
    FajlIr(ut, "[Beallitasok]\r\nNev=Regi\r\n");
    // Extends the file to 2^40 bytes, one tebibyte, without writing that much data.
    std::filesystem::resize_file(ut, std::uintmax_t{1} << 40);
    TIniFajl ini(ut);
    EXPECT_NE(ini.Hiba().find("nagyobb a megengedett"), std::string::npos) << ini.Hiba();
    EXPECT_FALSE(ini.WriteString("Beallitasok", "Nev", "Uj"));
    // The refused write must not have replaced the file by a small new one.
    EXPECT_EQ(std::filesystem::file_size(ut), std::uintmax_t{1} << 40);
}

// The missing parent folder is not created; the write fails and leaves a message.
TEST_F(IniFajl, NemLetezoMappabaIrasSikertelen) {
    TIniFajl ini(mappa / "nincs" / "Tippkaro.ini");
    EXPECT_FALSE(ini.WriteInteger("A", "B", 1));
    EXPECT_FALSE(ini.Hiba().empty());
}

}  // namespace
}  // namespace tippkaro
