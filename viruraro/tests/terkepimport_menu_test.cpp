/*
 * Runs the OpenStreetMap import from the window's first menu, and checks the dialog that collects
 * its settings. The fixture opens the window on one folder and sends its imports to a second one,
 * so the folder and the point count tell which map is shown. Import puts a ready answer in place
 * of the settings question and triggers the real menu action; the recorded messages tell how the
 * run ended. The dialog test needs no window: it fills the fields and calls accept() directly.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "testsupport/felvevouzenetek.h"
#include "testsupport/ideiglenesmappa.h"
#include "viruraro/tviruraroeger.h"
#include "viruraro/virurarokonfig.h"
#include "viruraro_core/qt/timportdialogus.h"
#include "viruraro_core/qt/timportparancs.h"
#include "viruraro_core/qt/trajzform.h"
#include "viruraro_core/qt/tterkepeszkozok.h"

using namespace viruraro;

namespace {

const std::filesystem::path Varos = std::filesystem::path(KP_OSM_ADATOK) / "varos.osm";

class TerkepImportMenu : public testing::Test {
protected:
    teszt::IdeiglenesMappa regi;
    teszt::IdeiglenesMappa uj;
    // Declaration order matters from here on: the window takes the address of the recorder, eger
    // takes the window's logic, and eszkozok takes all three. Destruction runs backwards, so each
    // goes before what it uses.
    teszt::FelvevoUzenetek uzenetek;
    TRajzForm ablak{ViruraroKonfig(), &uzenetek};
    TViruraroEger eger{ablak.Logika()};
    std::unique_ptr<TTerkepEszkozok> eszkozok;

    void SetUp() override {
        // Two points and one edge, so that the old map cannot be mistaken for the imported town of
        // 10 points and 15 edges.
        std::ofstream(regi / "pontok.txt") << "A              0         0\r\nB            400       300\r\n";
        std::ofstream(regi / "elek.txt") << "A     B     R\xE9gi\r\n";
        // The target folder already holds an empty bookmark file, so the import has to cope with a
        // folder that is not empty.
        std::ofstream(uj / "konyvjelzok.txt") << "";
        ablak.setProgramKezelo(&eger);
        ablak.Inditas(regi.ut(), QSize(410, 310));
        eszkozok = std::make_unique<TTerkepEszkozok>(ablak, eger, uzenetek);
    }
    void Import(const std::filesystem::path& forras) {
        // The stored function refers to the parameter forras, which lives until Import returns. It
        // may be called during the trigger below, not later.
        eszkozok->Import()->beallitasKerdes = [&]() -> std::optional<terkepimport::TImportBeallitas> {
            terkepimport::TImportBeallitas b;
            b.forras = forras;
            b.mappa = uj.ut();
            return b;
        };
        QAction* a = nullptr;
        // Looked up by object name rather than by place in the menu.
        for (QAction* m : ablak.menuBar()->actions().constFirst()->menu()->actions()) {
            if (m->objectName() == QStringLiteral("terkepImport")) a = m;
        }
        ASSERT_NE(a, nullptr);
        // Messages of an earlier import are dropped, so the tests can count those of this one.
        uzenetek.uzenetek.clear();
        a->trigger();
    }
};

TEST_F(TerkepImportMenu, TheImportedTownIsShownAtOnce) {
    const QMenu* elso = ablak.menuBar()->actions().constFirst()->menu();
    EXPECT_EQ(elso->actions().constFirst()->text(),
              QStringLiteral("Térkép &importálása OpenStreetMap-fájlból..."));
    Import(Varos);
    ASSERT_EQ(uzenetek.uzenetek.size(), 1u);
    EXPECT_EQ(uzenetek.uzenetek[0].tipus, platform::UzenetTipus::Informacio);
    EXPECT_NE(uzenetek.uzenetek[0].szoveg.find("10 pont, 15 él"), std::string::npos)
        << uzenetek.uzenetek[0].szoveg;
    EXPECT_EQ(ablak.Logika().Halozat().PontSzam(), 10);
    EXPECT_EQ(ablak.Logika().Halozat().ElSzam(), 15);
    EXPECT_EQ(ablak.Logika().Mappa(), uj.ut());
    EXPECT_TRUE(std::filesystem::exists(uj / "forras-osm.txt"));
}

TEST_F(TerkepImportMenu, CancelOrBadInputKeepsTheFolderAndTheMapShown) {
    // Cancels from inside the run: the hook gets the progress dialog and clicks its one button.
    eszkozok->Import()->Futtato().megjelent = [](QProgressDialog& folyamatjelzo) {
        EXPECT_EQ(folyamatjelzo.windowTitle(), QStringLiteral("Térkép importálása"));
        QPushButton* megse = folyamatjelzo.findChild<QPushButton*>();
        ASSERT_NE(megse, nullptr);
        EXPECT_EQ(megse->text(), QStringLiteral("Mégse"));
        megse->click();
    };
    Import(Varos);
    ASSERT_EQ(uzenetek.szovegek(),
              std::vector<std::string>{"Az importálás megszakítva; a mappában minden a régiben maradt."});
    EXPECT_FALSE(std::filesystem::exists(uj / "pontok.txt"));
    EXPECT_EQ(ablak.Logika().Halozat().PontSzam(), 2);

    // Without this the hook would also cancel the next run if its progress dialog appeared, and
    // the bad file would go unreported.
    eszkozok->Import()->Futtato().megjelent = nullptr;
    std::ofstream(regi / "rossz.osm") << "nem térkép";
    Import(regi / "rossz.osm");
    ASSERT_EQ(uzenetek.uzenetek.size(), 1u);
    EXPECT_EQ(uzenetek.uzenetek[0].tipus, platform::UzenetTipus::Hiba);
    EXPECT_NE(uzenetek.uzenetek[0].szoveg.find("nem OpenStreetMap-adat"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(uj / "pontok.txt"));
    EXPECT_EQ(ablak.Logika().Mappa(), regi.ut());
}

TEST(TerkepImportDialogus, TakesOnlyFieldsThatCheckOut) {
    teszt::FelvevoUzenetek uzenetek;
    TImportDialogus dialogus(QStringLiteral("/tmp"), uzenetek);
    EXPECT_EQ(dialogus.MappaMezo()->text(), QStringLiteral("/tmp"));
    int bejelolt = 0;
    for (const QCheckBox* c : dialogus.UtMezok()) bejelolt += c->isChecked();
    EXPECT_EQ(bejelolt, 8);  // the town streets

    dialogus.show();
    // No source file is chosen yet, so accept() gives a message and leaves the dialog open instead
    // of closing it.
    dialogus.accept();
    EXPECT_EQ(uzenetek.szovegek(), std::vector<std::string>{"Válassza ki az OpenStreetMap-fájlt!"});
    EXPECT_TRUE(dialogus.isVisible());

    dialogus.ForrasMezo()->setText(QString::fromStdString(Varos.string()));
    // Three numbers where a rectangle needs four.
    dialogus.TeglalapMezo()->setText(QStringLiteral("17,46,18"));
    dialogus.accept();
    // The first message is still in the recorder, so this refusal added exactly one.
    EXPECT_EQ(uzenetek.uzenetek.size(), 2u);
    EXPECT_TRUE(dialogus.isVisible());

    dialogus.TeglalapMezo()->setText(QStringLiteral("17.7, 46.3, 17.9, 46.4"));
    // Leaves one box ticked of those set at the start; the object name of a box is the road kind
    // that ends up in the settings.
    for (QCheckBox* c : dialogus.UtMezok()) c->setChecked(c->objectName() == QStringLiteral("service"));
    dialogus.accept();
    EXPECT_EQ(dialogus.result(), QDialog::Accepted);
    EXPECT_EQ(dialogus.Beallitas().forras, Varos);
    ASSERT_TRUE(dialogus.Beallitas().teglalap);
    // The fourth number is the northern edge, so the order is west, south, east, north.
    EXPECT_DOUBLE_EQ(dialogus.Beallitas().teglalap->maxLat, 46.4);
    EXPECT_EQ(dialogus.Beallitas().utak, std::set<std::string>{"service"});
}

}  // namespace
