/*
 * Drives the two client windows with simulated clicks and keys, over a TKliensLobbi whose
 * surroundings are fakes. A click travels from the widget to the lobby and on to
 * HamisKliensSocket, which records what was sent; the test then plays the host by feeding messages
 * back through the same socket. The checks look at the widgets as well as at the settings, the
 * instance state and the recorded calls, so they cover the wiring between window and logic in both
 * directions.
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
#include "tippkaro/net/tests/klienshamisitvanyok.h"
#include "tippkaro/net/tests/szerverhamisitvanyok.h"
#include "tippkaro/net/widgets/tcsatlakozasablak.h"
#include "tippkaro/net/widgets/tcsatlakozvaablak.h"

namespace tippkaro {
namespace {

// The host side of the socket, played by the test.
class HamisKliensSocket final : public TKliensSocket {
public:
    // Opens nothing; it keeps the target and the event receiver, and holding a receiver is what
    // counts as open here. The test decides when and what the host answers.
    void Kapcsolodik(const std::string& g, int p, TKliensSocketEsemenyek& e) override {
        gep = g;
        port = p;
        esemenyek = &e;
    }
    void Kuld(std::string_view uzenet) override { kuldott.emplace_back(uzenet); }
    // Forgets the receiver without calling KliensLezarult, so a close by the client is silent,
    // while a close by the host has to be played by the test.
    void Bont() override { esemenyek = nullptr; }
    bool Nyitott() const override { return esemenyek != nullptr; }

    // Goes through UzenetEpit, so the lobby gets the real byte form with separators and
    // terminator. It needs a receiver: call it only after Kapcsolodik and before Bont.
    void Erkezik(std::string_view kulcsszo, std::initializer_list<std::string_view> mezok = {}) {
        esemenyek->KliensAdat(UzenetEpit(kulcsszo, mezok));
    }

    std::string gep;
    int port = 0;
    TKliensSocketEsemenyek* esemenyek = nullptr;
    std::vector<std::string> kuldott;
};

// The member order matters: the lobby takes references to the members before it, and the windows
// register with the lobby. Destruction runs backwards, so the windows sign off while the lobby and
// the parent widget still exist.
class KliensAblakokTest : public testing::Test {
protected:
    KliensAblakokTest() {
        beallitasok.Nev = "Anna";
        beallitasok.Szerverek = {"gep1:5301", "gep2"};
        foAblak.resize(800, 600);
        foAblak.show();
    }

    template <typename T>
    T* Elem(QWidget& ablak, const char* nev) {
        T* elem = ablak.findChild<T*>(nev);
        EXPECT_NE(elem, nullptr) << nev;
        return elem;
    }

    // Joins by way of the dialog, as a user would, then plays the host's answers in order.
    // Afterwards the client sits in seat 2 as "Anna", and seat 1 is "Gazda", reported ready.
    void Belep() {
        lobbi.CsatlakozasClick();
        QTest::mouseClick(Elem<QPushButton>(csatlakozas, "CsatlakozasGomb"), Qt::LeftButton);
        socket.Erkezik("KIVAGY");
        socket.Erkezik("KAPCS_OK");
        socket.Erkezik("SZEK", {"2"});
        socket.Erkezik("JATEKOS", {"1", "Gazda", "0"});
        socket.Erkezik("KESZ", {"1", "1"});
        socket.Erkezik("JATEKOS", {"2", "Anna", "1"});
    }

    teszt::SorozatVeletlen veletlen;
    TPeldanyAllapot allapot{veletlen};
    TBeallitasok beallitasok;
    ::teszt::FelvevoUzenetek uzenetek;
    teszt::FelvevoKliensKornyezet kornyezet;
    teszt::FelvevoAsztal asztal;
    HamisKliensSocket socket;
    TKliensLobbi lobbi{allapot, beallitasok, uzenetek, kornyezet, asztal, socket};
    QWidget foAblak;
    TCsatlakozasAblak csatlakozas{lobbi, &foAblak};
    TCsatlakozvaAblak csatlakozva{lobbi, &foAblak};
};

TEST_F(KliensAblakokTest, CsatlakozasAblakACimlistavalEsAzAllapotsorral) {
    lobbi.CsatlakozasClick();
    ASSERT_TRUE(csatlakozas.isVisible());
    EXPECT_EQ(csatlakozas.windowTitle(), "Csatlakozás");
    QComboBox* cimek = Elem<QComboBox>(csatlakozas, "SzerverCimek");
    QLineEdit* jelszo = Elem<QLineEdit>(csatlakozas, "Jelszo");
    QPushButton* gomb = Elem<QPushButton>(csatlakozas, "CsatlakozasGomb");
    EXPECT_EQ(cimek->count(), 2);
    EXPECT_EQ(cimek->currentText(), "gep1:5301");
    EXPECT_EQ(jelszo->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(gomb->isDefault());
    EXPECT_TRUE(gomb->font().bold());
    EXPECT_EQ(Elem<QLabel>(csatlakozas, "Allapot")->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);

    cimek->setEditText("gep2");
    jelszo->setText("titok");
    QTest::mouseClick(gomb, Qt::LeftButton);
    EXPECT_EQ(socket.gep, "gep2");
    // "gep2" was given without a port, so the default 5300 is used; "gep1:5301" would carry its
    // own.
    EXPECT_EQ(socket.port, 5300);
    EXPECT_EQ(Elem<QLabel>(csatlakozas, "Allapot")->text(), "Kapcsolódás...");
    EXPECT_FALSE(gomb->isEnabled());
    EXPECT_FALSE(cimek->isEnabled());
    EXPECT_FALSE(jelszo->isEnabled());
    EXPECT_TRUE(Elem<QPushButton>(csatlakozas, "MegseGomb")->isEnabled());
    // The address just used moves to the front and the other one slides back; the list does not
    // grow, since "gep2" was already in it.
    EXPECT_EQ(beallitasok.Szerverek[0], "gep2");
    EXPECT_EQ(beallitasok.Szerverek[1], "gep1:5301");

    // The refusal arrives first and the close after it. The status must still give the reason for
    // the refusal, so the close may not overwrite it, and the controls must be usable again for
    // another try.
    socket.Erkezik("ROSSZJELSZO");
    socket.esemenyek->KliensLezarult();
    EXPECT_EQ(Elem<QLabel>(csatlakozas, "Allapot")->text(), "Hibás jelszó");
    EXPECT_TRUE(gomb->isEnabled());

    // Escape is "Mégse"; the password stays for the next opening.
    QTest::keyClick(&csatlakozas, Qt::Key_Escape);
    EXPECT_FALSE(csatlakozas.isVisible());
    lobbi.CsatlakozasClick();
    EXPECT_EQ(jelszo->text(), "titok");
    // Reopening loads the stored list again, so the new order shows in the box too.
    EXPECT_EQ(cimek->itemText(0), "gep2");
}

TEST_F(KliensAblakokTest, LobbiSoraiKeszGombEsChat) {
    Belep();
    ASSERT_TRUE(csatlakozva.isVisible());
    EXPECT_FALSE(csatlakozas.isVisible());
    EXPECT_EQ(csatlakozva.windowTitle(), "Csatlakozva");
    EXPECT_EQ(Elem<QLabel>(csatlakozva, "Jatekos1Tipus")->text(), "Szerver játékos");
    EXPECT_EQ(Elem<QLabel>(csatlakozva, "Jatekos1Nev")->text(), "Gazda");
    EXPECT_TRUE(Elem<QCheckBox>(csatlakozva, "Jatekos1Kesz")->isChecked());
    // The box only displays the state; even a checked one cannot be clicked.
    EXPECT_FALSE(Elem<QCheckBox>(csatlakozva, "Jatekos1Kesz")->isEnabled());
    // Yellow marks the client's own seat, which is 2 here because of the SZEK message in Belep.
    EXPECT_EQ(Elem<QLabel>(csatlakozva, "Szek2Cimke")->palette().color(QPalette::Window), Qt::yellow);
    EXPECT_NE(Elem<QLabel>(csatlakozva, "Szek1Cimke")->palette().color(QPalette::Window), Qt::yellow);
    EXPECT_EQ(Elem<QCheckBox>(csatlakozva, "Jatekos2Kesz")->toolTip(), "2. játékos készenvan-e");
    EXPECT_EQ(Elem<QLabel>(csatlakozva, "Jatekos3Tipus")->toolTip(), "3. játékos típusa");

    QPushButton* kesz = Elem<QPushButton>(csatlakozva, "KeszGomb");
    EXPECT_TRUE(kesz->font().bold());
    QTest::mouseClick(kesz, Qt::LeftButton);
    EXPECT_EQ(kesz->text(), "Nem állok készen");
    // The row changes on the click itself, before the host has answered. The KESZ message below
    // then shows that a report from the host sets the same box.
    EXPECT_FALSE(Elem<QCheckBox>(csatlakozva, "Jatekos2Kesz")->isChecked());
    socket.Erkezik("KESZ", {"2", "1"});
    EXPECT_TRUE(Elem<QCheckBox>(csatlakozva, "Jatekos2Kesz")->isChecked());

    QLineEdit* uzen = Elem<QLineEdit>(csatlakozva, "ChatUzen");
    uzen->setText("szia");
    QTest::keyClick(uzen, Qt::Key_Return);
    EXPECT_EQ(uzen->text(), "");
    // The line goes out with the sender's name already in front of it, as a single field.
    EXPECT_EQ(socket.kuldott.back(), UzenetEpit("CHAT", {"Anna: szia"}));
    socket.Erkezik("CHAT", {"Anna: szia"});
    QListWidget* chat = Elem<QListWidget>(csatlakozva, "Chat");
    ASSERT_EQ(chat->count(), 2);
    // The newest line is the current one, which keeps the end of the chat in view.
    EXPECT_EQ(chat->currentRow(), 1);

    QTest::mouseClick(Elem<QPushButton>(csatlakozva, "SzabalyokGomb"), Qt::LeftButton);
    EXPECT_EQ(kornyezet.szabalyokMegtekint, 1);
    QTest::mouseClick(Elem<QPushButton>(csatlakozva, "KilepesGomb"), Qt::LeftButton);
    EXPECT_FALSE(csatlakozva.isVisible());
    // Leaving the lobby closes the connection and puts the instance back to no game, beyond just
    // hiding the window.
    EXPECT_FALSE(socket.Nyitott());
    EXPECT_EQ(allapot.JatekMod, JatekModok::Nincs);
}

}  // namespace
}  // namespace tippkaro
