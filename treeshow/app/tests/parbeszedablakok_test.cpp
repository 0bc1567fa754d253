/*
 * Operates the settings, new tree and insert/delete dialogs through their widgets and checks
 * results, messages and restored values. Because kerdez blocks until the dialog closes, the user's
 * actions are queued beforehand with a zero-delay timer and run inside the dialog's event loop.
 * Each such script must therefore end by closing the dialog. Tests that need no modal run call the
 * widgets and the logic directly.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include "testsupport/felvevouzenetek.h"
#include "treeshow/app/kulcsszoveg.h"
#include "treeshow/app/widgets/tbeallitasform.h"
#include "treeshow/app/widgets/tbeszurastorlesform.h"
#include "treeshow/app/widgets/tkulcslista.h"
#include "treeshow/app/widgets/tujpffaform.h"

namespace treeshow {
namespace {

// Gives -1 when the box does not offer the name, which the tests use to prove that a colour was
// removed.
int sorSzoveg(const QComboBox& doboz, const char* nev) {
    return doboz.findText(QString::fromUtf8(nev));
}

// setCurrentIndex does not emit activated, which Qt reserves for a user's choice, so the signal is
// sent by hand. A failed ASSERT leaves only this helper, not the calling test.
void valaszt(QComboBox* doboz, const char* nev) {
    const int index = sorSzoveg(*doboz, nev);
    ASSERT_GE(index, 0) << nev;
    doboz->setCurrentIndex(index);
    emit doboz->activated(index);
}

TEST(TBeallitasForm, HatterValasztasUtanHianyzoElSzinreFigyelmeztet) {
    ::teszt::FelvevoUzenetek uzenetek;
    TBeallitasForm ablak(uzenetek, nullptr);
    EXPECT_EQ(ablak.HatterSzin->count(), 13);
    EXPECT_EQ(ablak.HatterSzin->currentText(), QStringLiteral("Szürke"));
    EXPECT_FALSE(ablak.HatterSzin->itemIcon(0).isNull()) << "each entry shows a swatch";
    QTimer::singleShot(0, &ablak, [&] {
        // White must come first: while the background is grey, grey is not offered as an edge
        // colour. Returning to grey then takes away the edge colour just chosen.
        valaszt(ablak.HatterSzin, "Fehér");
        valaszt(ablak.ElSzin, "Szürke");
        valaszt(ablak.HatterSzin, "Szürke");
        EXPECT_EQ(ablak.ElSzin->currentIndex(), -1);
        EXPECT_EQ(sorSzoveg(*ablak.ElSzin, "Szürke"), -1);
        // With no edge colour selected, OK warns and keeps the dialog open, so the script can
        // correct the choice and accept again.
        ablak.OkClick();
        EXPECT_TRUE(ablak.isVisible());
        valaszt(ablak.ElSzin, "Kék");
        ablak.IdoBeallit->setValue(4);
        ablak.OkClick();
    });
    ASSERT_TRUE(ablak.kerdez());
    // A single message shows that the second OkClick passed without a warning.
    EXPECT_EQ(uzenetek.szovegek(), (std::vector<std::string>{"Nem választott színt!"}));
    EXPECT_EQ(ablak.logika().szinek().ElSzin, (TSzin{0, 0, 255}));
    EXPECT_EQ(ablak.logika().pozicio(), 4);
}

TEST(TBeallitasForm, MegseVisszaallitja) {
    ::teszt::FelvevoUzenetek uzenetek;
    TBeallitasForm ablak(uzenetek, nullptr);
    QTimer::singleShot(0, &ablak, [&] {
        valaszt(ablak.HatterSzin, "Sárga");
        ablak.IdoBeallit->setValue(9);
        ablak.MegseClick();
    });
    EXPECT_FALSE(ablak.kerdez());
    // Cancelling resets the widgets as well as the logic: the slider moved to 9 is back at 1.
    EXPECT_EQ(ablak.HatterSzin->currentText(), QStringLiteral("Szürke"));
    EXPECT_EQ(ablak.IdoBeallit->value(), 1);
    EXPECT_EQ(ablak.logika().szinek(), TSzinek{});
}

TEST(TUjPFFaForm, EnterHozzaadHarmadikKaraktertNemFogadRosszatElutasit) {
    ::teszt::FelvevoUzenetek uzenetek;
    TUjPFFaForm ablak(uzenetek, nullptr);
    QTimer::singleShot(0, &ablak, [&] {
        QTest::keyClicks(ablak.Bevitel, "3");
        QTest::keyClick(ablak.Bevitel, Qt::Key_Return);
        // The edit was emptied when "3" was accepted, and it holds two characters, so the 7 is
        // dropped and "3a" remains.
        QTest::keyClicks(ablak.Bevitel, "3a7");
        EXPECT_EQ(ablak.Bevitel->text(), QStringLiteral("3a"));
        QTest::keyClick(ablak.Bevitel, Qt::Key_Return);
        EXPECT_TRUE(ablak.isVisible()) << "Enter never closes the dialog";
        ablak.Bevitel->clear();
        QTest::mouseClick(ablak.Ok, Qt::LeftButton);
    });
    const auto eredmeny = ablak.kerdez();
    ASSERT_TRUE(eredmeny.has_value());
    EXPECT_EQ(*eredmeny, (std::vector<std::string>{"3"}));
    // The 1 is the number of keys already accepted when "3a" was refused.
    EXPECT_EQ(uzenetek.szovegek(), (std::vector<std::string>{limitUzenet(1)}));
}

TEST(TUjPFFaForm, UresListanalOkNemZarBe) {
    ::teszt::FelvevoUzenetek uzenetek;
    TUjPFFaForm ablak(uzenetek, nullptr);
    QTimer::singleShot(0, &ablak, [&] {
        // OK on an empty list only reports the message; the dialog stays open for the following
        // clicks.
        QTest::mouseClick(ablak.Ok, Qt::LeftButton);
        EXPECT_TRUE(ablak.isVisible());
        QTest::mouseClick(ablak.General, Qt::LeftButton);
        EXPECT_GE(ablak.AdatLista->count(), 10);
        EXPECT_LE(ablak.AdatLista->count(), 29);
        QTest::mouseClick(ablak.Megse, Qt::LeftButton);
    });
    // Cancelling discards the generated keys too, so the result is empty although the list was
    // filled.
    EXPECT_FALSE(ablak.kerdez().has_value());
    EXPECT_EQ(uzenetek.szovegek(), (std::vector<std::string>{"Nem adott meg adatot!"}));
}

TEST(TBeszurasTorlesForm, EjtesAMasikListaraMozgat) {
    ::teszt::FelvevoUzenetek uzenetek;
    TBeszurasTorlesForm ablak(uzenetek, nullptr);
    ablak.beallit(KulcsListaLogika::Mod::Torles, {"10", "20", "30"}, {});
    // isVisibleTo tells whether the widget would show if the dialog did, so the dialog need not be
    // opened.
    EXPECT_TRUE(ablak.ToroltAdat->isVisibleTo(&ablak));
    EXPECT_FALSE(ablak.Bevitel->isVisibleTo(&ablak));
    ablak.Lista->item(0)->setSelected(true);
    ablak.Lista->item(2)->setSelected(true);
    // Stands for a drop, with the source list as its argument: rows 0 and 2 move 10 and 30 over
    // and leave 20.
    emit ablak.ToroltAdat->ejtve(ablak.Lista);
    EXPECT_EQ(ablak.Lista->count(), 1);
    ASSERT_EQ(ablak.ToroltAdat->count(), 2);
    EXPECT_EQ(ablak.ToroltAdat->item(1)->text(), QStringLiteral("30"));
    ablak.ToroltAdat->item(0)->setSelected(true);
    emit ablak.Lista->ejtve(ablak.ToroltAdat);
    // The returned 10 is appended behind 20 instead of regaining its old place; 30 alone remains
    // to be deleted.
    EXPECT_EQ(ablak.logika().lista(), (std::vector<std::string>{"20", "10"}));
    EXPECT_EQ(ablak.logika().eredmeny(), (std::vector<std::string>{"30"}));

    // Reusing the same dialog in another mode must swap the visible widgets and clear the rows
    // left by the deletion.
    ablak.beallit(KulcsListaLogika::Mod::Beszuras, {"10"}, {});
    EXPECT_EQ(ablak.windowTitle(), QStringLiteral("Új elem beszúrása"));
    EXPECT_TRUE(ablak.Bevitel->isVisibleTo(&ablak));
    EXPECT_FALSE(ablak.ToroltAdat->isVisibleTo(&ablak));
    EXPECT_EQ(ablak.Lista->count(), 0);
}

// Typed keys and Enter reach the edit without a click first.
TEST(TBeszurasTorlesForm, BeszurasEsModositasAzEditbeFokuszal) {
    for (auto mod : {KulcsListaLogika::Mod::Beszuras, KulcsListaLogika::Mod::Modositas}) {
        ::teszt::FelvevoUzenetek uzenetek;
        TBeszurasTorlesForm ablak(uzenetek, nullptr);
        // Deletion mode hides the edit first, so kerdez has to show it again and give it the
        // focus.
        ablak.beallit(KulcsListaLogika::Mod::Torles, {"10"}, {});
        QTimer::singleShot(0, &ablak, [&] {
            EXPECT_TRUE(QTest::qWaitForWindowActive(&ablak));
            EXPECT_EQ(QApplication::focusWidget(), ablak.Bevitel);
            // Keys go to whichever widget has the focus, so they would miss the edit if the focus
            // were elsewhere.
            QTest::keyClicks(QApplication::focusWidget(), "42");
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QTest::mouseClick(ablak.Ok, Qt::LeftButton);
        });
        const auto eredmeny = ablak.kerdez(mod, {}, {"7"});
        ASSERT_TRUE(eredmeny.has_value());
        // Modification starts from the passed {"7"} and insertion from an empty list, so only the
        // last key is common to both.
        EXPECT_EQ(eredmeny->back(), "42");
    }
}

TEST(TBeallitasForm, IdozitoErtekeACsuszkaMellett) {
    ::teszt::FelvevoUzenetek uzenetek;
    TBeallitasForm ablak(uzenetek, nullptr);
    EXPECT_EQ(ablak.IdoErtek->text(), QStringLiteral("100 msec"));
    // The label shows position times 100, except that position 0 reads 1 msec and not 0.
    for (const auto& [pozicio, vart] : {std::pair{0, "1 msec"}, {7, "700 msec"}, {10, "1000 msec"}}) {
        ablak.IdoBeallit->setValue(pozicio);
        EXPECT_EQ(ablak.IdoErtek->text(), QString::fromUtf8(vart));
    }
    // Setting the position from the program must refresh the label just as moving the slider does.
    ablak.beallit(TSzinek{}, 3);
    EXPECT_EQ(ablak.IdoErtek->text(), QStringLiteral("300 msec"));
}

TEST(TBeallitasForm, ElrendezesValasztasaEsMegse) {
    ::teszt::FelvevoUzenetek uzenetek;
    TBeallitasForm ablak(uzenetek, nullptr);
    EXPECT_EQ(ablak.Elrendezes->currentText(), QStringLiteral("Felező"));
    // The dialog is not run through kerdez here, so the opening call of the logic is made by hand
    // before the choice that will be cancelled.
    ablak.logika().megjelenik();
    ablak.Elrendezes->setCurrentIndex(1);
    emit ablak.Elrendezes->activated(1);
    EXPECT_EQ(ablak.logika().elrendezes(), TElrendezes::Sorrend);
    ablak.MegseClick();
    EXPECT_EQ(ablak.logika().elrendezes(), TElrendezes::Felezo);
    // The box has to follow the logic back to its first entry, or it would show a layout that is
    // not in effect.
    EXPECT_EQ(ablak.Elrendezes->currentIndex(), 0);
}

}  // namespace
}  // namespace treeshow
