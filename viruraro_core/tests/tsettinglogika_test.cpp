/*
 * Runs the settings dialog's logic over the real main-window logic, with scripted dialogs and with
 * messages and drawing recorded. Indit starts the main logic in a temporary folder and Megnyit
 * opens the dialog on it. Edits go straight into the main window's table, and the controls show
 * what that table holds, while a separate copy is what cancel returns to. The dialog tests use one
 * or both of two program configurations, which differ in row count, file names, caption and what
 * cancel undoes. The extension rule and the sample drawing are checked without the dialog.
 */
#include "viruraro_core/tsettinglogika.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "testsupport/felvevouzenetek.h"
#include "testsupport/ideiglenesmappa.h"
#include "viruraro_core/tests/felvevofelulet.h"

using namespace viruraro;

namespace {

constexpr std::uint32_t Szurke = 0x00808080, Piros = 0x000000FF, Kek = 0x00FF0000, Zold = 0x0000FF00;
constexpr const char* KombiHiba = "Hiba a ComboBoxBeallit-ban!";

// Kind, row and column are decoded from these names: Image2_1 is the picture in row 2, column 1. A
// name looked up with V has to be in this list.
const std::vector<std::string> Nevek = {
    "Image1_0", "Image1_1", "Image1_2", "CheckBox1", "Panel1", "ComboBox1_1",  "ComboBox1_2",
    "Image2_0", "Image2_1", "Image2_2", "CheckBox2", "Panel2", "ButtonBetolt", "ButtonOk",
};

// Answers the dialogs the settings dialog opens, and notes what they were opened with.
class ValaszoloDialogusok final : public TSettingDialogusok {
public:
    // An empty value stands for a cancelled dialog, which is also the starting state.
    std::optional<std::string> megnyitando, mentendo;
    std::optional<TBetu> betu;
    // Receives the logic of the opened dialog so that a test can act as the user; true means Ok,
    // and the default cancels.
    std::function<bool(TSetKepLogika&)> kiemeles = [](TSetKepLogika&) { return false; };
    std::string szuro;
    std::filesystem::path mappa;
    std::optional<TBetu> betuKezdo;
    // Runs while the font dialog is open, for checking state that holds just during the call.
    std::function<void()> betuKozben = [] {};

    std::optional<std::string> Megnyitando(const std::string& sz, const std::filesystem::path& m) override {
        szuro = sz;
        mappa = m;
        return megnyitando;
    }
    std::optional<std::string> Mentendo(const std::string& sz, const std::filesystem::path& m) override {
        szuro = sz;
        mappa = m;
        return mentendo;
    }
    std::optional<TBetu> Betu(const TBetu& kezdo) override {
        betuKezdo = kezdo;
        betuKozben();
        return betu;
    }
    bool Kiemeles(TSetKepLogika& k) override { return kiemeles(k); }
};

// Holds what differs between the two programs. cimbenTeljesNev shows the whole stored name in the
// caption instead of its last part, mentettFajlMuvelettel makes a load or save move the point that
// cancel returns to, and programMappaval puts the default file and the file dialogs in the program
// folder instead of the start folder.
struct TProgram {
    const char* nev;
    int sorok;
    const char* alapFajl;
    const char* kiterjesztes;
    bool cimbenTeljesNev;
    bool mentettFajlMuvelettel;
    bool programMappaval;
};

const TProgram Viruraro{"Viruraro", 12, "CfgDefault", "cfg", true, false, false};
const TProgram Fokuszolo{"Fokuszolo", 2, "CfgDefault.set", "set", false, true, true};

// The main window's logic started in a folder of its own (no map files: the map stays empty), and
// the settings dialog opened over it.
class SettingTeszt : public testing::Test {
protected:
    teszt::IdeiglenesMappa ideiglenes;
    std::filesystem::path mappa = ideiglenes.ut();
    TProgramKonfig konfig;
    FelvevoFelulet felulet;
    FelvevoAllapotSor allapot;
    teszt::FelvevoUzenetek uzenetek;
    std::unique_ptr<TRajzLogika> rajz;
    ValaszoloDialogusok dialogusok;
    std::unique_ptr<TSettingLogika> logika;

