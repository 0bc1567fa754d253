/*
 * Tests the main window and its dialogs by driving real widgets: it clicks buttons, sends keys,
 * and reads back labels, the settings structure and the ini file. The Ablakok fixture gives each
 * test a folder, settings and secret store of its own. A modal dialog blocks the call that opens
 * it, so a test first queues its steps with ModalisAblakon and then triggers the opening. The
 * AblakHely tests need no window and call the placement functions directly.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <functional>

#include "platform/widgets/sugoablak.h"
#include "testsupport/felvevouzenetek.h"
#include "testsupport/ideiglenesmappa.h"
#include "tippkaro/settings/beallitasokfajl.h"
#include "tippkaro/settings/tests/segitok.h"
#include "tippkaro/ui/ablakhely.h"
#include "tippkaro/ui/tbeallitasokablak.h"
#include "tippkaro/ui/tfoablak.h"
#include "tippkaro/ui/tinfoablak.h"
#include "tippkaro/ui/tjatekasztal.h"
#include "tippkaro/ui/tkerdesablak.h"
#include "tippkaro/ui/tnevjegyablak.h"
#include "tippkaro/ui/tszabalyokablak.h"

namespace tippkaro {
namespace {

// Runs `f` on the modal window as soon as one is open; the caller then opens it.
void ModalisAblakon(std::function<void(QWidget*)> f) {
    // The timer fires only when an event loop runs, and that is the loop of the dialog the caller
    // opens next. f has to close the dialog, or the opening call does not return and the test
    // hangs.
    QTimer::singleShot(0, [f] {
        QWidget* ablak = nullptr;
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return (ablak = QApplication::activeModalWidget()) != nullptr; }, 5000));
        f(ablak);
    });
}

class Ablakok : public testing::Test {
protected:
    // The order of the members matters: ut is built from mappa, ini from ut and jelszo from tar.
    // They are destroyed the other way round, so the folder outlasts the file object.
    teszt::IdeiglenesMappa mappa;
    std::filesystem::path ut = mappa / "Tippkaro.ini";
    TIniFajl ini{ut};
    TBeallitasok beallitasok;
    teszt::HamisTitokTar tar;
    TJelszoTarolo jelszo{tar};
    teszt::FelvevoUzenetek uzenetek;
};

TEST_F(Ablakok, FoAblakFeliratMenukAllapotsorAsztal) {
    TFoAblak ablak(beallitasok, ini, jelszo, TIPPKARO_SUGO_MAPPA);
    EXPECT_EQ(ablak.windowTitle(), "Tippkaro 0.97");
    // Each menu becomes one string, "title: entry, entry", so a single comparison covers titles,
    // entries and their order, and a failure prints them whole.
    QStringList menuk;
    for (QAction* menu : ablak.menuBar()->actions()) {
        QStringList elemek;
        for (QAction* elem : menu->menu()->actions()) {
            if (!elem->isSeparator()) elemek << elem->text();
        }
        menuk << menu->text() + ": " + elemek.join(", ");
    }
    EXPECT_EQ(menuk,
              QStringList({"Játék: Játék indítása..., Csatlakozás..., Pontozólap, Kilépés",
                           "Beállítások: Beállítások, Szabályok", "Súgó: Használat, Szabályok, Névjegy"}));
    EXPECT_EQ(ablak.AllapotPanel(0)->text(), "Nincs futó játék");
    EXPECT_EQ(ablak.AllapotPanel(0)->width(), 500);
    EXPECT_EQ(ablak.AllapotPanel(1)->width(), 80);
    EXPECT_EQ(ablak.AllapotPanel(2)->width(), 80);
    EXPECT_EQ(ablak.AllapotPanel(1)->text(), "");
    EXPECT_EQ(ablak.Asztal()->size(), QSize(665, 449));
    EXPECT_EQ(ablak.Asztal()->palette().color(QPalette::Window), QColor(0, 128, 0));
    ablak.show();
    // The window with its frame has to fit a screen of 1366 by 768 with 40 pixels of height to
    // spare. The frame counts only once the window is shown.
    EXPECT_LE(ablak.frameGeometry().width(), 1366);
    EXPECT_LE(ablak.frameGeometry().height(), 768 - 40);
}

TEST_F(Ablakok, FoAblakMeretezhetoEsAMeretetMegjegyzi) {
    QSize legkisebb;
    {
        TFoAblak ablak(beallitasok, ini, jelszo, TIPPKARO_SUGO_MAPPA);
        ablak.show();
        legkisebb = ablak.size();
        // With no stored size the window opens at its minimum.
        EXPECT_EQ(ablak.minimumSize(), legkisebb);
        ablak.resize(780, 560);
        // The window system may apply a resize later, so the test waits for it instead of reading
        // the size at once.
        ASSERT_TRUE(QTest::qWaitFor([&] { return ablak.size() == QSize(780, 560); }, 2000));
        // The table grows with the window, its chat with it.
        EXPECT_GT(ablak.Asztal()->width(), 665);
        ablak.close();
    }
    // The width is read from the structure in memory and the height from the ini file, so closing
    // has to update both.
    EXPECT_EQ(beallitasok.AblakSzelesseg, 780);
    EXPECT_EQ(BeallitasokBetolt(ini).AblakMagassag, 560);
    TFoAblak masik(beallitasok, ini, jelszo, TIPPKARO_SUGO_MAPPA);
    // The second window is not shown: its size has to be set by the constructor already.
    EXPECT_EQ(masik.size(), QSize(780, 560));
}

TEST(AblakHely, TaroltMeretALegkisebbEsAKepernyoKozott) {
    const QSize legkisebb(665, 493);
    const QRect kepernyo(0, 0, 1366, 740);
    EXPECT_EQ(AblakMerete(std::nullopt, std::nullopt, legkisebb, kepernyo), legkisebb);
    // Half a size is not used: a width of 900 without a height gives the smallest size, not 900 by
    // 493.
    EXPECT_EQ(AblakMerete(900, std::nullopt, legkisebb, kepernyo), legkisebb);
    EXPECT_EQ(AblakMerete(900, 600, legkisebb, kepernyo), QSize(900, 600));
    EXPECT_EQ(AblakMerete(100, 100, legkisebb, kepernyo), legkisebb);
    // Each direction is limited by itself: 3000 comes down to 1366 and 2000 to 740.
    EXPECT_EQ(AblakMerete(3000, 2000, legkisebb, kepernyo), QSize(1366, 740));
}

TEST(AblakHely, TaroltHelyCsakHaLatszikKulonbenKozepre) {
    const QRect fo(0, 0, 1366, 768);
    const QRect masik(1366, 0, 1280, 1024);
    const QSize meret(680, 520);
    // Centred on fo: (1366 - 680) / 2 = 343 and (768 - 520) / 2 = 124.
    const QPoint kozep(343, 124);
    struct Eset {
        std::optional<int> x, y;
        QPoint vart;
    };
    // At x -580, 100 of the 680 pixels stay on the first screen, just enough; at -600 only 80 do.
    // 2000 falls on the second screen, which spans 1366 to 2645, and 4000 is beyond both. At y -40
    // the 30 rows of the title strip end above the screen, and at 760 only 8 of them show.
    const Eset esetek[] = {
        {100, 50, {100, 50}},   {std::nullopt, 50, kozep}, {100, std::nullopt, kozep},
        {-580, 10, {-580, 10}}, {-600, 10, kozep},         {2000, 300, {2000, 300}},
        {4000, 300, kozep},     {100, -40, kozep},         {100, 760, kozep},
    };
    for (const Eset& e : esetek) {
        // Names the failing case in the output; -9999 marks a coordinate that was not given.
        SCOPED_TRACE(testing::Message() << e.x.value_or(-9999) << "," << e.y.value_or(-9999));
        EXPECT_EQ(AblakHelye(e.x, e.y, meret, {fo, masik}, fo), e.vart);
    }
}

TEST_F(Ablakok, BezarasTaroljaAHelyetAKovetkezoIndulasOttNyit) {
    {
        TFoAblak ablak(beallitasok, ini, jelszo);
        ablak.show();
        ablak.move(37, 21);
        ASSERT_TRUE(ablak.close());
    }
    // A new object on the same path goes by what closing left in the file, not by what the
    // window's own ini object holds.
    const TIniFajl ujra(ut);
    // The default 0 differs from both expected values, so a missing key fails the test.
    EXPECT_EQ(ujra.ReadInteger("Beallitasok", "AblakX", 0), 37);
    EXPECT_EQ(ujra.ReadInteger("Beallitasok", "AblakY", 0), 21);

    TBeallitasok betoltott = BeallitasokBetolt(ujra);
    TIniFajl ini2(ut);
    TFoAblak kovetkezo(betoltott, ini2, jelszo);
    EXPECT_EQ(kovetkezo.pos(), QPoint(37, 21));
}

TEST_F(Ablakok, BezarasiKerdesNemJaraAblakNyitvaMaradSemmiNemIrodik) {
    TFoAblak ablak(beallitasok, ini, jelszo);
    // This check answers for the player: false refuses the close.
    ablak.setBezarasEllenorzes([] { return false; });
    ablak.show();
    EXPECT_FALSE(ablak.close());
    EXPECT_TRUE(ablak.isVisible());
    // Passes when the file is absent or empty. FajlOlvas runs only if the file exists, because &&
    // stops at the first false.
    EXPECT_FALSE(std::filesystem::exists(ut) && !teszt::FajlOlvas(ut).empty());
}

TEST_F(Ablakok, InfoEsKerdesAblakFormajaEsValaszai) {
    TFoAblak fo(beallitasok, ini, jelszo);
    fo.show();
    // Queued before the mutat call below, which blocks until the click on OK at the end of this
    // lambda.
    ModalisAblakon([&fo](QWidget* w) {
        auto* doboz = qobject_cast<TInfoAblak*>(w);
        ASSERT_NE(doboz, nullptr);
        EXPECT_EQ(doboz->windowTitle(), "Rossz port");
        EXPECT_EQ(doboz->Szoveg->text(), "A port 100 és 65535 közötti szám lehet!");
        EXPECT_EQ(doboz->size(), QSize(310, 111));
        EXPECT_EQ(doboz->Kep->size(), QSize(48, 48));
        EXPECT_TRUE(doboz->OKGomb->isDefault());
        EXPECT_TRUE(doboz->OKGomb->font().bold());
        // Frames are compared, not inner areas, so the title bars count in the centring.
        EXPECT_EQ(doboz->frameGeometry().center(), fo.frameGeometry().center());
        doboz->OKGomb->click();
    });
    // Owned by a dialog, still centred over the main window.
    fo.Uzenetek().mutat(platform::UzenetTipus::Informacio, "Rossz port",
                        "A port 100 és 65535 közötti szám lehet!");

    struct Eset {
        std::function<void(TKerdesAblak*)> valasz;
        platform::Valasz vart;
    };
    // Each case pairs a way of answering with its result: Esc and the close box count as No, and
    // Return presses the default button, Yes.
    const Eset esetek[] = {
        {[](TKerdesAblak* k) { k->IgenGomb->click(); }, platform::Valasz::Igen},
        {[](TKerdesAblak* k) { k->NemGomb->click(); }, platform::Valasz::Nem},
        {[](TKerdesAblak* k) { QTest::keyClick(k, Qt::Key_Escape); }, platform::Valasz::Nem},
        {[](TKerdesAblak* k) { QTest::keyClick(k, Qt::Key_Return); }, platform::Valasz::Igen},
        {[](TKerdesAblak* k) { k->close(); }, platform::Valasz::Nem}};
    for (const Eset& e : esetek) {
        // The lambda may hold e by reference, because kerdez, called in the same pass, returns
        // only after the lambda has run.
        ModalisAblakon([&e](QWidget* w) {
            auto* kerdes = qobject_cast<TKerdesAblak*>(w);
            ASSERT_NE(kerdes, nullptr);
            EXPECT_EQ(kerdes->windowTitle(), "Játék megszakítása");
            EXPECT_EQ(kerdes->size(), QSize(310, 111));
            EXPECT_TRUE(kerdes->IgenGomb->isDefault() && kerdes->IgenGomb->font().bold());
            EXPECT_FALSE(kerdes->NemGomb->font().bold());
            e.valasz(kerdes);
        });
        EXPECT_EQ(fo.Uzenetek().kerdez("Játék megszakítása", "Biztosan megszakítod a játékot?",
                                       platform::KerdesGombok::IgenNem),
                  e.vart);
    }
}

TEST_F(Ablakok, HosszuSzovegnelAzInfoAblakLefeleNo) {
    // Never shown, so the sizes checked below are those the constructor sets.
    TInfoAblak doboz(nullptr, QString::fromUtf8(TJelszoTarolo::kNemTarolhato), "Szerver jelszó");
    EXPECT_EQ(doboz.width(), 310);
    EXPECT_GE(doboz.height(), 111);
    // The label needs at least the height its wrapped text takes at this width, or the last lines
    // would be cut off.
    EXPECT_GE(doboz.Szoveg->height(), doboz.Szoveg->heightForWidth(doboz.Szoveg->width()));
}

TEST_F(Ablakok, AsztalBeallitasaiAzAblakbolAzAsztalraEsAzIniba) {
    beallitasok.Nev = "Ödön";
    TFoAblak ablak(beallitasok, ini, jelszo, TIPPKARO_SUGO_MAPPA);
    TBeallitasokAblak* dialogus = ablak.BeallitasokAblak();
    // This opening returns at once, so the test can work on the dialog directly and needs no
    // ModalisAblakon.
    dialogus->NevKerdesre();
    // All three choices are on by default; two are switched off and the third is left as it is.
    EXPECT_TRUE(dialogus->TiltottLapok->isChecked());
    EXPECT_TRUE(dialogus->LapokJatekosElott->isChecked());
    EXPECT_TRUE(dialogus->RendezettKez->isChecked());
    dialogus->LapokJatekosElott->setChecked(false);
    dialogus->RendezettKez->setChecked(false);
    dialogus->OKGomb->click();
    EXPECT_FALSE(dialogus->isVisible());
    // Read from the model of the table already open: the choices take effect when the dialog
    // closes, without a new window.
    const TAsztalModell& m = ablak.KartyaAsztal().Asztal().Modell();
    EXPECT_FALSE(m.JatekosElott);
    EXPECT_FALSE(m.RendezettKez);
    const TBeallitasok betoltve = BeallitasokBetolt(ini);
    // The untouched choice has to stay on, which shows that the three are not mixed up on their
    // way to the file.
    EXPECT_TRUE(betoltve.TiltottLapokHalvanyan);
    EXPECT_FALSE(betoltve.LapokJatekosElott);
    EXPECT_FALSE(betoltve.RendezettKez);
}

TEST_F(Ablakok, BeallitasokAblakTovabbitEsCsakHelyesAdatokkalZarul) {
    beallitasok.Szerverek[0] = "gep.hu";
    // 40 seconds is position 4 on the slider, and position 11 below reads 110: one step is ten
    // seconds.
    beallitasok.ReakcioIdo = 40;
    TBeallitasokAblak ablak(uzenetek, beallitasok, ini, jelszo, nullptr);
    QSignalSpy bezarult(&ablak, &TBeallitasokAblak::Bezarult);
    ablak.NevKerdesre();
    // Only an active window has a field with keyboard focus, so hasFocus below depends on this
    // wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ablak));
    EXPECT_EQ(ablak.windowTitle(), "Beállítások");
    EXPECT_FALSE(ablak.isModal());
    EXPECT_TRUE(ablak.NevMezo->hasFocus());
    EXPECT_EQ(ablak.NevMezo->text(), "Játékos");
    EXPECT_EQ(ablak.NevMezo->maxLength(), 20);
    EXPECT_EQ(ablak.Jelszo->echoMode(), QLineEdit::Password);
    EXPECT_EQ(ablak.ReakcioIdo->value(), 4);
    EXPECT_EQ(ablak.Masodperc->text(), "40 másodperc");
    // Enabled because one server is stored; clearing the list below disables it.
    EXPECT_TRUE(ablak.ListaTorol->isEnabled());
    EXPECT_TRUE(ablak.OKGomb->isDefault() && ablak.OKGomb->font().bold());

    ablak.ReakcioIdo->setValue(11);
    EXPECT_EQ(ablak.Masodperc->text(), "110 másodperc");
    ablak.ListaTorol->click();
    EXPECT_FALSE(ablak.ListaTorol->isEnabled());
    EXPECT_EQ(beallitasok.Szerverek[0], "");

    ablak.NevMezo->setText("Ödön");
    // One below the lowest port accepted, 100.
    ablak.SzerverPort->setText("99");
    ablak.OKGomb->click();
    EXPECT_TRUE(ablak.isVisible());
    EXPECT_TRUE(ablak.SzerverPort->hasFocus());
    EXPECT_EQ(uzenetek.szovegek(), std::vector<std::string>{"A port 100 és 65535 közötti szám lehet!"});
    // The name passed and is stored already, although the port kept the dialog open.
    EXPECT_EQ(beallitasok.Nev, "Ödön");
    EXPECT_EQ(bezarult.count(), 0);

    // The close box runs the same checks.
    ablak.NevMezo->setText("?");
    ablak.close();
    EXPECT_TRUE(ablak.isVisible());
    EXPECT_TRUE(ablak.NevMezo->hasFocus());

    ablak.NevMezo->setText("Ödön");
    ablak.SzerverPort->setText("5310");
    ablak.Jelszo->setText("titok");
    // Esc does not discard anything here: it runs the same checks as OK and stores the fields.
    QTest::keyClick(&ablak, Qt::Key_Escape);
    EXPECT_FALSE(ablak.isVisible());
    // Exactly one signal, so the two refused attempts above sent none.
    EXPECT_EQ(bezarult.count(), 1);
    EXPECT_EQ(beallitasok.SzerverPort, 5310);
    EXPECT_EQ(beallitasok.ReakcioIdo, 110);
    // The password is looked up in the secret store, where it has an entry of its own.
    EXPECT_EQ(tar.bejegyzesek.at("SzerverJelszo"), "titok");
}

TEST_F(Ablakok, SzabalyokAblakSzerkeszthetoEsCsakOlvashatoNezete) {
    TFoAblak fo(beallitasok, ini, jelszo);
    JatekSzabalyok jatek;
    jatek.JatekHossz = 2;
    jatek.UtesPont = 7;
    bool szerkesztheto = false;
    // Both variables are captured by reference, so setting szerkesztheto later changes what the
    // next opening of the same window shows.
    fo.setSzabalyNezet([&] { return TFoAblak::TSzabalyNezet{szerkesztheto, jatek}; });
    fo.show();

    ModalisAblakon([](QWidget* w) {
        auto* ablak = qobject_cast<TSzabalyokAblak*>(w);
        ASSERT_NE(ablak, nullptr);
        EXPECT_EQ(ablak->windowTitle(), "Szabályok");
        // In the read-only view each control that holds a rule has to be disabled; Ment still
        // works and closes the dialog.
        for (QWidget* v : std::initializer_list<QWidget*>{
                 ablak->RovidJatek, ablak->KozepesJatek, ablak->HosszuJatek, ablak->SajatLap,
                 ablak->EllenfelLap, ablak->UtesPont, ablak->UtesPontKinek, ablak->PluszPont,
                 ablak->BuntetoPont, ablak->AdutRakniKotelezo}) {
            EXPECT_FALSE(v->isEnabled());
        }
        // The view shows the rules in jatek, the long game and 7 points, not the player's own
        // settings.
        EXPECT_TRUE(ablak->HosszuJatek->isChecked());
        EXPECT_EQ(ablak->UtesPont->text(), "7");
        JatekSzabalyok uj;
        uj.PluszPont = 9;
        // New rules may arrive while the dialog is open. A fresh JatekSzabalyok has the short
        // game, so the choice moves from HosszuJatek to RovidJatek.
        ablak->VezerloBetolt(uj);
        EXPECT_EQ(ablak->PluszPont->text(), "9");
        EXPECT_TRUE(ablak->RovidJatek->isChecked());
        ablak->Ment->click();
    });
    fo.SzabalyokBeall->trigger();
    // Ment in the read-only view stores nothing: the file stays absent or empty, and the player's
    // own UtesPont is still 2, not the 7 on show.
    EXPECT_FALSE(std::filesystem::exists(ut) && !teszt::FajlOlvas(ut).empty());
    EXPECT_EQ(beallitasok.UtesPont, 2);

    szerkesztheto = true;
    ModalisAblakon([](QWidget* w) {
        auto* ablak = qobject_cast<TSzabalyokAblak*>(w);
        ASSERT_NE(ablak, nullptr);
        EXPECT_TRUE(ablak->UtesPont->isEnabled());
        // The editable view starts from the player's own settings, hence the short game although
        // jatek still has the long one.
        EXPECT_TRUE(ablak->RovidJatek->isChecked());
        EXPECT_TRUE(ablak->EllenfelLap->isChecked());
        EXPECT_EQ(ablak->UtesPontKinek->currentText(), "csak a jól tippelőknek");
        EXPECT_TRUE(ablak->Ment->isDefault() && ablak->Ment->font().bold());
        ablak->KozepesJatek->setChecked(true);
        ablak->SajatLap->setChecked(true);
        ablak->UtesPontKinek->setCurrentIndex(1);
        ablak->AdutRakniKotelezo->setChecked(false);
        // A value the checks refuse, to make the message box appear.
        ablak->PluszPont->setText("11");
        // Queued before Ment is clicked, because the message box is modal too. The timer fires in
        // the box's own event loop, when the box is the topmost modal window.
        ModalisAblakon([ablak](QWidget* info) {
            EXPECT_EQ(info->windowTitle(), "Pontok");
            qobject_cast<TInfoAblak*>(info)->OKGomb->click();
            // Put off by one more turn of the event loop: the dialog gets its focus back only
            // after the box has closed. The second Ment then succeeds with 8.
            QTimer::singleShot(0, [ablak] {
                EXPECT_TRUE(ablak->isVisible());
                EXPECT_EQ(ablak->focusWidget(), ablak->PluszPont);
                ablak->PluszPont->setText("8");
                ablak->Ment->click();
            });
        });
        ablak->Ment->click();
    });
    fo.SzabalyokBeall->trigger();
    // Checked after trigger() has returned, so both the refused and the accepted attempt are over.
    // Only the corrected 8 may be stored, not 11.
    EXPECT_EQ(beallitasok.JatekHossz, 1);
    EXPECT_FALSE(beallitasok.NyiltLapok);
    EXPECT_TRUE(beallitasok.UtesPontMindenkinek);
    EXPECT_FALSE(beallitasok.AdutRakniKotelezo);
    EXPECT_EQ(beallitasok.PluszPont, 8);
    EXPECT_EQ(TIniFajl(ut).ReadInteger("Szabalyok", "PluszPont", 0), 8);
}

TEST_F(Ablakok, SugoTemakAMenubolEsF1ADialogusokbol) {
    TFoAblak fo(beallitasok, ini, jelszo, TIPPKARO_SUGO_MAPPA);
    fo.show();
    // Topics 1 to 8 map one to one to the pages tema1.html to tema8.html.
    for (int tema = 1; tema <= 8; ++tema) {
        fo.Sugo(tema);
        EXPECT_EQ(fo.SugoAblak()->aktualisOldal(), QStringLiteral("tema%1.html").arg(tema));
    }
    fo.Hasznalat->trigger();
    EXPECT_EQ(fo.SugoAblak()->aktualisOldal(), "tema8.html");
    fo.Szabalyok->trigger();
    EXPECT_EQ(fo.SugoAblak()->aktualisOldal(), "tema1.html");

    fo.BeallitasokAblak()->NevKerdesre();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fo.BeallitasokAblak()));
    // The key goes to the name field, not to the dialog. The field leaves F1 alone, so it travels
    // up to keyPressEvent, which asks for topic 2.
    QTest::keyClick(fo.BeallitasokAblak()->NevMezo, Qt::Key_F1);
    EXPECT_EQ(fo.SugoAblak()->aktualisOldal(), "tema2.html");
    // hide() does not pass through reject(), so no checks run and nothing is stored.
    fo.BeallitasokAblak()->hide();

    ModalisAblakon([&fo](QWidget* w) {
        auto* ablak = qobject_cast<TSzabalyokAblak*>(w);
        ASSERT_NE(ablak, nullptr);
        // Keys are sent only once the dialog is active. As above, F1 starts in a field and has to
        // reach the dialog.
        ASSERT_TRUE(QTest::qWaitForWindowActive(ablak));
        QTest::keyClick(ablak->UtesPont, Qt::Key_F1);
        EXPECT_EQ(fo.SugoAblak()->aktualisOldal(), "tema3.html");
        ablak->Ment->click();
    });
    fo.SzabalyokBeall->trigger();
}

TEST_F(Ablakok, HianyzoSugoUzenetetAd) {
    // The folder "nincs" is never created, so there are no help pages to open and a message box
    // has to appear instead.
    TFoAblak fo(beallitasok, ini, jelszo, QString::fromStdString((mappa / "nincs").string()));
    ModalisAblakon([](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), "Súgó");
        qobject_cast<TInfoAblak*>(w)->OKGomb->click();
    });
    fo.Hasznalat->trigger();
}

TEST_F(Ablakok, Nevjegy) {
    TFoAblak fo(beallitasok, ini, jelszo);
    ModalisAblakon([](QWidget* w) {
        auto* nevjegy = qobject_cast<TNevjegyAblak*>(w);
        ASSERT_NE(nevjegy, nullptr);
        EXPECT_EQ(nevjegy->windowTitle(), "Névjegy");
        EXPECT_EQ(nevjegy->palette().color(QPalette::Window), QColor(Qt::black));
        EXPECT_EQ(nevjegy->Nev->text(), "Tippkaro");
        EXPECT_TRUE(nevjegy->Nev->font().bold());
        EXPECT_EQ(nevjegy->Nev->palette().color(QPalette::WindowText), QColor(Qt::white));
        // A label without a loaded picture has a null pixmap, so this fails when the image is not
        // found.
        EXPECT_FALSE(nevjegy->Kep->pixmap().isNull());
        EXPECT_EQ(nevjegy->Verzio->text(), "Verzió: 0.97");
        // Ends the dialog's event loop, which lets the trigger() call below return.
        nevjegy->OKGomb->click();
    });
    fo.Nevjegy->trigger();
}

}  // namespace
}  // namespace tippkaro
