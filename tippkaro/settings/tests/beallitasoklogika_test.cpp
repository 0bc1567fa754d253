/*
 * Drives the settings dialog's logic as its window would: FormShow, changes to the fields, then
 * FormClose or the clearing of the server list. Message boxes go to a recorder and the password to
 * a fake store, so a test can compare the texts shown, the record, the stored secret and the exact
 * bytes of the ini file. The tests pin the order of checking and storing as well as the results.
 */
#include "tippkaro/settings/tbeallitasoklogika.h"

#include <gtest/gtest.h>

#include "testsupport/felvevouzenetek.h"
#include "testsupport/ideiglenesmappa.h"
#include "tippkaro/settings/beallitasokfajl.h"
#include "tippkaro/settings/tests/segitok.h"

namespace tippkaro {
namespace {

using Mezo = TBeallitasokLogika::TMezo;

// The order of the members matters, as they are constructed from top to bottom: ut needs mappa,
// ini needs ut, and logika keeps references to the objects above it. No ini file exists yet when
// ini is made.
class BeallitasokLogika : public testing::Test {
protected:
    teszt::IdeiglenesMappa mappa;
    std::filesystem::path ut = mappa / "Tippkaro.ini";
    TIniFajl ini{ut};
    TBeallitasok beallitasok;
    teszt::FelvevoUzenetek uzenetek;
    teszt::HamisTitokTar tar;
    TJelszoTarolo jelszo{tar};
    TBeallitasokLogika logika{uzenetek, beallitasok, ini, jelszo};
};

TEST_F(BeallitasokLogika, MegjelenesKitoltiAMezoket) {
    beallitasok.Nev = "Béla";
    beallitasok.SzerverPort = 6000;
    beallitasok.SzerverJelszo = "titok";
    beallitasok.ReakcioIdo = 70;
    logika.FormShow();
    EXPECT_EQ(logika.NevMezo, "Béla");
    EXPECT_EQ(logika.SzerverPort, "6000");
    EXPECT_EQ(logika.Jelszo, "titok");
    EXPECT_EQ(logika.ReakcioPozicio, 7);
    EXPECT_EQ(logika.Masodperc(), "70 másodperc");
    // No server address is set, so there is nothing to clear.
    EXPECT_FALSE(logika.ListaTorolEngedelyezett());
    logika.ReakcioIdoChange(12);
    EXPECT_EQ(logika.Masodperc(), "120 másodperc");
}

// Clearing empties the entries past the first too, and writes ten empty keys instead of removing
// them.
TEST_F(BeallitasokLogika, ListaTorlesTizUresErteketIrEsAGombotTiltja) {
    beallitasok.Szerverek[0] = "a.hu";
    beallitasok.Szerverek[3] = "b.hu";
    logika.FormShow();
    EXPECT_TRUE(logika.ListaTorolEngedelyezett());
    logika.ListaTorolClick();
    EXPECT_FALSE(logika.ListaTorolEngedelyezett());
    for (const auto& cim : beallitasok.Szerverek) EXPECT_EQ(cim, "");
    EXPECT_EQ(teszt::FajlOlvas(ut),
              "[Szerverek]\r\nCim0=\r\nCim1=\r\nCim2=\r\nCim3=\r\nCim4=\r\nCim5=\r\nCim6=\r\nCim7=\r\nCim8="
              "\r\nCim9=\r\n");
    // Showing the dialog again works the state out anew from the record, which has to be empty by
    // now as well.
    logika.FormShow();
    EXPECT_FALSE(logika.ListaTorolEngedelyezett()) << "until a new address is used";
}

TEST_F(BeallitasokLogika, BezarasEllenorzeseiSorrendben) {
    struct Eset {
        std::string nev;
        std::string port;
        const char* cim;
        const char* szoveg;
        Mezo fokusz;
    };
    // The first row has a bad name and a bad port and expects just the name's message, which fixes
    // the order of the checks. Three blanks pass the length check and are caught by the last name
    // check. The port rows use a good name, because otherwise the port would not be reached.
    const Eset esetek[] = {
        {"", "99", "Rossz név", "Neved legyen legalább 1, legfeljebb 20 karakter!", Mezo::Nev},
        {"123456789012345678901", "5300", "Rossz név", "Neved legyen legalább 1, legfeljebb 20 karakter!",
         Mezo::Nev},
        {"a\x1e"
         "b",
         "99", "Rossz név", "Nem megengedett karakterek a névben!", Mezo::Nev},
        {"x\x03", "5300", "Rossz név", "Nem megengedett karakterek a névben!", Mezo::Nev},
        {"(SzaBad)", "5300", "Rossz név", "A név nem lehet '(Szabad)' vagy '?'", Mezo::Nev},
        {"?", "5300", "Rossz név", "A név nem lehet '(Szabad)' vagy '?'", Mezo::Nev},
        {"   ", "5300", "Rossz név", "A név nem állhat csupa szóközből!", Mezo::Nev},
        {"Ödön", "99", "Rossz port", "A port 100 és 65535 közötti szám lehet!", Mezo::Port},
        {"Ödön", "65536", "Rossz port", "A port 100 és 65535 közötti szám lehet!", Mezo::Port},
        {"Ödön", "53x", "Rossz port", "A port 100 és 65535 közötti szám lehet!", Mezo::Port},
        {"Ödön", "", "Rossz port", "A port 100 és 65535 közötti szám lehet!", Mezo::Port},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.nev + " / " + e.port);
        // The rows share one recorder; without this the count of one message would fail from the
        // second row on.
        uzenetek.uzenetek.clear();
        logika.FormShow();
        logika.NevMezo = e.nev;
        logika.SzerverPort = e.port;
        EXPECT_FALSE(logika.FormClose());
        ASSERT_EQ(uzenetek.uzenetek.size(), 1u);
        EXPECT_EQ(uzenetek.uzenetek[0].cim, e.cim);
        EXPECT_EQ(uzenetek.uzenetek[0].szoveg, e.szoveg);
        EXPECT_EQ(logika.Fokusz(), e.fokusz);
        // The port rows have stored their name by now, but a refused port must leave the old
        // number in the record.
        EXPECT_EQ(beallitasok.SzerverPort, 5300);
    }
}

// The name is stored before the port is checked and the reaction time after it, so a bad port
// keeps the first and leaves the second at 20 despite position 9.
TEST_F(BeallitasokLogika, RosszPortnalANevMarTarolva) {
    logika.FormShow();
    logika.NevMezo = "Ödön";
    logika.SzerverPort = "99";
    logika.ReakcioIdoChange(9);
    EXPECT_FALSE(logika.FormClose());
    EXPECT_EQ(beallitasok.Nev, "Ödön");
    // The file holds Windows-1250, where Ö is D6 and ö is F6. The literal is split after \xD6
    // because the d would be read as another hex digit.
    EXPECT_EQ(teszt::FajlOlvas(ut),
              "[Beallitasok]\r\nNev=\xD6"
              "d\xF6n\r\n");
    EXPECT_EQ(beallitasok.ReakcioIdo, 20);
}

TEST_F(BeallitasokLogika, SikeresBezarasMindentTarolSorrendben) {
    teszt::FajlIr(ut, "[Beallitasok]\r\nSzerverJelszo=regi\r\n");
    // The fixture's ini was made before this file was written, so a new one reads the old password
    // key.
    TIniFajl regiIni(ut);
    TBeallitasokLogika l(uzenetek, beallitasok, regiIni, jelszo);
    l.FormShow();
    l.NevMezo = "Ödön";
    l.SzerverPort = "5301";
    l.Jelszo = "új jelszó";
    l.ReakcioIdoChange(12);
    // One flag differs from its two neighbours, so a mix-up between the three would show in the
    // file.
    l.LapokJatekosElott = false;
    EXPECT_TRUE(l.FormClose());
    EXPECT_TRUE(uzenetek.uzenetek.empty());
    EXPECT_EQ(l.Fokusz(), Mezo::Nincs);
    EXPECT_EQ(beallitasok.Nev, "Ödön");
    EXPECT_EQ(beallitasok.SzerverPort, 5301);
    EXPECT_EQ(beallitasok.SzerverJelszo, "új jelszó");
    EXPECT_EQ(beallitasok.ReakcioIdo, 120);
    EXPECT_FALSE(beallitasok.LapokJatekosElott);
    EXPECT_TRUE(beallitasok.RendezettKez);
    EXPECT_EQ(tar.bejegyzesek.at("SzerverJelszo"), "új jelszó");
    // The old password line is gone and the new password does not appear; the keys stand in the
    // order in which FormClose writes them.
    EXPECT_EQ(teszt::FajlOlvas(ut),
              "[Beallitasok]\r\nNev=\xD6"
              "d\xF6n\r\nSzerverPort=5301\r\nReakcioIdo=120\r\nTiltottLapokHalvanyan=1\r\n"
              "LapokJatekosElott=0\r\nRendezettKez=1\r\n");
}

// FormClose writes several keys to a read-only file, yet one box appears and the dialog may close,
// with the new name in effect.
TEST_F(BeallitasokLogika, IrasiHibaEgyUzenetAzErtekekErvenyesek) {
    teszt::FajlIr(ut, "");
    std::filesystem::permissions(ut, std::filesystem::perms::owner_read);
    logika.FormShow();
    logika.NevMezo = "Ödön";
    EXPECT_TRUE(logika.FormClose());
    ASSERT_EQ(uzenetek.uzenetek.size(), 1u);
    EXPECT_EQ(uzenetek.uzenetek[0].cim, "Beállítások");
    EXPECT_EQ(uzenetek.uzenetek[0].szoveg, ini.Hiba());
    EXPECT_EQ(beallitasok.Nev, "Ödön");
    // The file was empty before the close and has to stay so.
    EXPECT_EQ(teszt::FajlOlvas(ut), "");
}

}  // namespace
}  // namespace tippkaro
