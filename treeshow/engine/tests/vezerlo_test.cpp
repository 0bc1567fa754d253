/*
 * Checks the controller's state between operations: which commands are enabled, what is queued,
 * what the status panels show and what the tree holds. UjDokumentum, Beszuras, Torles and
 * Modositas only queue keys; LeptetClick advances the work by a step and GyorsRajzClick runs the
 * queue to its end. The surface, timer, commands and panels are fakes that record what they are
 * told, so the tests play the timer's part by calling LeptetClick themselves. The last test
 * compares tree snapshots over many rounds of deletion and insertion.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "treeshow/engine/tests/vezerlokornyezet.h"

namespace treeshow::teszt {
namespace {

using P = TParancs;

// One flag stands for a group of commands expected to change together. The order matters, as the
// tests fill it by position: {true, false, false, false, true, true} after a new document means
// that stepping, modification and the label menu are enabled, while stopping, redrawing, inserting
// and deleting are not.
struct Engedelyek {
    bool lepes, leallitas, ujra, beszTorl, modositas, feketeMagassag;
};

void EngedelyekEgyeznek(const HamisParancsok& p, Engedelyek e) {
    for (P x : {P::Leptetes, P::Inditas, P::GyorsRajz}) EXPECT_EQ(p.be(x), e.lepes);
    EXPECT_EQ(p.be(P::Leallitas), e.leallitas);
    EXPECT_EQ(p.be(P::Ujra), e.ujra);
    for (P x : {P::Beszuras, P::Beszuras1, P::Torles, P::Torles1}) EXPECT_EQ(p.be(x), e.beszTorl);
    for (P x : {P::Modositas, P::Modositas1}) EXPECT_EQ(p.be(x), e.modositas);
    EXPECT_EQ(p.be(P::mnuFeketemagassag), e.feketeMagassag);
}

TEST(Vezerlo, EngedelyezesAFutasSzakaszaiban) {
    VezerloKornyezet k;
    SCOPED_TRACE("indulas");
    EngedelyekEgyeznek(k.parancsok, {false, false, false, false, false, true});
    EXPECT_EQ(k.watch.ertek(0, 0), "Változó");
    EXPECT_EQ(k.watch.ertek(0, 1), "Érték (Kulcs,Szín,Szülő,Bal,Jobb)");
    EXPECT_EQ(k.vezerlo.Idokoz(), 1);
    EXPECT_FALSE(k.vezerlo.VanFa());

    k.vezerlo.UjDokumentum({"10", "20"});
    EngedelyekEgyeznek(k.parancsok, {true, false, false, false, true, true});
    k.vezerlo.LeptetClick();
    EngedelyekEgyeznek(k.parancsok, {true, false, true, false, false, false});
    // Starts the continuous run: the step commands go off, stopping comes on and the timer is set
    // going.
    k.vezerlo.FaRajzolas();
    EngedelyekEgyeznek(k.parancsok, {false, true, true, false, false, false});
    EXPECT_TRUE(k.idozito.fut);
    EXPECT_EQ(k.idozito.intervallumMs, 1);
    // Ticks until the run ends by itself.
    int tikk = 0;
    while (k.idozito.fut && ++tikk < 200) k.vezerlo.LeptetClick();
    // The loop above also gives up at 200 ticks, so this tells a run that finished from one that
    // was cut short.
    EXPECT_FALSE(k.vezerlo.FolyamatosFut());
    EngedelyekEgyeznek(k.parancsok, {false, false, true, true, false, true});
    EXPECT_EQ(k.Fa().Gyoker->Kulcs, 10);

    k.vezerlo.Beszuras({"30"});
    EngedelyekEgyeznek(k.parancsok, {true, false, true, true, false, true});
    EXPECT_TRUE(k.vezerlo.Modosult());
    EXPECT_EQ(k.allapot.panelek[4], "Módosult");
}

TEST(Vezerlo, LeallitasUtanALeptetesOttFolytatja) {
    VezerloKornyezet k;
    k.vezerlo.UjDokumentum({"10", "20"});
    k.vezerlo.FaRajzolas();
    for (int i = 0; i < 5; ++i) k.vezerlo.LeptetClick();
    // The same call that started the run stops it when one is going on.
    k.vezerlo.FaRajzolas();
    EXPECT_FALSE(k.idozito.fut);
    EXPECT_TRUE(k.parancsok.be(P::Leptetes));
    EXPECT_FALSE(k.parancsok.be(P::Leallitas));
    EXPECT_EQ(k.vezerlo.FoSor(), 9);
    EXPECT_EQ(k.Lep(), "B:10");
}

TEST(Vezerlo, AzonnaliKirajzolasUtanASorUresEsALepesGombokTiltva) {
    VezerloKornyezet k;
    k.vezerlo.UjDokumentum({"3", "1", "4", "1", "5"});
    k.vezerlo.GyorsRajzClick();
    EXPECT_TRUE(k.vezerlo.BeszTorlLista().empty());
    EngedelyekEgyeznek(k.parancsok, {false, false, true, true, false, true});
    // The key 1 is given twice and counted twice: a duplicate gets a node of its own.
    EXPECT_EQ(k.allapot.panelek[0], "Csomópontok száma: 5");
}

TEST(Vezerlo, UjrarajzolasCsakAzEredetiListatEpitiUjra) {
    VezerloKornyezet k;
    k.vezerlo.UjDokumentum({"10", "20"});
    k.vezerlo.GyorsRajzClick();
    k.vezerlo.Beszuras({"30"});
    k.vezerlo.GyorsRajzClick();
    EXPECT_EQ(k.vezerlo.AdatLista().size(), 3U);
    k.vezerlo.UjraClick();
    EXPECT_FALSE(k.vezerlo.Modosult());
    EXPECT_EQ(k.allapot.panelek[4], "");
    // Only the keys given to UjDokumentum return to the queue; 30, inserted later, is dropped. The
    // tree stays empty until the queue is run, and the commands are back to their state after
    // loading.
    EXPECT_EQ(k.vezerlo.BeszTorlLista(), (std::vector<std::string>{"10", "20"}));
    EXPECT_EQ(k.Fa().Gyoker, k.Fa().NilT);
    EngedelyekEgyeznek(k.parancsok, {true, false, false, false, true, true});
    k.vezerlo.GyorsRajzClick();
    EXPECT_EQ(k.vezerlo.AdatLista(), (std::vector<std::string>{"10", "20"}));
}

TEST(Vezerlo, UjrarajzolasUresDokumentumnalSemmitSemTesz) {
    VezerloKornyezet k;
    k.vezerlo.UjDokumentum({});
    EXPECT_TRUE(k.vezerlo.VanFa());
    EngedelyekEgyeznek(k.parancsok, {false, false, false, false, false, true});
    // The command is disabled at this point, but the handler is called directly and must cope with
    // an empty original list.
    k.vezerlo.UjraClick();
    EXPECT_TRUE(k.vezerlo.BeszTorlLista().empty());
}

TEST(Vezerlo, SikertelenBetoltesUtanNemMaradFuggoTorles) {
    VezerloKornyezet k;
    k.vezerlo.UjDokumentum({"10", "20"});
    k.vezerlo.GyorsRajzClick();
    k.vezerlo.Torles({"10"});
    k.vezerlo.UjDokumentum({});
    EXPECT_TRUE(k.vezerlo.BeszTorlLista().empty());
    // A deletion of 10 left over in the queue would be carried out here, on the new empty tree.
    k.vezerlo.GyorsRajzClick();
    EXPECT_EQ(k.Fa().Gyoker, k.Fa().NilT);
}

// Between insertion lines 12/13 and 14/15 the newest node has null child links.
TEST(Vezerlo, FeluleFutottBeszurasKozbenBeallitasUjDokumentumEsUjrarajzolas) {
    // Each round takes a fresh controller, finishes the insertion of 10 and stops inside that of
    // 20. With the labels switched on, the three cases then redraw the tree, replace it or rebuild
    // it from this half-done state.
    for (int eset = 0; eset < 3; ++eset) {
        SCOPED_TRACE(eset);
        VezerloKornyezet k;
        k.vezerlo.FeketeMagassagClick();
        k.vezerlo.UjDokumentum({"10", "20", "30"});
        k.Muvelet();
        while (k.vezerlo.FoSor() != 14) k.vezerlo.LeptetClick();
        // The link is null and not yet NilT, so a walk that ends only at the sentinel would run
        // into a null pointer here.
        EXPECT_EQ(k.Fa().Z->Bal, nullptr);
        if (eset == 0) {
            k.vezerlo.BeallitasokAlkalmaz(
                TSzinek{szinek::Feher, szinek::Kek, szinek::Fekete, szinek::Feher, szinek::Piros}, 5);
            // Slider position 5 gives 500 ms, and the timer takes the new interval at once.
            EXPECT_EQ(k.vezerlo.Idokoz(), 500);
            EXPECT_EQ(k.idozito.intervallumMs, 500);
            EXPECT_EQ(k.vezerlo.CsuszkaPozicio(), 5);
            EXPECT_EQ(k.vezerlo.Szinek().HatterSzin, szinek::Feher);
            k.vezerlo.GyorsRajzClick();
            EXPECT_EQ(k.Fa().Gyoker->Kulcs, 20);
        } else if (eset == 1) {
            k.vezerlo.UjDokumentum({"7"});
            k.vezerlo.GyorsRajzClick();
            EXPECT_EQ(k.Fa().Gyoker->Kulcs, 7);
        } else {
            k.vezerlo.UjraClick();
            k.vezerlo.GyorsRajzClick();
            EXPECT_EQ(k.vezerlo.AdatLista().size(), 3U);
        }
    }
}

TEST(Vezerlo, BeallitasFaNelkulCsakHatteretFest) {
    VezerloKornyezet k;
    const int kitoltes = k.kep.kitoltesek;
    k.vezerlo.BeallitasokAlkalmaz(
        TSzinek{szinek::Feher, szinek::Kek, szinek::Fekete, szinek::Feher, szinek::Piros}, 0);
    EXPECT_EQ(k.kep.kitoltesek, kitoltes + 1);
    // Position 0 gives an interval of 1 ms, not 0.
    EXPECT_EQ(k.vezerlo.Idokoz(), 1);
    k.vezerlo.UjDokumentum({"1"});
    // The settings made without a tree are kept and passed on to the tree created later: the first
    // colour is the background, the fifth that of the labels.
    EXPECT_EQ(k.Fa().HatterSzin, szinek::Feher);
    EXPECT_EQ(k.Fa().FeketeMagassagSzin, szinek::Piros);
}

// Counts every matching text since the surface was created, as the list is never cleared here;
// callers therefore compare differences. A leading digit shuts out captions and the empty text
// used to erase a key, but lets node keys through, so the label colour must differ from theirs.
// The cast is needed because isdigit is undefined for negative values, which the bytes of accented
// letters can give.
int Cimkek(const SzamoloVaszon& kep, TSzin szin) {
    return static_cast<int>(std::count_if(kep.feliratok.begin(), kep.feliratok.end(), [szin](const auto& f) {
        return f.second == szin && !f.first.empty() && std::isdigit(static_cast<unsigned char>(f.first[0]));
    }));
}

TEST(Vezerlo, FeketeMagassagCimkekEltunnekAFutasAlattEsAVegenVisszajonnek) {
    VezerloKornyezet k;
    k.vezerlo.FeketeMagassagClick();
    EXPECT_TRUE(k.parancsok.jelolt[P::mnuFeketemagassag]);
    // Label colour differs from every other text colour used here.
    k.vezerlo.BeallitasokAlkalmaz(
        TSzinek{szinek::Szurke, szinek::Fekete, szinek::Feher, szinek::Fekete, TSzin{0, 128, 0}}, 0);
    k.vezerlo.UjDokumentum({"10", "20", "30"});
    k.vezerlo.GyorsRajzClick();
    EXPECT_EQ(Cimkek(k.kep, TSzin{0, 128, 0}), 3);
    k.vezerlo.Beszuras({"40"});
    // Taken before the step, so that only the erasures that follow are measured.
    const int torlesElott = Cimkek(k.kep, szinek::Szurke);
    k.vezerlo.LeptetClick();
    // The first step paints over the three labels by writing them again in the background grey.
    EXPECT_EQ(Cimkek(k.kep, szinek::Szurke), torlesElott + 3);
    EXPECT_FALSE(k.parancsok.be(P::mnuFeketemagassag));
    k.vezerlo.GyorsRajzClick();
    // Three labels from the first run and four from the second, now that 40 is in the tree.
    EXPECT_EQ(Cimkek(k.kep, TSzin{0, 128, 0}), 3 + 4);
    k.vezerlo.FeketeMagassagClick();
    EXPECT_FALSE(k.parancsok.jelolt[P::mnuFeketemagassag]);
    EXPECT_EQ(Cimkek(k.kep, szinek::Szurke), torlesElott + 3 + 4);
}

TEST(Vezerlo, ModositasJelEsModositasParancs) {
    VezerloKornyezet k;
    k.vezerlo.UjDokumentum({"10", "20"});
    k.vezerlo.Modositas({"20"});
    // The new list replaces the waiting 10 and 20 instead of being added to them.
    EXPECT_EQ(k.vezerlo.BeszTorlLista(), std::vector<std::string>{"20"});
    EXPECT_EQ(k.vezerlo.BeszTorlTag(), TagBeszuras);
    EXPECT_EQ(k.allapot.panelek[4], "Módosult");
    k.vezerlo.ModositasJelTorol();
    EXPECT_FALSE(k.vezerlo.Modosult());
    EXPECT_EQ(k.allapot.panelek[4], "");
    // An empty list is no change and must not set the mark again.
    k.vezerlo.Modositas({});
    EXPECT_FALSE(k.vezerlo.Modosult());
}

}  // namespace
}  // namespace treeshow::teszt

namespace treeshow::teszt {
namespace {

// The same tree after many deletions and insertions: its snapshot holds the tree, the sentinel and
// what the working variables show, never the nodes deleted before, and the step history's snapshot
// of it is no bigger than after the first round.
TEST(Pillanat, AToroltCsucsokNemNovelikAPillanatot) {
    VezerloKornyezet k;
    const std::vector<std::string> kulcsok = {"50", "20", "80", "10", "30", "70", "90", "5",
                                              "15", "25", "35", "65", "75", "85", "95"};
    // All ten keys are among the fifteen above, so a round that deletes and reinserts them in this
    // fixed order ends with the same set of keys.
    const std::vector<std::string> cserelt = {"20", "5", "35", "70", "95", "50", "15", "85", "30", "75"};
    k.vezerlo.UjDokumentum(kulcsok);
    k.vezerlo.GyorsRajzClick();
    const auto kor = [&] {
        k.vezerlo.Torles(cserelt);
        k.vezerlo.GyorsRajzClick();
        k.vezerlo.Beszuras(cserelt);
        k.vezerlo.GyorsRajzClick();
    };
    // The first round comes before the measurement, so both snapshots are taken at the end of a
    // round, with the working variables left by the same kind of operation.
    kor();
    const TFaPillanat elso = k.Fa().Pillanat();
    const std::size_t elsoLepes = k.vezerlo.Tortenet().Aktualis().Bajt(nullptr);
    // At most 22 elements: 15 nodes, the sentinel and up to 6 more for the working variables.
    EXPECT_LE(elso.Elemek.size(), kulcsok.size() + 1 + 6);
    for (int i = 0; i < 50; ++i) kor();
    const TFaPillanat utolso = k.Fa().Pillanat();
    // The 50 rounds delete 500 nodes; had they stayed in the snapshot, its size would show it.
    EXPECT_EQ(utolso.Elemek.size(), elso.Elemek.size());
    EXPECT_EQ(utolso.Bajt(), elso.Bajt());
    EXPECT_TRUE(utolso == elso);
    EXPECT_EQ(k.vezerlo.Tortenet().Aktualis().Bajt(nullptr), elsoLepes);
}

}  // namespace
}  // namespace treeshow::teszt
