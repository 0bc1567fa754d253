/*
 * Checks the logic behind the dialogs without opening a window: the key text rules, the list of a
 * new tree, the list for insertion, deletion and modification, and the colour settings. Each logic
 * object gets a message recorder and is called in the order a dialog would use, after which lists,
 * selections and messages are compared. Random numbers come in through a function, so key
 * generation can be repeated or scripted. Colour tests go through two helpers that translate
 * between names and box positions.
 */
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "testsupport/felvevouzenetek.h"
#include "treeshow/app/beallitaslogika.h"
#include "treeshow/app/kulcslistalogika.h"
#include "treeshow/app/kulcsszoveg.h"
#include "treeshow/app/szintabla.h"
#include "treeshow/app/ujfalogika.h"

namespace treeshow {
namespace {

using Kulcsok = std::vector<std::string>;
using platform::UzenetTipus;

// Gives db consecutive numbers as text from tol on: szamok(0, 27) is "0" to "26". A db of zero
// gives an empty list.
Kulcsok szamok(int tol, int db) {
    Kulcsok k;
    for (int i = tol; i < tol + db; ++i) k.push_back(std::to_string(i));
    return k;
}

TEST(KulcsSzoveg, LimitUzenetPontosSzovege) {
    EXPECT_EQ(limitUzenet(3),
              "Hibás, vagy túl sok adat!\nA csúcsok 0-99 közötti egész számok!\n"
              "Legfeljebb 30 pontot adhat meg! Felvett pontok száma: 3.");
}

TEST(KulcsSzoveg, ErvenyesKulcsok) {
    // One or two digits are valid, and a leading zero is allowed in typed text.
    for (const char* jo : {"0", "7", "07", "99"}) EXPECT_TRUE(ervenyesKulcsSzoveg(jo)) << jo;
    // The last two would pass a lenient parser such as std::stoi, which skips spaces and takes a
    // plus sign, so the check must look at the characters themselves.
    for (const char* rossz : {"", "100", "3a", "-1", " 5", "+5"})
        EXPECT_FALSE(ervenyesKulcsSzoveg(rossz)) << rossz;
}

TEST(UjFaLogika, VeletlenGeneralas10Es29KozottiKulonbozoKulcsot) {
    teszt::FelvevoUzenetek uzenetek;
    std::set<std::size_t> hosszak;
    // Many fixed seeds are needed because the end of the test expects both the shortest and the
    // longest list to occur.
    for (unsigned mag = 0; mag < 300; ++mag) {
        // Shared ownership lets every copy of the function advance one engine; an engine captured
        // by value would be duplicated with each copy.
        auto motor = std::make_shared<std::mt19937>(mag);
        // The upper bound is exclusive: the function must return a value from 0 to felso - 1.
        UjFaLogika logika(uzenetek, [motor](int felso) {
            return std::uniform_int_distribution<int>(0, felso - 1)(*motor);
        });
        logika.generalas();
        const auto& lista = logika.lista();
        ASSERT_GE(lista.size(), 10u);
        ASSERT_LE(lista.size(), 29u);
        hosszak.insert(lista.size());
        std::set<int> kulcsok;
        for (const auto& k : lista) {
            ASSERT_TRUE(InpEllenorzes(k)) << k;
            // Stricter than the rule for typed keys: only "0" itself may begin with a zero.
            ASSERT_TRUE(k.size() == 1 || k[0] != '0') << "no leading zero: " << k;
            kulcsok.insert(std::stoi(k));
        }
        // The set merges equal values, so a smaller size would reveal a repeated key.
        EXPECT_EQ(kulcsok.size(), lista.size()) << "keys are distinct";
        EXPECT_LE(*kulcsok.rbegin(), 99);
    }
    EXPECT_EQ(*hosszak.begin(), 10u);
    EXPECT_EQ(*hosszak.rbegin(), 29u);
    EXPECT_TRUE(uzenetek.uzenetek.empty());
}

TEST(UjFaLogika, IsmetlodoHuzasUjraHuz) {
    teszt::FelvevoUzenetek uzenetek;
    // Count 0 -> 10 keys; the key 5 comes up again and again before the new ones.
    std::vector<int> sorozat{0, 5, 5, 6, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
    std::size_t i = 0;
    // Each call takes the next number and ignores the bound. The fourteen values are used up
    // exactly: one for the count, ten for new keys and three for repeats that are drawn again.
    UjFaLogika logika(uzenetek, [&](int) { return sorozat[i++]; });
    logika.generalas();
    EXPECT_EQ(logika.lista(), (Kulcsok{"5", "6", "7", "8", "9", "10", "11", "12", "13", "14"}));
    // Opening the dialog again starts from an empty list, so generated keys do not carry over.
    logika.megjelenik();
    EXPECT_TRUE(logika.lista().empty());
}

TEST(UjFaLogika, HozzaadasEsLimit) {
    teszt::FelvevoUzenetek uzenetek;
    UjFaLogika logika(uzenetek);
    EXPECT_TRUE(logika.hozzaad("3"));
    EXPECT_FALSE(logika.hozzaad("3a"));
    EXPECT_FALSE(logika.hozzaad(""));
    ASSERT_EQ(uzenetek.uzenetek.size(), 2u);
    EXPECT_EQ(uzenetek.uzenetek[0].tipus, UzenetTipus::Hiba);
    // Refused texts do not count: only "3" is in the list, hence 1.
    EXPECT_EQ(uzenetek.uzenetek[0].szoveg, limitUzenet(1));
    // Adds 29 keys to the first one and so reaches 30. The loop passes "3" again and it must be
    // accepted, so duplicates are not refused here.
    for (int i = 1; i < 30; ++i) ASSERT_TRUE(logika.hozzaad(std::to_string(i)));
    // A valid text, so the refusal comes from the limit alone.
    EXPECT_FALSE(logika.hozzaad("31"));
    EXPECT_EQ(uzenetek.uzenetek.back().szoveg, limitUzenet(30));
    EXPECT_EQ(logika.lista().size(), 30u);
}

TEST(UjFaLogika, TorlesEsUresListaOk) {
    teszt::FelvevoUzenetek uzenetek;
    UjFaLogika logika(uzenetek);
    EXPECT_FALSE(logika.ok());
    ASSERT_EQ(uzenetek.szovegek(), (std::vector<std::string>{"Nem adott meg adatot!"}));
    for (const char* k : {"1", "2", "3", "4"}) logika.hozzaad(k);
    // Positions are zero-based: 3 is "4" and 1 is "2", which leaves "1" and "3".
    logika.torol({3, 1});
    EXPECT_EQ(logika.lista(), (Kulcsok{"1", "3"}));
    EXPECT_TRUE(logika.ok());
}

TEST(KulcsListaLogika, ModokMegjelenese) {
    using Mod = KulcsListaLogika::Mod;
    const auto besz = KulcsListaLogika::megjelenes(Mod::Beszuras);
    EXPECT_EQ(besz.felirat, "Új elem beszúrása");
    EXPECT_EQ(besz.sugoKornyezet, 21);
    EXPECT_EQ(besz.listaCimke, "P-F fa új pontjai");
    EXPECT_EQ(besz.bevCimke, "Új elem:");
    EXPECT_TRUE(besz.bevitelLathato);
    const auto torl = KulcsListaLogika::megjelenes(Mod::Torles);
    EXPECT_EQ(torl.felirat, "Elemek törlése");
    EXPECT_EQ(torl.sugoKornyezet, 22);
    EXPECT_EQ(torl.listaCimke, "P-F fa pontjai");
    EXPECT_EQ(torl.bevCimke, "Törölt pontok");
    // Deletion is the mode without an input field; bevCimke then labels the list of deleted keys.
    EXPECT_FALSE(torl.bevitelLathato);
    const auto mod = KulcsListaLogika::megjelenes(Mod::Modositas);
    EXPECT_EQ(mod.felirat, "Elemek módosítása");
    EXPECT_EQ(mod.sugoKornyezet, 23);
    EXPECT_EQ(mod.listaCimke, "P-F fa csúcsai");
}

TEST(KulcsListaLogika, ListakKezdetenModonkent) {
    teszt::FelvevoUzenetek uzenetek;
    KulcsListaLogika logika(uzenetek);
    const Kulcsok fa{"10", "20"};
    const Kulcsok sor{"5", "6"};
    // Insertion ignores both arguments for its visible list, which holds only the keys added in
    // the dialog.
    logika.beallit(KulcsListaLogika::Mod::Beszuras, fa, sor);
    EXPECT_TRUE(logika.lista().empty());
    logika.beallit(KulcsListaLogika::Mod::Torles, fa, sor);
    EXPECT_EQ(logika.lista(), fa);
    EXPECT_TRUE(logika.toroltAdat().empty());
    // The tree is passed empty to show that modification takes its keys from sor.
    logika.beallit(KulcsListaLogika::Mod::Modositas, {}, sor);
    EXPECT_EQ(logika.lista(), sor);
}

TEST(KulcsListaLogika, Beszuras27KulcsMelleHarmatEnged) {
    teszt::FelvevoUzenetek uzenetek;
    KulcsListaLogika logika(uzenetek);
    // The 27 keys of the tree count towards the limit of 30, so three more fit.
    logika.beallit(KulcsListaLogika::Mod::Beszuras, szamok(0, 27), {});
    EXPECT_TRUE(logika.hozzaad("40"));
    EXPECT_TRUE(logika.hozzaad("41"));
    EXPECT_TRUE(logika.hozzaad("42"));
    EXPECT_FALSE(logika.hozzaad("43"));
    // The message counts the keys added in the dialog, 3, and not the 30 in total.
    EXPECT_EQ(uzenetek.szovegek(), (std::vector<std::string>{limitUzenet(3)}));
    EXPECT_EQ(logika.eredmeny(), (Kulcsok{"40", "41", "42"}));
    EXPECT_FALSE(logika.hozzaad("4x"));
}

TEST(KulcsListaLogika, OdaVisszaMozgatasMindenKulcsotEgyszerTart) {
    teszt::FelvevoUzenetek uzenetek;
    KulcsListaLogika logika(uzenetek);
    logika.beallit(KulcsListaLogika::Mod::Torles, {"1", "2", "3", "4", "5"}, {});
    // Positions 3 and 0 are "4" and "1"; they arrive in list order, "1" before "4", whatever the
    // order of the argument.
    logika.balra({3, 0});
    EXPECT_EQ(logika.lista(), (Kulcsok{"2", "3", "5"}));
    EXPECT_EQ(logika.toroltAdat(), (Kulcsok{"1", "4"}));
    // Position 2 of {2, 3, 5} is "5", so the deleted list becomes {1, 4, 5}; the next call sends
    // its positions 0 and 2 back to the end of the other list.
    logika.balra({2});
    logika.jobbra({0, 2});
    EXPECT_EQ(logika.lista(), (Kulcsok{"2", "3", "1", "5"}));
    EXPECT_EQ(logika.toroltAdat(), (Kulcsok{"4"}));
    EXPECT_EQ(logika.eredmeny(), (Kulcsok{"4"}));
    // Positions outside the list must be ignored. The multiset then catches a lost key as well as
    // a doubled one.
    logika.jobbra({7, -1});
    std::multiset<std::string> mind(logika.lista().begin(), logika.lista().end());
    mind.insert(logika.toroltAdat().begin(), logika.toroltAdat().end());
    EXPECT_EQ(mind, (std::multiset<std::string>{"1", "2", "3", "4", "5"}));
}

// Takes two lookups: kijeloles gives a position in the box, and elemek turns it into an index of
// kSzinTabla. A box without a selection gives "-".
std::string nev(const BeallitasLogika& l, BeallitasLogika::Doboz d) {
    const auto k = l.kijeloles(d);
    if (!k) return "-";
    return std::string(kSzinTabla[static_cast<std::size_t>(l.elemek(d)[static_cast<std::size_t>(*k)])].nev);
}

// The reverse of nev: the position of a colour within one box, or -1 if the box does not offer it.
// Boxes leave out different colours, so a position found for one must not be used for another.
int index(const BeallitasLogika& l, BeallitasLogika::Doboz d, std::string_view szinNev) {
    const auto& elemek = l.elemek(d);
    for (std::size_t i = 0; i < elemek.size(); ++i) {
        if (kSzinTabla[static_cast<std::size_t>(elemek[i])].nev == szinNev) return static_cast<int>(i);
    }
    return -1;
}

TEST(BeallitasLogika, KezdoListakEsKijelolesek) {
    teszt::FelvevoUzenetek uzenetek;
    BeallitasLogika l(uzenetek);
    using B = BeallitasLogika;
    EXPECT_EQ(l.elemek(B::HatterSzin).size(), 13u);
    EXPECT_EQ(index(l, B::HatterSzin, "Fekete"), -1);
    EXPECT_EQ(index(l, B::HatterSzin, "Piros"), -1);
    EXPECT_EQ(l.elemek(B::FeketeFeliratSzin).size(), 14u);
    EXPECT_EQ(index(l, B::PirosFeliratSzin, "Piros"), -1);
    // Grey is the starting background, so the edge box leaves it out.
    EXPECT_EQ(index(l, B::ElSzin, "Szürke"), -1);
    EXPECT_EQ(nev(l, B::HatterSzin), "Szürke");
    EXPECT_EQ(nev(l, B::FeketeFeliratSzin), "Fehér");
    EXPECT_EQ(nev(l, B::PirosFeliratSzin), "Fekete");
    EXPECT_EQ(nev(l, B::ElSzin), "Fekete");
    EXPECT_EQ(nev(l, B::FeketeMagassagSzin), "Lila");
    EXPECT_EQ(l.szinek(), TSzinek{});
    EXPECT_EQ(l.pozicio(), 1);
}

TEST(BeallitasLogika, HatterValasztasElhagyjaAzUtkozoSzint) {
    teszt::FelvevoUzenetek uzenetek;
    BeallitasLogika l(uzenetek);
    using B = BeallitasLogika;
    l.megjelenik();
    l.valaszt(B::HatterSzin, index(l, B::HatterSzin, "Fehér"));
    l.valaszt(B::ElSzin, index(l, B::ElSzin, "Szürke"));
    EXPECT_EQ(nev(l, B::ElSzin), "Szürke");
    // The edge colour now equals the background and loses its selection, while the black height
    // colour does not clash and stays.
    l.valaszt(B::HatterSzin, index(l, B::HatterSzin, "Szürke"));
    EXPECT_EQ(nev(l, B::ElSzin), "-");
    EXPECT_EQ(nev(l, B::FeketeMagassagSzin), "Lila");
    EXPECT_EQ(index(l, B::ElSzin, "Szürke"), -1);
    // White is offered again as soon as it is no longer the background.
    EXPECT_NE(index(l, B::ElSzin, "Fehér"), -1);
    // A box without a selection blocks acceptance with a warning, not an error.
    EXPECT_FALSE(l.ok());
    ASSERT_EQ(uzenetek.uzenetek.size(), 1u);
    EXPECT_EQ(uzenetek.uzenetek[0].tipus, UzenetTipus::Figyelmeztetes);
    EXPECT_EQ(uzenetek.uzenetek[0].szoveg, "Nem választott színt!");
    l.valaszt(B::ElSzin, index(l, B::ElSzin, "Kék"));
    EXPECT_TRUE(l.ok());
    EXPECT_EQ(l.szinek().ElSzin, (TSzin{0, 0, 255}));
    EXPECT_EQ(l.szinek().HatterSzin, (TSzin{128, 128, 128}));
}

TEST(BeallitasLogika, MegseVisszaallitMindent) {
    teszt::FelvevoUzenetek uzenetek;
    BeallitasLogika l(uzenetek);
    using B = BeallitasLogika;
    l.megjelenik();
    l.valaszt(B::HatterSzin, index(l, B::HatterSzin, "Fehér"));
    l.valaszt(B::ElSzin, index(l, B::ElSzin, "Szürke"));
    l.valaszt(B::FeketeMagassagSzin, index(l, B::FeketeMagassagSzin, "Sárga"));
    l.pozicioValaszt(7);
    // Has to undo three colour choices and the move from position 1 to 7.
    l.megse();
    EXPECT_EQ(l.szinek(), TSzinek{});
    EXPECT_EQ(l.pozicio(), 1);
    EXPECT_EQ(index(l, B::ElSzin, "Szürke"), -1) << "edge list follows the restored background";
    // The restored state has a selection in each box, so it can be accepted at once.
    EXPECT_TRUE(l.ok());
}

TEST(BeallitasLogika, ProgramBeallitasaNemEpitiUjraAListakat) {
    teszt::FelvevoUzenetek uzenetek;
    BeallitasLogika l(uzenetek);
    using B = BeallitasLogika;
    TSzinek szinek;
    szinek.HatterSzin = {255, 255, 255};
    szinek.ElSzin = {0, 0, 255};
    // Unlike a choice made with valaszt, setting a white background from the program does not
    // bring grey back into the edge box. Blue is found because the existing list already holds it.
    l.beallit(szinek, 3);
    EXPECT_EQ(nev(l, B::HatterSzin), "Fehér");
    EXPECT_EQ(nev(l, B::ElSzin), "Kék");
    EXPECT_EQ(index(l, B::ElSzin, "Szürke"), -1);
    EXPECT_EQ(l.pozicio(), 3);
}

}  // namespace
}  // namespace treeshow
