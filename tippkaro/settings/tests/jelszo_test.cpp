/*
 * Follows the server password between the ini file, the secret store and the settings object.
 * Betolt yields the password at program start, and closing the settings dialog stores a changed
 * one and removes the old plain-text key from the file. A fake store counts its calls and can be
 * made unreachable, which lets the tests check both the move out of the file and the behaviour
 * without a store.
 */
#include "tippkaro/settings/tjelszotarolo.h"

#include <gtest/gtest.h>

#include "testsupport/felvevouzenetek.h"
#include "testsupport/ideiglenesmappa.h"
#include "tippkaro/settings/tbeallitasoklogika.h"
#include "tippkaro/settings/tests/segitok.h"

namespace tippkaro {
namespace {

class Jelszo : public testing::Test {
protected:
    teszt::IdeiglenesMappa mappa;
    std::filesystem::path ut = mappa / "Tippkaro.ini";
    teszt::HamisTitokTar tar;
    TJelszoTarolo jelszo{tar};
    teszt::FelvevoUzenetek uzenetek;
    TBeallitasok beallitasok;

    // The settings dialog closed with a valid name and port and this password.
    bool DialogusBezar(TIniFajl& ini, const std::string& uj) {
        TBeallitasokLogika logika(uzenetek, beallitasok, ini, jelszo);
        // FormShow fills the fields from the settings, so the new password has to be set after it
        // or it would be overwritten.
        logika.FormShow();
        logika.Jelszo = uj;
        return logika.FormClose();
    }
};

// With a password in both places the stored one wins, and the one in the file does not replace it.
TEST_F(Jelszo, ATarBejegyzeseAzErvenyes) {
    tar.bejegyzesek["SzerverJelszo"] = "tárolt";
    teszt::FajlIr(ut, "[Beallitasok]\r\nSzerverJelszo=fajlbeli\r\n");
    EXPECT_EQ(jelszo.Betolt(TIniFajl(ut)), "tárolt");
    EXPECT_EQ(tar.bejegyzesek.at("SzerverJelszo"), "tárolt");
}

TEST_F(Jelszo, RegiFajlJelszavaATarbaKerulAKulcsAKovetkezoTarolaskorTorlodik) {
    teszt::FajlIr(ut, "[Beallitasok]\r\nNev=Ede\r\nSzerverJelszo=r\xE9gi titok\r\n");
    TIniFajl ini(ut);
    beallitasok.SzerverJelszo = jelszo.Betolt(ini);
    EXPECT_EQ(beallitasok.SzerverJelszo, "régi titok");
    EXPECT_EQ(tar.bejegyzesek.at("SzerverJelszo"), "régi titok");

    // Loading has already copied the password to the store. Closing with the same text must
    // therefore leave the call count as it is, while the key still disappears from the file.
    const int hivasok = tar.hivasok;
    ASSERT_TRUE(DialogusBezar(ini, "régi titok"));
    EXPECT_EQ(tar.hivasok, hivasok) << "unchanged and already stored";
    EXPECT_EQ(teszt::FajlOlvas(ut).find("titok"), std::string::npos);
    EXPECT_FALSE(TIniFajl(ut).ValueExists("Beallitasok", "SzerverJelszo"));
    EXPECT_EQ(tar.bejegyzesek.at("SzerverJelszo"), "régi titok");
}

TEST_F(Jelszo, UresSzovegTorliABejegyzest) {
    tar.bejegyzesek["SzerverJelszo"] = "titok";
    TIniFajl ini(ut);
    beallitasok.SzerverJelszo = jelszo.Betolt(ini);
    ASSERT_TRUE(DialogusBezar(ini, ""));
    EXPECT_FALSE(tar.bejegyzesek.contains("SzerverJelszo"));
    EXPECT_EQ(beallitasok.SzerverJelszo, "");
    EXPECT_TRUE(uzenetek.uzenetek.empty());
}

// Without a store the file's password still works for this run. Once the dialog is closed, neither
// the old nor the new password is left in the file, and one message tells the user that it cannot
// be stored.
TEST_F(Jelszo, ElerhetetlenTarMellettAProgramMukodikDeAJelszoSehovaSemKerulTisztan) {
    tar.elerheto = false;
    teszt::FajlIr(ut, "[Beallitasok]\r\nSzerverJelszo=fajlbeli\r\n");
    TIniFajl ini(ut);
    beallitasok.SzerverJelszo = jelszo.Betolt(ini);
    EXPECT_EQ(beallitasok.SzerverJelszo, "fajlbeli") << "usable for this run";

    ASSERT_TRUE(DialogusBezar(ini, "új titok"));
    ASSERT_EQ(uzenetek.uzenetek.size(), 1u);
    EXPECT_EQ(uzenetek.uzenetek[0].cim, "Szerver jelszó");
    EXPECT_EQ(uzenetek.uzenetek[0].szoveg, TJelszoTarolo::kNemTarolhato);
    EXPECT_EQ(beallitasok.SzerverJelszo, "új titok");
    const std::string fajl = teszt::FajlOlvas(ut);
    EXPECT_EQ(fajl.find("titok"), std::string::npos);
    EXPECT_EQ(fajl.find("fajlbeli"), std::string::npos);
}

// With no password there is nothing to lose, so an unreachable store causes no message.
TEST_F(Jelszo, ElerhetetlenTarUresJelszonalNemSzol) {
    tar.elerheto = false;
    TIniFajl ini(ut);
    beallitasok.SzerverJelszo = jelszo.Betolt(ini);
    ASSERT_TRUE(DialogusBezar(ini, ""));
    EXPECT_TRUE(uzenetek.uzenetek.empty());
}

}  // namespace
}  // namespace tippkaro
