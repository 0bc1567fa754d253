/*
 * Tests the document commands against a real step driver and real files in a temporary folder,
 * with only the dialogs and messages faked. Each test scripts the answers in advance, runs a
 * command, then checks the driver's lists, the title, the file content and how often a dialog was
 * opened. GyorsRajzClick is used to carry out the queued operations, which moves keys from the
 * queue into the tree.
 */
#include "treeshow/app/dokumentumlogika.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "testsupport/felvevouzenetek.h"
#include "testsupport/ideiglenesmappa.h"
#include "treeshow/app/tests/vezerlofakek.h"

namespace treeshow {
namespace {

using Kulcsok = std::vector<std::string>;
using platform::Valasz;

// Answers each dialog from a preset field; a field left empty acts as a cancelled dialog. The
// counters show whether a command got as far as asking.
struct HamisParbeszedek : DokumentumParbeszedek {
    std::optional<Kulcsok> ujFa() override {
        ++ujFaHivas;
        return ujFaValasz;
    }
    std::optional<std::string> megnyitando() override { return megnyitValasz; }
    std::optional<std::string> mentendo() override {
        ++mentesHivas;
        return mentValasz;
    }
    void cimBeallit(const std::string& uj) override { cim = uj; }

    std::optional<Kulcsok> ujFaValasz;
    std::optional<std::string> megnyitValasz;
    std::optional<std::string> mentValasz;
    int ujFaHivas = 0;
    int mentesHivas = 0;
    std::string cim;
};

// The members are declared in the order they depend on each other: logika keeps references to the
// three before it, so it is built last and destroyed first.
class DokumentumTeszt : public testing::Test {
protected:
    // Kezdes stands for the window's creation; without it the fake would have no title yet.
    void SetUp() override { logika.Kezdes(); }

    std::string ut(const std::string& nev) const { return (mappa_ / nev).string(); }
    static std::string tartalma(const std::string& ut) {
        // Binary mode, so that the CR LF line ends can be compared byte for byte.
        std::ifstream be(ut, std::ios::binary);
        std::stringstream ss;
        ss << be.rdbuf();
        return ss.str();
    }
    void ir(const std::string& nev, const std::string& tartalom) {
        std::ofstream(ut(nev), std::ios::binary) << tartalom;
    }
    // A document of 10, 20 built to the end, then 5 queued for insertion: modified.
    void modositottDokumentum() {
        vezerlo().UjDokumentum({"10", "20"});
        vezerlo().GyorsRajzClick();
        // The 5 is left in the queue, so tests can tell the built keys from the pending ones.
        vezerlo().Beszuras({"5"});
        ASSERT_TRUE(vezerlo().Modosult());
    }
    TPFFaVezerlo& vezerlo() { return f.vezerlo; }