    void Indit(const TProgram& p) {
        konfig.rekordSzam = p.sorok;
        konfig.alapBeallitasFajl = p.alapFajl;
        konfig.kiterjesztes = p.kiterjesztes;
        konfig.cimbenTeljesNev = p.cimbenTeljesNev;
        konfig.mentettFajlMuvelettel = p.mentettFajlMuvelettel;
        // programMappa stays as it was when the flag is false, so a test that starts both programs
        // clears konfig first.
        if (p.programMappaval) {
            konfig.programMappa = mappa / "program";
            std::filesystem::create_directory(konfig.programMappa);
        }
        rajz = std::make_unique<TRajzLogika>(konfig, felulet, allapot, uzenetek);
        // There are no map files, so the false result is expected and not checked; the settings
        // table is set up all the same.
        rajz->Inditas(200, 100, mappa);
        uzenetek.uzenetek.clear();  // the missing map files
        Megnyit();
    }
    void Megnyit() { logika = std::make_unique<TSettingLogika>(*rajz, Nevek, dialogusok, uzenetek); }

    TRajzBeallitasok& Tabla() { return rajz->Beallitasok(); }
    const TVezerlo& V(const char* nev) { return *logika->Vezerlo(nev); }
    // The "Kiemelés" dialog answers "Ok" after choosing a size and, when given, a colour.
    void KiemelesOk(int meret, std::optional<std::uint32_t> szin = std::nullopt) {
        // Captures copies, since the callback runs later, when the arguments are gone. The list
        // starts at size 1, so size 9 is item 8.
        dialogusok.kiemeles = [=](TSetKepLogika& k) {
            k.ListaValasztas(meret - 1);
            if (szin) k.SzinValasztva(*szin);
            return true;
        };
    }
    // A settings file of the program's size whose row 1 "Alap" point size is given.
    std::string Fajl(const std::string& nev, int alapMeret) {
        TRajzBeallitasok t(konfig.rekordSzam);
        t.Sor(1).SetJelMeret(Alap, static_cast<std::uint8_t>(alapMeret));
        // EXPECT and not ASSERT, because ASSERT returns without a value and this function has one
        // to return.
        EXPECT_FALSE(t.BeallitasMentes(mappa / nev));
        return (mappa / nev).string();
    }
};

TEST_F(SettingTeszt, OpeningDecodesControlsByNameAndShowsTheTable) {
    Indit(Viruraro);
    struct Eset {
        const char* nev;
        TVezerloFajta fajta;
        int sor, oszlop;
    };
    for (const auto& e :
         {Eset{"Image1_2", TVezerloFajta::Kep, 1, 2}, Eset{"Image2_0", TVezerloFajta::Kep, 2, 0},
          Eset{"Panel2", TVezerloFajta::Panel, 2, 0}, Eset{"CheckBox1", TVezerloFajta::Jelolo, 1, 0},
          Eset{"ComboBox1_2", TVezerloFajta::Lista, 1, 2}, Eset{"ButtonOk", TVezerloFajta::Egyeb, 0, 0}}) {
        EXPECT_EQ(V(e.nev).fajta, e.fajta) << e.nev;
        EXPECT_EQ(V(e.nev).sor, e.sor) << e.nev;
        EXPECT_EQ(V(e.nev).oszlop, e.oszlop) << e.nev;
    }
    EXPECT_EQ(V("ComboBox1_1").lista.elemek,
              (std::vector<std::string>{"Középre", "Balra", "Jobbra", "Le", "Fel"}));
    // The items run from 0 to 40, so the index of an item is the distance itself.
    ASSERT_EQ(V("ComboBox1_2").lista.elemek.size(), 41u);
    EXPECT_EQ(V("ComboBox1_2").lista.elemek.back(), "40");
    EXPECT_EQ(V("ComboBox1_2").lista.kijelolt, 0);
    EXPECT_EQ(V("Panel1").felirat, "A");
    EXPECT_EQ(V("Panel1").betu.nev, "MS Sans Serif");
    EXPECT_EQ(V("Panel1").betu.szin, Piros);
    // The built-in defaults: red current point, blue current segment, labels off.
    EXPECT_EQ(V("Image1_0").minta, (TMinta{true, Szurke, 1}));
    // The first field tells a point sample from a pen sample: true in row 1, false in row 2. The
    // other two are colour and size.
    EXPECT_EQ(V("Image1_1").minta, (TMinta{true, Piros, 5}));
    EXPECT_EQ(V("Image2_1").minta, (TMinta{false, Kek, 3}));
    EXPECT_EQ(V("Image2_2").minta, (TMinta{false, Szurke, 3}));
    for (const char* nev : {"CheckBox1", "CheckBox2"}) EXPECT_FALSE(V(nev).bejelolt);
    for (const char* nev : {"Panel1", "Panel2", "ComboBox1_1", "ComboBox1_2"})
        EXPECT_FALSE(V(nev).engedelyezett);
    EXPECT_EQ(logika->Felirat(), "CfgDefault");
    EXPECT_EQ(logika->Mentett(), Tabla());
    EXPECT_TRUE(uzenetek.uzenetek.empty());
}

TEST_F(SettingTeszt, CaptionIsTheFileNamePartInTheSecondProgram) {
    Indit(Fokuszolo);
    Tabla().BeallitasFajl = (mappa / "al" / "sajat.set").string();
    Megnyit();
    EXPECT_EQ(logika->Felirat(), "sajat.set");
}

TEST_F(SettingTeszt, CurrentColourAndLabelColourFollowEachOther) {
    Indit(Viruraro);
    KiemelesOk(5, Zold);
    logika->ImageClick("Image1_1");
    EXPECT_EQ(Tabla().Sor(1).JelSzin(Aktualis), Zold);
    EXPECT_EQ(Tabla().Sor(1).BetuSzin(), Zold);
    EXPECT_EQ(V("Panel1").betu.szin, Zold);
    EXPECT_EQ(V("Image1_1").minta, (TMinta{true, Zold, 5}));

    // The other way: a bold blue label font for the segments makes the current segment blue.
    Tabla().Sor(2).SetJelSzin(3 + Aktualis, Szurke);
    // Row 2's current colour was made grey first, so the blue expected below must have come from
    // this font. Entries 0 to 2 belong to the points and 3 to 5 to the segments, hence the 3 + in
    // row 2.
    dialogusok.betu = TBetu{1, "DejaVu Sans", Kek, -12, 1};
    bool lenyomvaKozben = false;
    // Reads the panel from inside the dialog call, because it is released again by the time
    // PanelKezelo returns.
    dialogusok.betuKozben = [&] { lenyomvaKozben = V("Panel2").lenyomott; };
    logika->PanelKezelo("Panel2");
    EXPECT_TRUE(lenyomvaKozben);
    EXPECT_FALSE(V("Panel2").lenyomott);
    EXPECT_EQ(dialogusok.betuKezdo->nev, "MS Sans Serif");
    EXPECT_EQ(RekordbolBetu(Tabla().Sor(2)), *dialogusok.betu);
    EXPECT_EQ(V("Panel2").betu, *dialogusok.betu);
    EXPECT_EQ(Tabla().Sor(2).JelSzin(3 + Aktualis), Kek);
    EXPECT_EQ(V("Image2_1").minta, (TMinta{false, Kek, 3}));

    // Cancelled font and "Kiemelés" dialogs change nothing.
    const auto elotte = Tabla();
    dialogusok.betu.reset();
    logika->PanelKezelo("Panel1");
    // Changes both values and then cancels, so the edits must stay in the dialog's own logic and
    // not reach the table.
    dialogusok.kiemeles = [](TSetKepLogika& k) {
        k.SzinValasztva(Zold);
        k.ListaValasztas(8);
        return false;
    };
    logika->ImageClick("Image2_1");
    EXPECT_EQ(Tabla(), elotte);
}

TEST_F(SettingTeszt, CurrentAndPreviousSizesAreCoupledButTheBaseIsNot) {
    Indit(Viruraro);
    struct Eset {
        const char* kep;
        int sor, jel, masik;
    };
    for (const auto& e : {Eset{"Image1_2", 1, Elozo, Aktualis}, Eset{"Image1_1", 1, Aktualis, Elozo},
                          Eset{"Image2_2", 2, 3 + Elozo, 3 + Aktualis}}) {
        const auto masikSzin = Tabla().Sor(e.sor).JelSzin(e.masik);
        KiemelesOk(9);
        logika->ImageClick(e.kep);
        EXPECT_EQ(Tabla().Sor(e.sor).JelMeret(e.jel), 9) << e.kep;
        EXPECT_EQ(Tabla().Sor(e.sor).JelMeret(e.masik), 9) << e.kep;
        EXPECT_EQ(Tabla().Sor(e.sor).JelSzin(e.masik), masikSzin) << e.kep;
        // The second round sets 4, so the next case on the same row, which expects 9, cannot pass
        // on a value left over from this one.
        KiemelesOk(4);
        logika->ImageClick(e.kep);
    }
    EXPECT_EQ(V("Image1_1").minta->meret, 4);
    // In row 2 the clicks went to Image2_2 alone, so this size reached Image2_1 through the
    // coupling, sample included.
    EXPECT_EQ(V("Image2_1").minta->meret, 4);

    KiemelesOk(7, Zold);
    logika->ImageClick("Image1_0");
    EXPECT_EQ(Tabla().Sor(1).JelMeret(Alap), 7);
    EXPECT_EQ(Tabla().Sor(1).JelMeret(Aktualis), 4);
    EXPECT_EQ(Tabla().Sor(1).BetuSzin(), Piros);  // only the current colour is the label colour
}

TEST_F(SettingTeszt, StoredSizeOutsideTheListBringsTheMessageAndIsKeptByOk) {
    Indit(Viruraro);
    // The size list runs from 1 to 20; one value lies below it and one above.
    for (int tarolt : {0, 25}) {
        uzenetek.uzenetek.clear();
        Tabla().Sor(2).SetJelMeret(3 + Alap, static_cast<std::uint8_t>(tarolt));
        TLista lista;
        int meret = -1;
        dialogusok.kiemeles = [&](TSetKepLogika& k) {
            lista = k.Lista();
            meret = k.meret;
            return true;
        };
        logika->ImageClick("Image2_0");
        ASSERT_EQ(uzenetek.uzenetek.size(), 1u) << tarolt;
        EXPECT_EQ(uzenetek.uzenetek[0].szoveg, KombiHiba);
        EXPECT_EQ(uzenetek.uzenetek[0].tipus, platform::UzenetTipus::Hiba);
        // The list falls back to its first item while meret keeps the stored value, so an Ok
        // without a choice does not turn 25 into 1.
        EXPECT_EQ(lista.elemek[lista.kijelolt], "1");
        EXPECT_EQ(meret, tarolt);
        EXPECT_EQ(Tabla().Sor(2).JelMeret(3 + Alap), tarolt);
    }
    // A size in range selects its item without a message.
    uzenetek.uzenetek.clear();
    TSetKepLogika k(20, true, uzenetek);
    EXPECT_EQ(k.Lista().elemek.size(), 20u);
    EXPECT_EQ(k.Lista().elemek[k.Lista().kijelolt], "20");
    EXPECT_TRUE(uzenetek.uzenetek.empty());
}

TEST_F(SettingTeszt, CheckBoxEnablesTheRowsControls) {
    Indit(Viruraro);
    logika->CheckBoxKezelo("CheckBox1", true);
    EXPECT_TRUE(Tabla().Sor(1).AzonositoLatszik());
    EXPECT_TRUE(V("Panel1").engedelyezett);
    EXPECT_TRUE(V("ComboBox1_1").engedelyezett);
    EXPECT_FALSE(V("ComboBox1_2").engedelyezett);  // "Középre" has no distance
    EXPECT_FALSE(V("Panel2").engedelyezett);

    // The distance list needs two things at once: the row's labels switched on and a position
    // other than 0.
    logika->ComboBoxKezelo("ComboBox1_1", 2);
    EXPECT_EQ(Tabla().Sor(1).Helyzet(), 2);
    EXPECT_TRUE(V("ComboBox1_2").engedelyezett);
    logika->ComboBoxKezelo("ComboBox1_2", 12);
    EXPECT_EQ(Tabla().Sor(1).Tavolsag(), 12);

    logika->CheckBoxKezelo("CheckBox1", false);
    for (const char* nev : {"Panel1", "ComboBox1_1", "ComboBox1_2"})
        EXPECT_FALSE(V(nev).engedelyezett) << nev;
    EXPECT_FALSE(Tabla().Sor(1).AzonositoLatszik());
    // The position is still 2 in the table, so the distance list comes back with the rest.
    logika->CheckBoxKezelo("CheckBox1", true);
    EXPECT_TRUE(V("ComboBox1_2").engedelyezett);
    logika->ComboBoxKezelo("ComboBox1_1", 0);
    EXPECT_FALSE(V("ComboBox1_2").engedelyezett);
    // Switching off and on again at position 0 shows that the box does not simply enable the whole
    // row.
    logika->CheckBoxKezelo("CheckBox1", false);
    logika->CheckBoxKezelo("CheckBox1", true);
    EXPECT_FALSE(V("ComboBox1_2").engedelyezett);

    logika->CheckBoxKezelo("CheckBox2", true);
    EXPECT_TRUE(V("Panel2").engedelyezett);
    EXPECT_TRUE(Tabla().Sor(2).AzonositoLatszik());
}

TEST_F(SettingTeszt, ValuesOutsideTheListsSelectNothing) {
    Indit(Viruraro);
    Tabla().Sor(1).SetAzonositoLatszik(true);
    Tabla().Sor(1).SetHelyzet(7);
    Tabla().Sor(1).SetTavolsag(50);
    // The table was changed without going through the dialog, so the controls have to be refilled
    // from it.
    logika->TablabolUrlap();
    // Positions run from 0 to 4 and distances from 0 to 40, so 7 and 50 match no item and give -1.
    // The size list differs: it falls back to its first item and brings a message.
    EXPECT_EQ(V("ComboBox1_1").lista.kijelolt, -1);
    EXPECT_EQ(V("ComboBox1_2").lista.kijelolt, -1);
    EXPECT_TRUE(V("ComboBox1_2").engedelyezett);
    EXPECT_TRUE(uzenetek.uzenetek.empty());
}

TEST(Kiterjesztes, AddedUnlessTheLastThreeLettersAreTheExtension) {
    struct Eset {
        const char* nev;
        const char* vart;
    };
    // The comparison ignores case and does not ask for a dot: mintaSET passes as it is, while
    // "minta." ends up with two dots. A name shorter than the extension, such as se, is extended
    // too.
    for (const auto& e :
         {Eset{"minta", "minta.set"}, Eset{"minta.set", "minta.set"}, Eset{"minta.SeT", "minta.SeT"},
          Eset{"mintaSET", "mintaSET"}, Eset{"/a/b.cfg", "/a/b.cfg.set"}, Eset{"se", "se.set"},
          Eset{"/a/minta.", "/a/minta..set"}}) {
        EXPECT_EQ(KiterjesztesHozzaadas(e.nev, "set"), e.vart) << e.nev;
    }
}

TEST_F(SettingTeszt, SaveAsAppendsTheExtensionAndTakesTheFile) {
    Indit(Fokuszolo);
    dialogusok.mentendo = (mappa / "uj").string();
    // An edit before saving makes the table differ from the copy taken at opening; otherwise the
    // Mentett check below would hold even if the save had not moved it.
    KiemelesOk(11);
    logika->ImageClick("Image1_0");
    logika->ButtonKimentClick();
    EXPECT_EQ(dialogusok.szuro, "Beállítás fájlok (*.set)");
    EXPECT_EQ(dialogusok.mappa, konfig.programMappa);
    ASSERT_EQ(std::filesystem::file_size(mappa / "uj.set"), 256u);
    EXPECT_EQ(Tabla().BeallitasFajl, (mappa / "uj.set").string());
    EXPECT_EQ(logika->Felirat(), "uj.set");
    EXPECT_EQ(logika->Mentett(), Tabla());  // this program: "Mégsem" now returns here
    EXPECT_FALSE(std::filesystem::exists(mappa / "uj"));

    // A cancelled save dialog changes nothing.
    dialogusok.mentendo.reset();
    logika->ButtonKimentClick();
    EXPECT_EQ(Tabla().BeallitasFajl, (mappa / "uj.set").string());
}

TEST_F(SettingTeszt, LoadThenCancelInEachProgram) {
    for (const auto& p : {Viruraro, Fokuszolo}) {
        SCOPED_TRACE(p.nev);
        // Each program gets a folder of its own, so the second one cannot find files of the first.
        // It has to live until the end of the loop body, because mappa points into it.
        const teszt::IdeiglenesMappa sajat;
        mappa = sajat.ut();
        konfig = {};
        Indit(p);
        const auto nyitaskor = Tabla();
        dialogusok.megnyitando = Fajl("betoltott", 13);
        logika->ButtonBetoltClick();
        EXPECT_EQ(dialogusok.szuro, std::string("Beállítás fájlok (*.") + p.kiterjesztes + ")");
        EXPECT_EQ(dialogusok.mappa, p.programMappaval ? konfig.programMappa : mappa);
        EXPECT_EQ(Tabla().Sor(1).JelMeret(Alap), 13);
        EXPECT_EQ(V("Image1_0").minta->meret, 13);
        EXPECT_EQ(logika->Felirat(), p.cimbenTeljesNev ? *dialogusok.megnyitando : "betoltott");

        logika->ButtonMegsemClick();
        // Cancel undoes the load in the first program. In the second the load itself moved the
        // cancel point, so 13 stays instead of the 1 from opening.
        EXPECT_EQ(Tabla().Sor(1).JelMeret(Alap), p.mentettFajlMuvelettel ? 13 : 1);
        if (!p.mentettFajlMuvelettel) {
            // Holds although the file name has changed, so tables are compared by their records
            // and not by BeallitasFajl.
            EXPECT_EQ(Tabla(), nyitaskor);
        }
        // Cancel does not give back the name: the loaded file stays the current one in both
        // programs.
        EXPECT_EQ(Tabla().BeallitasFajl, *dialogusok.megnyitando);
        rajz.reset();
        logika.reset();
    }
}

TEST_F(SettingTeszt, DefaultInReadsThePlainRecordsWhenTheDefaultFileIsMissing) {
    for (const auto& p : {Viruraro, Fokuszolo}) {
        SCOPED_TRACE(p.nev);
        const teszt::IdeiglenesMappa sajat;
        mappa = sajat.ut();
        konfig = {};
        Indit(p);
        const auto alapFajl = p.programMappaval ? konfig.programMappa / p.alapFajl : mappa / p.alapFajl;
        // A different name, so the check below shows that loading the defaults also puts their
        // name back.
        Tabla().BeallitasFajl = "mas";
        std::filesystem::remove(alapFajl);
        logika->ButtonAlapBeClick();
        for (int sor = 1; sor <= p.sorok; ++sor) EXPECT_EQ(Tabla().Sor(sor), AlapRekord()) << sor;
        // Grey and not the red of a first start: with the file gone, plain records are read and
        // the coloured defaults are not built again.
        EXPECT_EQ(V("Image1_1").minta, (TMinta{true, Szurke, 5}));
        EXPECT_EQ(Tabla().BeallitasFajl, p.programMappaval ? alapFajl.string() : p.alapFajl);
        EXPECT_EQ(logika->Felirat(), p.alapFajl);
        EXPECT_NE(logika->Mentett(), Tabla());  // "Alap be" does not move the "Mégsem" point
        EXPECT_TRUE(uzenetek.uzenetek.empty());

        // "Alap ki" makes the current settings the defaults.
        KiemelesOk(6);
        logika->ImageClick("Image1_0");
        logika->ButtonAlapKiClick();
        TRajzBeallitasok olvasott(p.sorok);
        EXPECT_FALSE(olvasott.BeallitasBetoltes(alapFajl));
        EXPECT_EQ(olvasott.Sor(1).JelMeret(Alap), 6);
        rajz.reset();
        logika.reset();
    }
}

TEST_F(SettingTeszt, OkSavesAndRedrawsWhileClosingByTheFrameOnlyKeepsTheEdits) {
    Indit(Viruraro);
    KiemelesOk(3, Zold);
    logika->ImageClick("Image2_0");
    logika.reset();  // closed by its frame
    // The edit is already in the main window's table, while the file on disk keeps the old colour
    // until Ok.
    EXPECT_EQ(Tabla().Sor(2).JelSzin(3 + Alap), Zold);
    TRajzBeallitasok lemezen(12);
    lemezen.BeallitasBetoltes(mappa / "CfgDefault");
    EXPECT_EQ(lemezen.Sor(2).JelSzin(3 + Alap), Szurke);

    Megnyit();
    felulet.hivasok.clear();
    EXPECT_TRUE(logika->ButtonOkClick());
    EXPECT_EQ(felulet.hivasok.front(), "Torles");
    lemezen.BeallitasBetoltes(mappa / "CfgDefault");
    EXPECT_EQ(lemezen, Tabla());
}

TEST_F(SettingTeszt, FileErrorsAreReportedAndLeaveTheCurrentFile) {
    Indit(Viruraro);
    // A file of the other program: the rows it holds are read, the message tells the rest.
    TRajzBeallitasok ket(2);
    ket.Sor(1).SetJelMeret(Alap, 15);
    ASSERT_FALSE(ket.BeallitasMentes(mappa / "ket.set"));
    // Row 3 lies past the 256 bytes of the file, so this 9 has to survive the load.
    Tabla().Sor(3).SetJelMeret(Alap, 9);
    dialogusok.megnyitando = (mappa / "ket.set").string();
    logika->ButtonBetoltClick();
    ASSERT_EQ(uzenetek.uzenetek.size(), 1u);
    EXPECT_NE(uzenetek.uzenetek[0].szoveg.find("túl rövid"), std::string::npos);
    EXPECT_EQ(Tabla().Sor(1).JelMeret(Alap), 15);
    EXPECT_EQ(V("Image1_0").minta->meret, 15);
    EXPECT_EQ(Tabla().Sor(3).JelMeret(Alap), 9);

    // Writing into a missing folder: message; "OK" keeps the dialog open and draws nothing.
    uzenetek.uzenetek.clear();
    const std::string elotte = Tabla().BeallitasFajl;
    dialogusok.mentendo = (mappa / "nincs" / "x.cfg").string();
    logika->ButtonKimentClick();
    ASSERT_EQ(uzenetek.uzenetek.size(), 1u);
    EXPECT_NE(uzenetek.uzenetek[0].szoveg.find("nem menthető"), std::string::npos);
    // A failed save leaves the current name alone, or a later Ok would write to the path that has
    // just failed.
    EXPECT_EQ(Tabla().BeallitasFajl, elotte);
    EXPECT_EQ(logika->Felirat(), elotte);

    Tabla().BeallitasFajl = (mappa / "nincs" / "y.cfg").string();
    felulet.hivasok.clear();
    EXPECT_FALSE(logika->ButtonOkClick());
    EXPECT_EQ(uzenetek.uzenetek.size(), 2u);
    EXPECT_TRUE(felulet.hivasok.empty());
}

TEST_F(SettingTeszt, FileSavedByOneProgramLoadsInTheOther) {
    Indit(Viruraro);
    KiemelesOk(8, Zold);
    logika->ImageClick("Image1_1");
    dialogusok.betu = TBetu{1, "DejaVu Serif", Kek, -11, 2};
    logika->PanelKezelo("Panel2");
    dialogusok.mentendo = (mappa / "kozos.cfg").string();
    logika->ButtonKimentClick();
    const TRajzRekord pont = Tabla().Sor(1), szakasz = Tabla().Sor(2);

    konfig = {};
    Indit(Fokuszolo);
    dialogusok.megnyitando = (mappa / "kozos.cfg").string();
    // A 12-row file goes into a 2-row table: the first two records are taken and the rest is
    // ignored without a message.
    logika->ButtonBetoltClick();
    EXPECT_TRUE(uzenetek.uzenetek.empty());
    EXPECT_EQ(Tabla().Sor(1), pont);
    EXPECT_EQ(Tabla().Sor(2), szakasz);
    EXPECT_EQ(V("Panel2").betu.nev, "DejaVu Serif");
}

TEST(Mintak, PointAndPenSamplesInTheMiddleWithAGreyFrame) {
    // Four strips one pixel thick around the 20 by 20 picture, then the closing call. They come
    // after the sample, so a pen line that reaches the edges does not cover the frame.
    const std::vector<std::string> keret = {"Teglalap 0 0 20 1 8421504", "Teglalap 0 19 20 20 8421504",
                                            "Teglalap 0 0 1 20 8421504", "Teglalap 19 0 20 20 8421504",
                                            "Kesz"};
    struct Eset {
        TMinta minta;
        std::string rajz;
    };
    // The middle is (10, 10). Size 1 is a pixel, size 5 reaches two pixels each way, from 8 to 12,
    // and size 0 gives an empty rectangle instead of a pixel. A pen is shown as a line over the
    // full width at half height.
    for (const auto& e :
         {Eset{{true, 255, 1}, "Pixel 10 10 255"}, Eset{{true, 255, 5}, "Teglalap 8 8 12 12 255"},
          Eset{{true, 255, 0}, "Teglalap 10 10 10 10 255"},
          Eset{{false, 255, 3}, "Vonal 0 10 20 10 255 3"}}) {
        FelvevoFelulet f;
        MintaRajzol(f, 20, 20, e.minta);
        auto vart = std::vector<std::string>{"Torles", e.rajz};
        vart.insert(vart.end(), keret.begin(), keret.end());
        EXPECT_EQ(f.hivasok, vart) << e.rajz;
    }
}

}  // namespace
