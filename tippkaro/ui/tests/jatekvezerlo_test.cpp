/*
 * Runs the game controller behind a real main window, pressing its buttons and menu actions and
 * reading the result back from the widgets, the instance state and the ini file. Questions are
 * answered from a list that a test fills before the step that asks them. Timers and network
 * traffic need the event loop, so results that depend on them are awaited with qWaitFor, while
 * direct consequences of a click are checked at once. The network tests connect a bare protocol
 * client or a second window with its own controller to the host, all in one process.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>

#include "platform/widgets/sugoablak.h"
#include "testsupport/felvevouzenetek.h"
#include "testsupport/ideiglenesmappa.h"
#include "tippkaro/host/tests/kezzelidozito.h"
#include "tippkaro/net/kulcsszavak.h"
#include "tippkaro/net/qt/tests/tesztkliens.h"
#include "tippkaro/net/uzenetepites.h"
#include "tippkaro/net/widgets/tinditasablak.h"
#include "tippkaro/settings/tests/segitok.h"
#include "tippkaro/table/asztalelrendezes.h"
#include "tippkaro/table/qt/tqtegyszeriidozito.h"
#include "tippkaro/ui/tbeallitasokablak.h"
#include "tippkaro/ui/tfoablak.h"
#include "tippkaro/ui/tjatekasztal.h"
#include "tippkaro/ui/tjatekvezerlo.h"

namespace tippkaro {
namespace {

using platform::Valasz;

// Upper limit of one wait in milliseconds. qWaitFor returns as soon as its condition holds, so
// only a failing wait uses all of it.
constexpr int Varakozas = 20000;

// A real Qt timer that runs out after a millisecond whatever it is asked for, unless told not to.
class RovidIdozito final : public TIdozito {
public:
    void Indit(int ezredmasodperc, std::function<void()> lejart) override {
        // The flag is read at each start, so changing it does not touch a wait that is already
        // running. Tests that need the full time clear it before they open the lobby.
        belso_.Indit(rovid ? 1 : ezredmasodperc, std::move(lejart));
    }
    void Leallit() override { belso_.Leallit(); }

    bool rovid = true;

private:
    TQtEgyszeriIdozito belso_;
};

// Matches the whole visible caption and returns null if there is none, so a reworded button has to
// be changed in the tests as well. With equal captions the first child found wins.
QPushButton* Gomb(QWidget* ablak, const QString& felirat) {
    for (auto* gomb : ablak->findChildren<QPushButton*>()) {
        if (gomb->text() == felirat) return gomb;
    }
    return nullptr;
}

// The main window with the game behind it: short computer and trick timers, and a turn-time tick
// that the test fires itself, so the own player is never hurried.
class JatekVezerloTest : public testing::Test {
protected:
    JatekVezerloTest() {
        beallitasok.Nev = "Gazda";
        // Port 0 lets the system choose a free port, so no fixed one has to be available. The port
        // really used is read back with SzerverPort().
        beallitasok.SzerverPort = 0;
        // Entry 0 belongs to seat 1, as the ini test shows by changing seat 4 and reading entry 3.
        // No seat has the value 1 here, which the network tests give to the seat a guest takes.
        beallitasok.SzekTipusok = {0, 2, 3, 4, 4};
        auto ido = std::make_unique<RovidIdozito>();
        // The plain pointer has to be taken before the move, because afterwards the controller
        // owns the timer and ido is empty.
        idoMero = ido.get();
        auto lepes = std::make_unique<teszt::KezzelIdozito>();
        lepesIdoMero = lepes.get();
        vezerlo = std::make_unique<TJatekVezerlo>(ablak, beallitasok, ini, uzenetek, std::move(ido),
                                                  std::move(lepes));
        asztal().Azonnali(true);
        ablak.show();
    }
    // The controller is built on the window, settings, ini file and message recorder, so it has to
    // go before them. The explicit reset keeps that order even if the members are rearranged. The
    // two timer pointers are invalid from here on.
    ~JatekVezerloTest() override { vezerlo.reset(); }

    TJatekAsztal& asztal() { return ablak.KartyaAsztal(); }
    TPeldanyAllapot& peldany() { return vezerlo->Peldany(); }

    // A failing ASSERT leaves only this helper, not the test that called it. The nonzero port
    // shows that the server is already listening while the lobby is open.
    void LobbitNyit() {
        ablak.JatekInditas->trigger();
        ASSERT_TRUE(vezerlo->InditasAblak().isVisible());
        ASSERT_NE(vezerlo->SzerverPort(), 0);
    }

    // Opens the lobby and starts a local game: no open cards, no stepping.
    void HelyiJatekotIndit() {
        LobbitNyit();
        // The click below runs through both questions and the start before it returns, so the
        // answers must be in place first. That is also why JatekFut is asserted without waiting.
        uzenetek.valaszok = {Valasz::Nem, Valasz::Nem};
        QPushButton* indit = Gomb(&vezerlo->InditasAblak(), "Játék indítása");
        ASSERT_TRUE(indit && indit->isEnabled());
        QTest::mouseClick(indit, Qt::LeftButton);
        ASSERT_TRUE(peldany().JatekFut);
        ASSERT_FALSE(vezerlo->InditasAblak().isVisible());
    }

    // The argument is the expected state; nothing is changed here. The actions that lead to a new
    // game or to the settings must be open exactly when the abort button and chat input are shut.
    void MenukJatekKozben(bool fut) {
        EXPECT_EQ(ablak.JatekInditas->isEnabled(), !fut);
        EXPECT_EQ(ablak.Csatlakozas->isEnabled(), !fut);
        EXPECT_EQ(ablak.Beallit->isEnabled(), !fut);
        EXPECT_EQ(asztal().MegszakitGomb()->isEnabled(), fut);
        EXPECT_EQ(asztal().ChatUzen()->isEnabled(), fut);
    }

    // Double-clicks the own cards from the left until one is taken.
    bool SajatLapotDob() {
        const int szek = peldany().SajatSzek;
        // Places without a visible card are skipped. A card that may not be played leaves
        // LapraVar() true, so the loop tries the next one: if place 1 is refused and place 2
        // accepted, it returns true at hely 2. False means that no card was taken.
        for (int hely = 1; hely <= 10; ++hely) {
            if (!asztal().Asztal().Modell().Szek(szek).Lap(hely).Lathato) continue;
            const TPont p = elrendezes::KezHely(szek, hely);
            QTest::mouseDClick(&asztal(), Qt::LeftButton, {}, QPoint(p.X + 4, p.Y + 20));
            if (!vezerlo->SzerverJatek().LapraVar()) return true;
        }
        return false;
    }

    // Answers every bid with the lowest allowed button and plays the own cards until the results.
    void VegigJatszik() {
        int tippek = 0;
        int lapok = 0;
        // The condition is also the player: qWaitFor calls it again and again and handles events
        // in between, which lets the computer players and timers move on. Each call makes at most
        // one bid or plays one card.
        const bool vege = QTest::qWaitFor(
            [&] {
                if (TUtesAblak* utes = asztal().UtesAblak(); utes->isVisible()) {
                    for (int tipp = 0; tipp <= 10; ++tipp) {
                        // A hidden or disabled button is a bid that is not allowed now. Trying
                        // upwards from 0 finds the lowest allowed one, and the break keeps it to
                        // one bid per pass.
                        if (utes->Gomb(tipp)->isVisible() && utes->Gomb(tipp)->isEnabled()) {
                            QTest::mouseClick(utes->Gomb(tipp), Qt::LeftButton);
                            ++tippek;
                            break;
                        }
                    }
                } else if (vezerlo->SzerverJatek().LapraVar()) {
                    EXPECT_TRUE(SajatLapotDob());
                    ++lapok;
                }
                return asztal().EredmenyAblak()->isVisible();
            },
            Varakozas * 3);
        // Without a finished game the counts below would mean nothing, so the helper stops here.
        ASSERT_TRUE(vege);
        // Short game: 1-3-5-3-1 cards, one bid per deal.
        EXPECT_EQ(tippek, 5);
        // This counts passes that were waiting for a card, so each of them has to get one
        // accepted: 1 + 3 + 5 + 3 + 1 = 13.
        EXPECT_EQ(lapok, 13);
    }

    ::teszt::IdeiglenesMappa mappa;
    // Members are built in the order of declaration, so this one must stay below the folder whose
    // path it uses. In the same way the secret store comes before jelszo, and the window after the
    // settings, ini file and password store it is given.
    TIniFajl ini{mappa / "Tippkaro.ini"};
    TBeallitasok beallitasok;
    ::teszt::HamisTitokTar tar;
    TJelszoTarolo jelszo{tar};
    ::teszt::FelvevoUzenetek uzenetek;
    TFoAblak ablak{beallitasok, ini, jelszo, TIPPKARO_SUGO_MAPPA};
    // Not owned: both timer pointers refer to objects inside the controller and are valid only
    // while it lives.
    RovidIdozito* idoMero = nullptr;
    teszt::KezzelIdozito* lepesIdoMero = nullptr;
    std::unique_ptr<TJatekVezerlo> vezerlo;
};

TEST_F(JatekVezerloTest, EgeszHelyiJatekAzEredmenyigEsVisszaALobbiba) {
    EXPECT_EQ(ablak.Asztal(), &asztal());
    MenukJatekKozben(false);
    HelyiJatekotIndit();
    // Both prepared answers were really asked for, no more and no fewer.
    EXPECT_EQ(uzenetek.kerdesek.size(), 2U);
    MenukJatekKozben(true);
    // A running game shuts single actions but leaves the menu bar itself usable. The open lobby,
    // further down, disables the whole bar.
    EXPECT_TRUE(ablak.menuBar()->isEnabled());
    EXPECT_EQ(ablak.AllapotPanel(1)->text(), "Leosztás: 1");
    EXPECT_EQ(asztal().Asztal().Modell().Szek(1).Nev, "Gazda");

    VegigJatszik();
    // A fatal failure inside the helper does not end this test, so it is checked here before the
    // results window is used.
    if (HasFatalFailure()) return;
    EXPECT_FALSE(peldany().JatekFut);
    MenukJatekKozben(false);
    EXPECT_EQ(ablak.AllapotPanel(1)->text(), "");

    QTest::mouseClick(asztal().EredmenyAblak()->OkGomb(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return vezerlo->InditasAblak().isVisible(); }, Varakozas));
    EXPECT_EQ(asztal().ChatLista()->count(), 0);
    EXPECT_FALSE(ablak.menuBar()->isEnabled());
    // A game that ends by itself leaves the instance a host with its lobby open, unlike an aborted
    // one, which goes back to JatekModok::Nincs.
    EXPECT_EQ(peldany().JatekMod, JatekModok::Szerver);

    // The same seats start the next game.
    HelyiJatekotIndit();
    MenukJatekKozben(true);
}

TEST_F(JatekVezerloTest, ChatJatekKozbenEsTiltottKarakter) {
    HelyiJatekotIndit();
    QLineEdit* chat = asztal().ChatUzen();
    // Return in an empty field does nothing: no message box appears.
    QTest::keyClick(chat, Qt::Key_Return);
    EXPECT_TRUE(uzenetek.uzenetek.empty());

    // The control character has to be refused. The escape stands at the end because a hex escape
    // would also swallow any hex digits that follow it.
    chat->setText(QStringLiteral("rossz\x03"));
    QTest::keyClick(chat, Qt::Key_Return);
    ASSERT_EQ(uzenetek.uzenetek.size(), 1U);
    EXPECT_EQ(uzenetek.uzenetek[0].cim, "Chat");
    // The refused text stays in the field to be corrected; only an accepted line empties it.
    EXPECT_EQ(chat->text(), QStringLiteral("rossz\x03"));

    chat->setText(QStringLiteral("Szia"));
    QTest::keyClick(chat, Qt::Key_Return);
    EXPECT_EQ(chat->text(), "");
    // Other lines may be in the list as well, so the count is only a lower bound, and the sent
    // line is looked for as the current item.
    ASSERT_GE(asztal().ChatLista()->count(), 1);
    EXPECT_EQ(asztal().ChatLista()->currentItem()->text(), "Gazda: Szia");
}

TEST_F(JatekVezerloTest, MegszakitasNemreSemmiIgenreAlaphelyzet) {
    HelyiJatekotIndit();
    uzenetek.valaszok = {Valasz::Nem};
    QTest::mouseClick(asztal().MegszakitGomb(), Qt::LeftButton);
    EXPECT_EQ(uzenetek.kerdesek.back(), "Biztosan megszakítod a játékot?");
    EXPECT_TRUE(peldany().JatekFut);
    MenukJatekKozben(true);
    // The refused abort leaves the server listening too, not just the table unchanged.
    EXPECT_NE(vezerlo->SzerverPort(), 0);

    uzenetek.valaszok = {Valasz::Igen};
    QTest::mouseClick(asztal().MegszakitGomb(), Qt::LeftButton);
    // The abort is complete when the click returns, so everything below is checked without
    // waiting: the server has stopped, and names, cards, deck and chat are cleared.
    EXPECT_FALSE(peldany().JatekFut);
    EXPECT_EQ(peldany().JatekMod, JatekModok::Nincs);
    MenukJatekKozben(false);
    EXPECT_EQ(vezerlo->SzerverPort(), 0);
    EXPECT_EQ(ablak.AllapotPanel(0)->text(), "Nincs futó játék");
    EXPECT_EQ(asztal().ChatLista()->count(), 0);
    const TAsztalModell& modell = asztal().Asztal().Modell();
    EXPECT_EQ(modell.Szek(1).Nev, "");
    EXPECT_FALSE(modell.Szek(1).Lap(1).Lathato);
    EXPECT_FALSE(modell.Pakli);
    EXPECT_FALSE(asztal().UtesAblak()->isVisible());

    // A new game can be hosted again.
    HelyiJatekotIndit();
}

TEST_F(JatekVezerloTest, BezarasJatekKozbenKerdezNemreNyitvaMarad) {
    HelyiJatekotIndit();
    uzenetek.valaszok = {Valasz::Nem};
    // close() returns false when the window refuses to close, which is how the answer No becomes
    // visible here.
    EXPECT_FALSE(ablak.close());
    EXPECT_TRUE(ablak.isVisible());
    EXPECT_TRUE(peldany().JatekFut);
    EXPECT_EQ(uzenetek.kerdesek.back(), "Biztosan megszakítod a játékot?");
    // The window position is stored only by a close that goes through. The missing key shows that
    // the refused one stopped before saving.
    EXPECT_FALSE(ini.ValueExists("Beallitasok", "AblakX"));

    uzenetek.valaszok = {Valasz::Igen};
    EXPECT_TRUE(ablak.close());
    EXPECT_FALSE(peldany().JatekFut);
    EXPECT_EQ(vezerlo->SzerverPort(), 0);
    EXPECT_TRUE(ini.ValueExists("Beallitasok", "AblakX"));
}

TEST_F(JatekVezerloTest, BezarasJatekNelkulNemKerdez) {
    EXPECT_TRUE(ablak.close());
    // No answer was prepared, since without a running game nothing may be asked.
    EXPECT_TRUE(uzenetek.kerdesek.empty());
}

TEST_F(JatekVezerloTest, SzabalyokCsakOlvashatokAFutoJatekAlatt) {
    HelyiJatekotIndit();
    // The editable view would not leave the dialog's buttons disabled; the read-only one does.
    bool szerkesztheto = true;
    // The trigger below does not return until the dialog is closed, so the check is queued
    // beforehand and runs inside the dialog's event loop. The captured locals are still alive then
    // for the same reason.
    QTimer::singleShot(0, [&] {
        QWidget* dialogus = nullptr;
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return (dialogus = QApplication::activeModalWidget()) != nullptr; }, 5000));
        // The flag starts as true, the opposite of what is expected, so the test also fails if
        // this line is never reached.
        szerkesztheto = dialogus->findChild<QLineEdit*>()->isEnabled();
        // Closing the dialog ends its event loop and lets the trigger return.
        dialogus->close();
    });
    ablak.SzabalyokBeall->trigger();
    EXPECT_FALSE(szerkesztheto);
}

TEST_F(JatekVezerloTest, LobbiSzabalyokGombjaSzerkeszthetoAblakotNyitEsALobbiVar) {
    LobbitNyit();
    // Both flags start with the value that would fail, so the checks after the click prove that
    // the queued function ran to its end.
    bool szerkesztheto = false;
    bool lobbiEngedelyezett = true;
    QTimer::singleShot(0, [&] {
        QWidget* dialogus = nullptr;
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return (dialogus = QApplication::activeModalWidget()) != nullptr; }, 5000));
        szerkesztheto = dialogus->findChild<QLineEdit*>()->isEnabled();
        // A modal dialog blocks input to other windows but does not change their isEnabled().
        // False here therefore means that the lobby was disabled on purpose, and it has to be
        // enabled again afterwards.
        lobbiEngedelyezett = vezerlo->InditasAblak().isEnabled();
        dialogus->close();
    });
    QTest::mouseClick(Gomb(&vezerlo->InditasAblak(), "Szabályok"), Qt::LeftButton);
    EXPECT_TRUE(szerkesztheto);
    EXPECT_FALSE(lobbiEngedelyezett);
    EXPECT_TRUE(vezerlo->InditasAblak().isEnabled());
}

TEST_F(JatekVezerloTest, AlapNevnelABeallitasokNyilnakLobbiNelkul) {
    // The default name brings up the question before hosting. Yes leads to the settings instead of
    // the lobby, so no server may be started either.
    beallitasok.Nev = "Játékos";
    uzenetek.valaszok = {Valasz::Igen};
    ablak.JatekInditas->trigger();
    EXPECT_EQ(uzenetek.kerdesek.back(), "Neved alapból Játékos. Kívánod most megváltoztatni?");
    // A field has keyboard focus only in an active window, so the activation is awaited before
    // hasFocus() is checked.
    ASSERT_TRUE(QTest::qWaitForWindowActive(ablak.BeallitasokAblak()));
    EXPECT_TRUE(ablak.BeallitasokAblak()->NevMezo->hasFocus());
    EXPECT_FALSE(vezerlo->InditasAblak().isVisible());
    EXPECT_EQ(vezerlo->SzerverPort(), 0);
}

TEST_F(JatekVezerloTest, SugoALobbibolEsAzAsztalrol) {
    LobbitNyit();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&vezerlo->InditasAblak()));
    QTest::keyClick(&vezerlo->InditasAblak(), Qt::Key_F1);
    ASSERT_NE(ablak.SugoAblak(), nullptr);
    EXPECT_EQ(ablak.SugoAblak()->aktualisOldal(), "tema4.html");
    // The signal is emitted directly, without a key press on the table. The help window that is
    // already open has to turn from the lobby's page to the table's.
    emit asztal().sugoKeres(TKartyaAsztal::SugoTema);
    EXPECT_EQ(ablak.SugoAblak()->aktualisOldal(), "tema7.html");
}

TEST_F(JatekVezerloTest, LobbibanValasztottSzekTipusAzIniba) {
    LobbitNyit();
    vezerlo->SzerverLobbi().SzekModChange(4, SzekTipus::GepiProfi);
    // The default -1 is not a seat type that is expected here, so a missing key fails the check.
    // The key counts seats from 1, the array from 0.
    EXPECT_EQ(ini.ReadInteger("Jatekosok", "Jatekos4", -1), SzekTipus::GepiProfi);
    EXPECT_EQ(beallitasok.SzekTipusok[3], SzekTipus::GepiProfi);
    // Each default is the opposite of the expected value: true here and false below. Only a value
    // that was really written can pass, so the key must be present even when the flag is off.
    EXPECT_FALSE(ini.ReadBool("Jatekosok", "Mester4", true));
    // The extra argument leaves the stored seat type as it was and changes only the separate
    // Mester4 key.
    vezerlo->SzerverLobbi().SzekModChange(4, SzekTipus::GepiProfi, true);
    EXPECT_EQ(ini.ReadInteger("Jatekosok", "Jatekos4", -1), SzekTipus::GepiProfi);
    EXPECT_TRUE(ini.ReadBool("Jatekosok", "Mester4", false));
}

TEST_F(JatekVezerloTest, HalozatiJatekosBelepEsAJatekVeleIndul) {
    beallitasok.SzekTipusok = {0, 1, 2, 4, 4};
    // Anna's answer is awaited for the whole reaction time, not taken over at once.
    idoMero->rovid = false;
    LobbitNyit();
    teszt::TesztKliens anna(vezerlo->SzerverPort());
    // The host speaks first: its greeting is read before the login is sent, and the login has to
    // be accepted before the client can report that it is ready.
    ASSERT_EQ(anna.Kovetkezo(), "KIVAGY");
    anna.Kuld(UzenetEpit("BELEP", {"Anna", "", "3"}));
    ASSERT_EQ(anna.Kovetkezo(), "KAPCS_OK");
    QPushButton* indit = Gomb(&vezerlo->InditasAblak(), "Játék indítása");
    // Being logged in is not enough; the start button opens only after the guest's KESZVAGYOK has
    // arrived through the event loop.
    EXPECT_FALSE(indit->isEnabled());
    anna.Kuld(UzenetEpit("KESZVAGYOK"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return indit->isEnabled(); }, Varakozas));

    QTest::mouseClick(indit, Qt::LeftButton);
    // A game with a network player asks nothing before it starts.
    EXPECT_TRUE(uzenetek.kerdesek.empty());
    ASSERT_TRUE(peldany().JatekFut);
    EXPECT_EQ(anna.Var("JATEKINDUL"), "JATEKINDUL");
    EXPECT_EQ(asztal().Asztal().Modell().Szek(2).Nev, "Anna");
    MenukJatekKozben(true);

    uzenetek.valaszok = {Valasz::Igen};
    QTest::mouseClick(asztal().MegszakitGomb(), Qt::LeftButton);
    // With a network player in the game the abort question is a different one, and Yes also has to
    // cut the client's connection.
    EXPECT_EQ(uzenetek.kerdesek.back(), "Van(nak) hálózati játékos(ok). Biztosan kirúgod őket?");
    EXPECT_TRUE(anna.BontasraVar());
    MenukJatekKozben(false);
}

// A second program instance in the same process that joins the host through its own main window.
struct Vendeg {
    // The guest has its own folder, settings, message recorder and window, so it meets the host
    // only over the connection. Its timers are hand-fired and no pointer to them is kept, so they
    // never run out by themselves.
    Vendeg() {
        beallitasok.Nev = "Vendég";
        vezerlo = std::make_unique<TJatekVezerlo>(ablak, beallitasok, ini, uzenetek,
                                                  std::make_unique<teszt::KezzelIdozito>(),
                                                  std::make_unique<teszt::KezzelIdozito>());
        asztal().Azonnali(true);
    }
    // As in the fixture, the controller goes before the window and the other objects it was built
    // on.
    ~Vendeg() { vezerlo.reset(); }

    TJatekAsztal& asztal() { return ablak.KartyaAsztal(); }
    TKliensLobbi& lobbi() { return vezerlo->KliensLobbi(); }

    // "Csatlakozás..." to the host on the port, up to its lobby, and ready to play.
    void Belep(int port) {
        ablak.Csatlakozas->trigger();
        ASSERT_TRUE(lobbi().CsatlakozasNyitva());
        // Host and guest share one thread's event loop, so the wait below serves both ends of the
        // connection. A blocking wait would stop the host from answering.
        lobbi().CsatlakozasGombClick("127.0.0.1:" + std::to_string(port), "");
        ASSERT_TRUE(QTest::qWaitFor([&] { return lobbi().LobbiNyitva(); }, Varakozas));
        // Until the guest is ready, the host's start button stays disabled.
        lobbi().KeszGombClick();
    }

    ::teszt::IdeiglenesMappa mappa;
    TIniFajl ini{mappa / "Tippkaro.ini"};
    TBeallitasok beallitasok;
    ::teszt::HamisTitokTar tar;
    TJelszoTarolo jelszo{tar};
    ::teszt::FelvevoUzenetek uzenetek;
    TFoAblak ablak{beallitasok, ini, jelszo, TIPPKARO_SUGO_MAPPA};
    std::unique_ptr<TJatekVezerlo> vezerlo;
};

// The whole line has to match, sender included, so a line that only contains the text is not taken
// for it.
bool VanSor(QListWidget* lista, const QString& sor) {
    return !lista->findItems(sor, Qt::MatchExactly).isEmpty();
}

TEST_F(JatekVezerloTest, MasikPeldanyCsatlakozikJatszikCsevegEsKilep) {
    beallitasok.SzekTipusok = {0, 1, 2, 4, 4};
    // The guest's answer is awaited for the whole reaction time, not taken over at once.
    idoMero->rovid = false;
    LobbitNyit();
    // Being a local object, the guest is destroyed before the fixture's host, even when an ASSERT
    // ends the test early.
    Vendeg vendeg;
    vendeg.Belep(vezerlo->SzerverPort());
    // The guest gets seat 2, whose entry in the list above is 1.
    EXPECT_EQ(vendeg.vezerlo->Peldany().SajatSzek, 2);

    QPushButton* indit = Gomb(&vezerlo->InditasAblak(), "Játék indítása");
    ASSERT_TRUE(QTest::qWaitFor([&] { return indit->isEnabled(); }, Varakozas));
    QTest::mouseClick(indit, Qt::LeftButton);

    // The guest's window follows the game: its lobby closes, the table shows the seats, the
    // menus of a new game are shut and the abort button and chat input open.
    ASSERT_TRUE(QTest::qWaitFor([&] { return vendeg.vezerlo->Peldany().JatekFut; }, Varakozas));
    EXPECT_FALSE(vendeg.lobbi().LobbiNyitva());
    EXPECT_EQ(vendeg.asztal().Asztal().Modell().Szek(1).Nev, "Gazda");
    EXPECT_EQ(vendeg.asztal().Asztal().Modell().Szek(2).Nev, "Vendég");
    EXPECT_FALSE(vendeg.ablak.Csatlakozas->isEnabled());
    EXPECT_TRUE(vendeg.asztal().MegszakitGomb()->isEnabled());
    EXPECT_TRUE(vendeg.asztal().ChatUzen()->isEnabled());

    // The guest's line is shown on both tables only as the host sends it round.
    vendeg.asztal().ChatUzen()->setText(QStringLiteral("Szia"));
    QTest::keyClick(vendeg.asztal().ChatUzen(), Qt::Key_Return);
    // The input is emptied as soon as the line is sent, before it appears in any list.
    EXPECT_TRUE(vendeg.asztal().ChatUzen()->text().isEmpty());
    const QString sor = QStringLiteral("Vendég: Szia");
    ASSERT_TRUE(QTest::qWaitFor([&] { return VanSor(asztal().ChatLista(), sor); }, Varakozas));
    ASSERT_TRUE(QTest::qWaitFor([&] { return VanSor(vendeg.asztal().ChatLista(), sor); }, Varakozas));

    // Leaving: the guest is asked, its table and menus are reset, and a computer takes its seat.
    vendeg.uzenetek.valaszok = {Valasz::Igen};
    QTest::mouseClick(vendeg.asztal().MegszakitGomb(), Qt::LeftButton);
    EXPECT_EQ(vendeg.uzenetek.kerdesek.back(), "Biztosan kilépsz a hálózati játékból?");
    // The guest's own side is reset within the click. The host learns of it only over the
    // connection, so its side is awaited below.
    EXPECT_FALSE(vendeg.vezerlo->Peldany().JatekFut);
    EXPECT_TRUE(vendeg.ablak.Csatlakozas->isEnabled());
    EXPECT_FALSE(vendeg.asztal().MegszakitGomb()->isEnabled());
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return peldany().Jatekosok[2].Tipus == SzekTipus::GepiProfi; }, Varakozas));
    // Losing the guest does not end the host's game. Jatekosok is indexed by the seat number
    // itself, unlike SzekTipusok, which starts at 0.
    EXPECT_TRUE(peldany().JatekFut);
}

TEST_F(JatekVezerloTest, HibasKiszolgaloUzeneteBontEsAzAblakUjraHasznalhato) {
    beallitasok.SzekTipusok = {0, 1, 2, 4, 4};
    idoMero->rovid = false;
    LobbitNyit();
    Vendeg vendeg;
    vendeg.Belep(vezerlo->SzerverPort());
    QPushButton* indit = Gomb(&vezerlo->InditasAblak(), "Játék indítása");
    ASSERT_TRUE(QTest::qWaitFor([&] { return indit->isEnabled(); }, Varakozas));
    QTest::mouseClick(indit, Qt::LeftButton);
    // The extra deal is wrong only while a deal is under way, so the test waits until the guest
    // itself has a starting seat and is in the bidding phase. The host's state would not show how
    // far the guest has got.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return vendeg.vezerlo->Peldany().Szamlalok.KezdoSzek != 0 &&
                   vendeg.vezerlo->KliensJatek().Szakasz() == TKliensJatek::TSzakasz::Tippeles;
        },
        Varakozas));

    // A second deal in the middle of the bidding: the guest cannot play on.
    peldany().SzerverUzenetKuld(UzenetEpit(Kulcsszo::LEOSZTAS, {"As", "2c"}));
    // The message travels over the connection, so the end of the guest's game has to be awaited.
    // The checks after it then find the message box already recorded.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !vendeg.vezerlo->Peldany().JatekFut; }, Varakozas));
    ASSERT_FALSE(vendeg.uzenetek.uzenetek.empty());
    EXPECT_EQ(vendeg.uzenetek.uzenetek.back().cim, "Hibás üzenet");
    // The text names the keyword of the offending message and the reason in brackets, so both are
    // part of what is checked.
    EXPECT_EQ(vendeg.uzenetek.uzenetek.back().szoveg,
              "A kiszolgáló hibás üzenetet küldött, a játék nem folytatható (LEOSZTAS: leosztás egy "
              "leosztás közben).");
    // The window must be usable for a new game afterwards, both as guest and as host.
    EXPECT_TRUE(vendeg.ablak.Csatlakozas->isEnabled());
    EXPECT_TRUE(vendeg.ablak.JatekInditas->isEnabled());
    EXPECT_FALSE(vendeg.asztal().MegszakitGomb()->isEnabled());
    EXPECT_EQ(vendeg.asztal().AllapotSzoveg(0), "Nincs futó játék");
    // The host sees the guest go; a computer takes the seat.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return peldany().Jatekosok[2].Tipus == SzekTipus::GepiProfi; }, Varakozas));
}

}  // namespace
}  // namespace tippkaro