    ::teszt::IdeiglenesMappa ideiglenes_;
    std::filesystem::path mappa_ = ideiglenes_.ut();
    teszt::VezerloFakek f;
    ::teszt::FelvevoUzenetek uzenetek;
    HamisParbeszedek parbeszedek;
    DokumentumLogika logika{f.vezerlo, uzenetek, parbeszedek};
};

TEST_F(DokumentumTeszt, IndulaskorNevtelen) {
    // The file name has its default even before Kezdes, but the title is first sent by that call.
    EXPECT_EQ(parbeszedek.cim, "Piros-fekete fákat bemutató program - [Névtelen]");
    EXPECT_EQ(logika.FajlNev(), "Névtelen");
}

TEST_F(DokumentumTeszt, UjFaASorbaTeszAKulcsokat) {
    parbeszedek.ujFaValasz = Kulcsok{"3", "07", "50"};
    logika.UjClick();
    EXPECT_EQ(vezerlo().BeszTorlLista(), (Kulcsok{"3", "07", "50"}));
    EXPECT_EQ(vezerlo().EredetiLista(), (Kulcsok{"3", "07", "50"}));
    EXPECT_TRUE(vezerlo().VanFa());
    EXPECT_TRUE(uzenetek.kerdesek.empty()) << "an unmodified document is dropped without a question";
}

TEST_F(DokumentumTeszt, UjFaMegseSemmitSemValtoztat) {
    modositottDokumentum();
    const TPFFa* fa = vezerlo().FaMutato();
    // This answer passes the save question; the cancel under test is that of the new-tree dialog,
    // whose answer is left empty.
    uzenetek.valaszok = {Valasz::Nem};
    logika.UjClick();
    EXPECT_EQ(parbeszedek.ujFaHivas, 1);
    EXPECT_EQ(vezerlo().FaMutato(), fa);
    EXPECT_EQ(vezerlo().BeszTorlLista(), (Kulcsok{"5"}));
}

TEST_F(DokumentumTeszt, KerdesreMegseMindentErintetlenulHagy) {
    modositottDokumentum();
    const TPFFa* fa = vezerlo().FaMutato();
    // One answer for each of the two commands below, since both ask.
    uzenetek.valaszok = {Valasz::Megse, Valasz::Megse};
    parbeszedek.ujFaValasz = Kulcsok{"1"};
    logika.UjClick();
    logika.MegnyitasClick();
    EXPECT_EQ(uzenetek.kerdesek, (std::vector<std::string>(2, "A (Névtelen) módosult!\nKívánja menteni?")));
    // No dialog may open after a cancelled question, even though an answer is ready for it.
    EXPECT_EQ(parbeszedek.ujFaHivas, 0);
    EXPECT_EQ(parbeszedek.mentesHivas, 0);
    EXPECT_EQ(vezerlo().FaMutato(), fa);
    EXPECT_EQ(vezerlo().BeszTorlLista(), (Kulcsok{"5"}));
    EXPECT_EQ(vezerlo().AdatLista(), (Kulcsok{"10", "20"}));
    EXPECT_TRUE(vezerlo().Modosult());
    EXPECT_EQ(logika.FajlNev(), "Névtelen");
}

TEST_F(DokumentumTeszt, KerdesreIgenElobbMentAztanUjat) {
    modositottDokumentum();
    uzenetek.valaszok = {Valasz::Igen};
    parbeszedek.mentValasz = ut("regi.sav");
    parbeszedek.ujFaValasz = Kulcsok{"42"};
    logika.UjClick();
    // Only the built keys are saved: the queued 5 is missing from the file.
    EXPECT_EQ(tartalma(ut("regi.sav")), "10\r\n20\r\n");
    EXPECT_EQ(vezerlo().BeszTorlLista(), (Kulcsok{"42"}));
    EXPECT_EQ(logika.FajlNev(), "Névtelen") << "the new document is unnamed again";
    EXPECT_EQ(parbeszedek.cim, "Piros-fekete fákat bemutató program - [Névtelen]");
}

TEST_F(DokumentumTeszt, KerdesreNemMentesNelkulFolytatja) {
    modositottDokumentum();
    uzenetek.valaszok = {Valasz::Nem};
    parbeszedek.ujFaValasz = Kulcsok{"42"};
    logika.UjClick();
    EXPECT_EQ(parbeszedek.mentesHivas, 0);
    EXPECT_EQ(vezerlo().BeszTorlLista(), (Kulcsok{"42"}));
    // The new document starts unmodified, although its keys are still waiting in the queue.
    EXPECT_FALSE(vezerlo().Modosult());
}

// A save dialog cancelled after "Igen" keeps the document: nothing was saved.
TEST_F(DokumentumTeszt, IgenUtanMegszakitottMentesNemDobjaElADokumentumot) {
    modositottDokumentum();
    // mentValasz stays empty, so the save that follows the yes is cancelled.
    uzenetek.valaszok = {Valasz::Igen};
    parbeszedek.ujFaValasz = Kulcsok{"42"};
    logika.UjClick();
    EXPECT_EQ(parbeszedek.mentesHivas, 1);
    EXPECT_EQ(parbeszedek.ujFaHivas, 0);
    EXPECT_EQ(vezerlo().BeszTorlLista(), (Kulcsok{"5"}));
    EXPECT_TRUE(vezerlo().Modosult());
}

TEST_F(DokumentumTeszt, BezarasKerdesei) {
    EXPECT_TRUE(logika.Bezarhato());
    EXPECT_TRUE(uzenetek.kerdesek.empty());
    modositottDokumentum();
    // The same document is asked about twice, because refusing to close leaves its mark in place.
    uzenetek.valaszok = {Valasz::Megse, Valasz::Nem};
    EXPECT_FALSE(logika.Bezarhato());
    EXPECT_TRUE(logika.Bezarhato());
    EXPECT_EQ(parbeszedek.mentesHivas, 0);
}

TEST_F(DokumentumTeszt, MentesNevtelenulNevetKerNevvelNem) {
    vezerlo().UjDokumentum({"10", "20", "30"});
    vezerlo().GyorsRajzClick();
    vezerlo().Beszuras({"5"});
    vezerlo().GyorsRajzClick();
    parbeszedek.mentValasz = ut("fa.sav");
    EXPECT_EQ(logika.MentesClick(), DokumentumLogika::Mentes::Mentve);
    EXPECT_EQ(parbeszedek.mentesHivas, 1);
    // The file keeps the order of insertion, not the order of value: the later 5 comes last.
    EXPECT_EQ(tartalma(ut("fa.sav")), "10\r\n20\r\n30\r\n5\r\n");
    EXPECT_EQ(logika.FajlNev(), ut("fa.sav"));
    EXPECT_EQ(parbeszedek.cim, "Piros-fekete fákat bemutató program - [" + ut("fa.sav") + "]");
    EXPECT_FALSE(vezerlo().Modosult());

    // Changes the document again, so that the second save has new content to write to the known
    // path.
    vezerlo().Torles({"20"});
    vezerlo().GyorsRajzClick();
    EXPECT_EQ(logika.MentesClick(), DokumentumLogika::Mentes::Mentve);
    EXPECT_EQ(parbeszedek.mentesHivas, 1) << "a named document is saved without a dialog";
    // The deleted key leaves the middle of the file and the others keep their order.
    EXPECT_EQ(tartalma(ut("fa.sav")), "10\r\n30\r\n5\r\n");
    EXPECT_FALSE(vezerlo().Modosult());
}

// Nothing was written: the mark stays, so that closing still asks.
TEST_F(DokumentumTeszt, MegszakitottMentesMegtartjaAJelet) {
    modositottDokumentum();
    EXPECT_EQ(logika.MentesClick(), DokumentumLogika::Mentes::Megszakitva);
    EXPECT_EQ(parbeszedek.mentesHivas, 1);
    EXPECT_TRUE(vezerlo().Modosult());
    // The status panel has to agree with the driver's own mark.
    EXPECT_EQ(f.allapot.panelek[4], "Módosult");
    EXPECT_EQ(logika.FajlNev(), "Névtelen");
}

TEST_F(DokumentumTeszt, SikertelenMentesUzenetetAdEsMegtartjaAJelet) {
    modositottDokumentum();
    // The folder does not exist, so the temporary file cannot be created there.
    parbeszedek.mentValasz = ut("nincs/fa.sav");
    EXPECT_EQ(logika.MentesMaskentClick(), DokumentumLogika::Mentes::Hiba);
    ASSERT_EQ(uzenetek.uzenetek.size(), 1u);
    // The message must name the path the user chose, not the temporary one.
    EXPECT_NE(uzenetek.uzenetek[0].szoveg.find(ut("nincs/fa.sav")), std::string::npos);
    EXPECT_EQ(logika.FajlNev(), "Névtelen");
    EXPECT_TRUE(vezerlo().Modosult());
}

TEST_F(DokumentumTeszt, MegnyitasBetoltiAKulcsokat) {
    // Mixes the accepted line ends: CR LF, a bare LF and a last line with none.
    ir("fa.sav", "10\r\n20\n07");
    parbeszedek.megnyitValasz = ut("fa.sav");
    logika.MegnyitasClick();
    EXPECT_TRUE(uzenetek.uzenetek.empty());
    EXPECT_EQ(logika.FajlNev(), ut("fa.sav"));
    // The leading zero of 07 survives, since keys are kept as text.
    EXPECT_EQ(vezerlo().BeszTorlLista(), (Kulcsok{"10", "20", "07"}));
    EXPECT_EQ(vezerlo().EredetiLista(), (Kulcsok{"10", "20", "07"}));
    // Loading only queues the keys; the tree is empty until they are carried out.
    EXPECT_TRUE(vezerlo().AdatLista().empty());
}

TEST_F(DokumentumTeszt, HibasFajlUresNevtelenDokumentumotAdTorlesSorNelkul) {
    vezerlo().UjDokumentum({"10", "20"});
    vezerlo().GyorsRajzClick();
    vezerlo().Torles({"10"});
    // Takes a step while the deletion of 10 is pending, so the load meets a driver in the middle
    // of its work.
    vezerlo().LeptetClick();
    // The letter in the second line rejects the whole file, so the valid 10 before it is not
    // loaded either.
    ir("rossz.sav", "10\r\n7a\r\n");
    parbeszedek.megnyitValasz = ut("rossz.sav");
    uzenetek.valaszok = {Valasz::Nem};
    logika.MegnyitasClick();
    EXPECT_EQ(uzenetek.szovegek(), (std::vector<std::string>{"Hiba a fájl megnyitása közben!"}));
    EXPECT_EQ(logika.FajlNev(), "Névtelen");
    EXPECT_TRUE(vezerlo().VanFa());
    EXPECT_TRUE(vezerlo().BeszTorlLista().empty()) << "no deletion may run against the empty tree";
    EXPECT_TRUE(vezerlo().EredetiLista().empty());
    // Running the queue to its end shows that nothing of the old document is left in it.
    vezerlo().GyorsRajzClick();
    EXPECT_TRUE(vezerlo().AdatLista().empty());
}

TEST_F(DokumentumTeszt, OlvashatatlanFajlNemValtoztatSemmit) {
    parbeszedek.ujFaValasz = Kulcsok{"10", "20"};
    logika.UjClick();
    const TPFFa* fa = vezerlo().FaMutato();
    parbeszedek.megnyitValasz = ut("nincs.sav");
    logika.MegnyitasClick();
    ASSERT_EQ(uzenetek.uzenetek.size(), 1u);
    EXPECT_NE(uzenetek.uzenetek[0].szoveg.find(ut("nincs.sav")), std::string::npos);
    EXPECT_EQ(logika.FajlNev(), "Névtelen");
    // The same tree object shows that the driver was not given a new document.
    EXPECT_EQ(vezerlo().FaMutato(), fa);
    EXPECT_EQ(vezerlo().BeszTorlLista(), (Kulcsok{"10", "20"}));
}

TEST_F(DokumentumTeszt, MentettFaVisszatoltveUgyanazokatAKulcsokatEpiti) {
    vezerlo().UjDokumentum({"50", "30", "70", "20"});
    vezerlo().GyorsRajzClick();
    // Adds keys in a second round, so the saved list differs from the one the document started
    // with.
    vezerlo().Beszuras({"40", "05"});
    vezerlo().GyorsRajzClick();
    parbeszedek.mentValasz = ut("fa.sav");
    ASSERT_EQ(logika.MentesMaskentClick(), DokumentumLogika::Mentes::Mentve);
    // Copied before the load, which replaces the driver's lists.
    const Kulcsok mentett = vezerlo().AdatLista();
    parbeszedek.megnyitValasz = ut("fa.sav");
    logika.MegnyitasClick();
    vezerlo().GyorsRajzClick();
    // Compares the order as well as the keys, because the order of insertion can decide the shape
    // of the tree.
    EXPECT_EQ(vezerlo().AdatLista(), mentett);
    // Four starting keys and two added ones give six nodes.
    EXPECT_EQ(f.allapot.panelek[0], "Csomópontok száma: 6");
}

}  // namespace
}  // namespace treeshow
