/*
 * Drives the real host lobby window together with the real lobby logic, while the listener, the
 * timers, the game and the surroundings are fakes. The fixture opens the lobby once, and the tests
 * then act on widgets found by object name. They check both ends of the path: what the window
 * shows, and what reached allapot, beallitasok or the recording fakes. No network port and no
 * timer is needed for this.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "testsupport/felvevouzenetek.h"
#include "tippkaro/game/tests/sorozatveletlen.h"
#include "tippkaro/net/tests/szerverhamisitvanyok.h"
#include "tippkaro/net/widgets/tinditasablak.h"

namespace tippkaro {
namespace {

class HamisFigyelo final : public TFigyelo {
public:
    // Only notes that listening was asked for, so that a test can see whether it has been stopped
    // again.
    TFigyeles Figyel(int, TKapcsolatEsemenyek&) override {
        figyel = true;
        return {};
    }
    void Leallit() override { figyel = false; }
    bool figyel = false;
};

class HamisIdozitoGyar final : public TIdozitoGyar {
public:
    // Hands out no timer at all, so nothing in these tests can depend on time passing.
    std::unique_ptr<TIdozito> Uj() override { return nullptr; }
};

class TInditasAblakTest : public testing::Test {
protected:
    // The seats start as local, network, empty, empty and pro computer, which gives one free
    // network seat and two seats that are ready at once. The settings must be filled in before
    // InditasClick, because the opened lobby is checked against them.
    TInditasAblakTest() {
        beallitasok.Nev = "Gazda";
        beallitasok.SzekTipusok = {0, 1, 4, 4, 3};
        foAblak.resize(800, 600);
        foAblak.show();
        lobbi.InditasClick();
    }

    // Finds a widget by the object name its constructor gave it; the name is added to the failure,
    // so a renamed widget is easy to spot.
    template <typename T>
    T* Elem(const char* nev) {
        T* elem = ablak.findChild<T*>(nev);
        EXPECT_NE(elem, nullptr) << nev;
        return elem;
    }

    teszt::SorozatVeletlen veletlen;
    TPeldanyAllapot allapot{veletlen};
    TBeallitasok beallitasok;
    ::teszt::FelvevoUzenetek uzenetek;
    teszt::FelvevoKornyezet kornyezet;
    teszt::FelvevoAsztal asztal;
    teszt::HamisJatekFolyam jatek;
    HamisFigyelo figyelo;
    HamisIdozitoGyar idozitok;
    // Takes the objects above by reference, so it has to be declared after them.
    TSzerverLobbi lobbi{allapot, beallitasok, uzenetek, kornyezet, asztal, jatek, figyelo, idozitok};
    QWidget foAblak;
    // Declared last and so destroyed first: its destructor still calls lobbi to take itself off as
    // the view.
    TInditasAblak ablak{lobbi, &foAblak};
};

TEST_F(TInditasAblakTest, MegnyitvaASzektablaSzerint) {
    EXPECT_TRUE(ablak.isVisible());
    EXPECT_EQ(ablak.windowTitle(), "Játék indítása");
    EXPECT_EQ(ablak.size(), QSize(415, 296));
    // "Üres szék" comes after the two pro levels in the list.
    const std::vector<int> listaIndexek{0, 1, 5, 5, 3};
    // Type 4 sits at list index 5, so the types 0, 1, 4, 4, 3 appear as indexes 0, 1, 5, 5, 3.
    const QStringList nevek{"Gazda", "(Szabad)", "", "", "Géza (Gép)"};
    for (int szek = 1; szek <= 5; ++szek) {
        const QString n = QString::number(szek);
        SCOPED_TRACE(szek);
        EXPECT_EQ(Elem<QComboBox>(("Szek" + n + "Mod").toUtf8())->currentIndex(), listaIndexek[szek - 1]);
        EXPECT_EQ(Elem<QLabel>(("Jatekos" + n + "Nev").toUtf8())->text(), nevek[szek - 1]);
        // The host's own seat and the computer's seat count as ready; the free network seat and
        // the empty ones do not.
        EXPECT_EQ(Elem<QCheckBox>(("Jatekos" + n + "Kesz").toUtf8())->isChecked(), szek == 1 || szek == 5);
        // Nobody has connected yet, so there is nobody to throw out.
        EXPECT_FALSE(Elem<QPushButton>(("Jatekos" + n + "Kirug").toUtf8())->isEnabled());
        const QLabel* cimke = Elem<QLabel>(("Szek" + n + "Cimke").toUtf8());
        EXPECT_EQ(cimke->text(), n + ". szék:");
        EXPECT_EQ(cimke->palette().color(QPalette::Window) == Qt::yellow, szek == 1);
    }
    EXPECT_EQ(Elem<QComboBox>("Szek2Mod")->itemText(2), "Gépi játékos (kezdő)");
    EXPECT_EQ(Elem<QComboBox>("Szek2Mod")->itemText(4), "Gépi játékos (mester)");
    EXPECT_EQ(Elem<QComboBox>("Szek2Mod")->count(), 6);
    EXPECT_EQ(Elem<QComboBox>("Szek2Mod")->toolTip(), "2. játékos típusa");
    EXPECT_EQ(Elem<QLabel>("Jatekos4Nev")->toolTip(), "4. játékos neve");
    EXPECT_EQ(Elem<QCheckBox>("Jatekos3Kesz")->toolTip(), "3. játékos felkészült-e");
    EXPECT_EQ(Elem<QPushButton>("Jatekos2Kirug")->toolTip(), "2. játékos kirúgása");
    EXPECT_EQ(Elem<QPushButton>("MegseGomb")->toolTip(), "Ablak bezárása, szerver leállítása");
    // A free network seat keeps the start button disabled.
    EXPECT_FALSE(Elem<QPushButton>("InditGomb")->isEnabled());
}

TEST_F(TInditasAblakTest, AMesterSzintProfiSzekAMesterBeallitassal) {
    QComboBox* mod = Elem<QComboBox>("Szek5Mod");
    mod->setCurrentIndex(4);
    // setCurrentIndex alone does not send activated, which Qt keeps for the user's choice, so the
    // test sends it by hand.
    emit mod->activated(4);
    EXPECT_EQ(allapot.Jatekosok[5].Tipus, SzekTipus::GepiProfi);
    // Jatekosok and the recorded arrays are indexed by seat number, MesterSzekek from zero, so
    // seat 5 is element 4 here.
    EXPECT_TRUE(beallitasok.MesterSzekek[4]);
    // The stored type is the plain pro type 3; the stronger level is stored beside it as a flag.
    EXPECT_EQ(kornyezet.taroltTipusok[5], 3);
    EXPECT_TRUE(kornyezet.taroltMester[5]);
    EXPECT_EQ(mod->currentIndex(), 4);

    // Empty and then pro again: the seat is a plain pro seat once more.
    mod->setCurrentIndex(5);
    emit mod->activated(5);
    EXPECT_EQ(allapot.Jatekosok[5].Tipus, SzekTipus::Ures);
    EXPECT_FALSE(beallitasok.MesterSzekek[4]);
    mod->setCurrentIndex(3);
    emit mod->activated(3);
    EXPECT_EQ(allapot.Jatekosok[5].Tipus, SzekTipus::GepiProfi);
    EXPECT_FALSE(kornyezet.taroltMester[5]);
    // Both pro entries share one type, so index 3 shows that the flag was cleared as well.
    EXPECT_EQ(mod->currentIndex(), 3);
}

TEST_F(TInditasAblakTest, SzektipusValasztasaALogikahozMegy) {
    QComboBox* mod = Elem<QComboBox>("Szek2Mod");
    mod->setCurrentIndex(2);
    emit mod->activated(2);
    EXPECT_EQ(allapot.Jatekosok[2].Tipus, SzekTipus::GepiKezdo);
    EXPECT_EQ(Elem<QLabel>("Jatekos2Nev")->text(), "Ági (Gép)");
    EXPECT_TRUE(Elem<QCheckBox>("Jatekos2Kesz")->isChecked());
    // Seat 2 was the only free network seat; with a computer on it nothing holds the start back.
    EXPECT_TRUE(Elem<QPushButton>("InditGomb")->isEnabled());
    EXPECT_EQ(kornyezet.taroltTipusok[2], 2);

    QTest::mouseClick(Elem<QPushButton>("InditGomb"), Qt::LeftButton);
    EXPECT_EQ(jatek.indult, 1);
    EXPECT_FALSE(ablak.isVisible());
}

TEST_F(TInditasAblakTest, ChatEnterreKuldTiltottKarakterreMarad) {
    QLineEdit* uzen = Elem<QLineEdit>("ChatUzen");
    QListWidget* chat = Elem<QListWidget>("Chat");
    uzen->setText("szia");
    QTest::keyClick(uzen, Qt::Key_Return);
    EXPECT_EQ(uzen->text(), "");
    // An assertion that stops the test, because item(0) would be null on an empty list.
    ASSERT_EQ(chat->count(), 1);
    EXPECT_EQ(chat->item(0)->text(), "Gazda: szia");
    // The newest line is made the current one, which keeps it in view as the list grows.
    EXPECT_EQ(chat->currentRow(), 0);

    uzen->setText(QString("rossz") + QChar(0x03));
    QTest::keyClick(uzen, Qt::Key_Return);
    // A refused line stays in the input so that the user can correct it, and nothing is added to
    // the chat.
    EXPECT_EQ(uzen->text(), QString("rossz") + QChar(0x03));
    EXPECT_EQ(chat->count(), 1);
    EXPECT_THAT(uzenetek.szovegek(), testing::ElementsAre("Nem megengedett karakterek az üzenetben!"));
}

TEST_F(TInditasAblakTest, BezarasALogikanAtAllitjaLeAKiszolgalast) {
    EXPECT_FALSE(kornyezet.foAblakEngedelyezett);
    ablak.close();
    EXPECT_FALSE(ablak.isVisible());
    EXPECT_FALSE(figyelo.figyel);
    EXPECT_EQ(allapot.JatekMod, JatekModok::Nincs);
    EXPECT_TRUE(kornyezet.foAblakEngedelyezett);

    // The lobby must open again after a close; this time Escape is used, which has to end in the
    // same state as closing the window.
    lobbi.InditasClick();
    EXPECT_TRUE(ablak.isVisible());
    QTest::keyClick(&ablak, Qt::Key_Escape);
    EXPECT_FALSE(ablak.isVisible());
    EXPECT_EQ(allapot.JatekMod, JatekModok::Nincs);
}

}  // namespace
}  // namespace tippkaro
