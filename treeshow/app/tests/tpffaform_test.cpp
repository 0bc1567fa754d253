/*
 * Drives the whole main window as a user would: through its actions, the key dialogs, F1, resizing
 * and closing. File dialogs are replaced by a fixed path and message boxes by a recorder with
 * prepared answers, so no test waits for a person. A key dialog holds up the action that opens it,
 * so its input is scheduled with a zero timer before the action is triggered. Results are read
 * from the status panels, the listing, the saved file and the tree itself.
 */
#include "treeshow/app/widgets/tpffaform.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "testsupport/felvevouzenetek.h"
#include "testsupport/ideiglenesmappa.h"
#include "treeshow/app/widgets/qtpanelek.h"
#include "treeshow/app/widgets/tbeallitasform.h"
#include "treeshow/app/widgets/tbeszurastorlesform.h"
#include "treeshow/app/widgets/tkeppanel.h"
#include "treeshow/app/widgets/tkulcslista.h"
#include "treeshow/app/widgets/tsugo.h"
#include "treeshow/app/widgets/tujpffaform.h"

namespace treeshow {
namespace {

// Opening and saving get the same path, so a test can save a document and open it again without
// choosing anything.
struct HamisFajlok final : FajlValaszto {
    explicit HamisFajlok(std::string ut) : utvonal(std::move(ut)) {}
    std::optional<std::string> megnyitando(QWidget*) override { return utvonal; }
    std::optional<std::string> mentendo(QWidget*) override { return utvonal; }
    std::string utvonal;
};

// In-order "key colour" list of the tree, e.g. "5R 10B 30B".
std::string bejaras(const TPFFa& fa, const TElem* n) {
    // Leaves point to the tree's shared NilT element, not to null. It must be stopped at as well,
    // or the walk would run on into the sentinel.
    if (n == nullptr || n == fa.NilT) return "";
    const std::string bal = bejaras(fa, n->Bal);
    const std::string jobb = bejaras(fa, n->Jobb);
    std::string sajat = std::to_string(n->Kulcs) + (n->Szin == Piros ? "R" : "B");
    // A space is added only beside a subtree that is not empty, so the text has none at its ends.
    return (bal.empty() ? "" : bal + " ") + sajat + (jobb.empty() ? "" : " " + jobb);
}

// Types the keys into a key dialog's edit, each followed by Enter, then clicks its Ok.
void beir(QLineEdit* bevitel, QPushButton* ok, const std::vector<QString>& kulcsok) {
    for (const QString& k : kulcsok) {
        QTest::keyClicks(bevitel, k);
        QTest::keyClick(bevitel, Qt::Key_Return);
    }
    QTest::mouseClick(ok, Qt::LeftButton);
}

// Step by step until the run ends; returns the number of steps.
int leptetVegig(TPFFaForm& ablak) {
    // The bound of 1000 ends the loop even if the step command never becomes disabled.
    int lepesek = 0;
    while (ablak.Leptetes->isEnabled() && lepesek < 1000) {
        ablak.Leptetes->trigger();
        ++lepesek;
    }
    return lepesek;
}

// The recorder belongs to the fixture and each window is local to its test, so the recorder
// outlives the window that uses it.
class TPFFaFormTeszt : public testing::Test {
protected:
    std::string ut(const std::string& nev) const { return (mappa_ / nev).string(); }

    ::teszt::IdeiglenesMappa ideiglenes_;
    std::filesystem::path mappa_ = ideiglenes_.ut();
    ::teszt::FelvevoUzenetek uzenetek;
};

// Without a document there is nothing to step, run or edit; only commands that create, open, save,
// configure or inform are available.
TEST_F(TPFFaFormTeszt, IndulaskorCsakAHasznosParancsokEnabled) {
    TPFFaForm ablak(uzenetek, std::make_unique<HamisFajlok>(ut("fa.sav")), TREESHOW_SUGO_MAPPA);
    EXPECT_TRUE(uzenetek.uzenetek.empty());
    EXPECT_EQ(ablak.windowTitle(), QStringLiteral("Piros-fekete fákat bemutató program - [Névtelen]"));
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(ablak.panelSzoveg(i).isEmpty()) << i;
    for (QAction* be : {ablak.Uj, ablak.Megnyitas, ablak.Mentes, ablak.MentesMaskent, ablak.Beallitasok,
                        ablak.mnuFeketemagassag, ablak.Tartalom, ablak.Nevjegy}) {
        EXPECT_TRUE(be->isEnabled()) << be->text().toStdString();
    }
    for (QAction* ki :
         {ablak.Leptetes, ablak.Inditas, ablak.GyorsRajz, ablak.Leallitas, ablak.Ujra, ablak.Beszuras,
          ablak.Torles, ablak.Modositas, ablak.Beszuras1, ablak.Torles1, ablak.Modositas1}) {
        EXPECT_FALSE(ki->isEnabled()) << ki->text().toStdString();
    }
    // The first trigger sets the check mark and the second takes it away.
    ablak.mnuFeketemagassag->trigger();
    EXPECT_TRUE(ablak.mnuFeketemagassag->isChecked());
    ablak.mnuFeketemagassag->trigger();
    EXPECT_FALSE(ablak.mnuFeketemagassag->isChecked());
    // The headings are ordinary cells in row 0, so the watched values start at row 1.
    EXPECT_EQ(ablak.WatchAblak->item(0, 0)->text(), QStringLiteral("Változó"));
    EXPECT_EQ(ablak.WatchAblak->item(0, 1)->text(), QStringLiteral("Érték (Kulcs,Szín,Szülő,Bal,Jobb)"));
}

TEST_F(TPFFaFormTeszt, HianyzoSugoUzenetEsASugoNemNyilikMeg) {
    TPFFaForm ablak(uzenetek, std::make_unique<HamisFajlok>(ut("fa.sav")),
                    QString::fromStdString(ut("nincs")));
    // The whole list is compared: the window reports the missing help exactly once while it is
    // being built.
    EXPECT_EQ(uzenetek.szovegek(), (std::vector<std::string>{"Nincs meg a súgó fájl (Help.hlp)!"}));
    ablak.Tartalom->trigger();
    ablak.sugo().tema(11);
    EXPECT_FALSE(ablak.sugo().ablak()->isVisible());
}

// Each window or dialog part leads to a context number, and F1 opens the page named after it: 11
// gives tema11.html, 31 gives tema31.html.
TEST_F(TPFFaFormTeszt, SugoKornyezetekAFokuszaltAblakSzerint) {
    TPFFaForm ablak(uzenetek, std::make_unique<HamisFajlok>(ut("fa.sav")), TREESHOW_SUGO_MAPPA);
    EXPECT_EQ(TSugo::kornyezetKeres(&ablak), 31);
    EXPECT_EQ(TSugo::kornyezetKeres(ablak.UjPFFaForm->Bevitel), 11);
    EXPECT_EQ(TSugo::kornyezetKeres(ablak.BeallitasForm->ElSzin), 24);
    // The dialog serves both insertion and deletion, so its mode is set before its number is asked
    // for.
    ablak.BeszurasTorlesForm->beallit(KulcsListaLogika::Mod::Torles, {"1"}, {});
    EXPECT_EQ(TSugo::kornyezetKeres(ablak.BeszurasTorlesForm->Lista), 22);
    QTest::keyClick(ablak.UjPFFaForm->Bevitel, Qt::Key_F1);
    EXPECT_EQ(ablak.sugo().ablak()->aktualisOldal(), QStringLiteral("tema11.html"));
    QTest::keyClick(&ablak, Qt::Key_F1);
    EXPECT_EQ(ablak.sugo().ablak()->aktualisOldal(), QStringLiteral("tema31.html"));
    ablak.Tartalom->trigger();
    EXPECT_EQ(ablak.sugo().ablak()->aktualisOldal(), QStringLiteral("index.html"));
    ablak.sugo().ablak()->close();
}

// Maximized, the frame fits the screen's available area with the status bar in sight; on lower
// windows the panels end where the client area ends.
TEST_F(TPFFaFormTeszt, FoablakKepernyonBelulAllapotsorral) {
    TPFFaForm ablak(uzenetek, std::make_unique<HamisFajlok>(ut("fa.sav")), TREESHOW_SUGO_MAPPA);
    ablak.showMaximized();
    // The frame's geometry is reliable only after the window has appeared on the screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ablak));
    EXPECT_TRUE(ablak.screen()->availableGeometry().contains(ablak.frameGeometry()));

    for (const QSize meret : {QSize(800, 600), QSize(1024, 600), QSize(1366, 700), QSize(1920, 1040)}) {
        SCOPED_TRACE(meret.width());
        ablak.showNormal();
        ablak.resize(meret);
        // The window system may apply a resize later, so the comparison is repeated until it holds
        // or times out.
        QTRY_COMPARE(ablak.size(), meret);
        // The status bar's corner is mapped into the window's coordinates, as its own rectangle
        // always starts at (0, 0).
        const QRect allapotsor(ablak.statusBar()->mapTo(&ablak, QPoint(0, 0)), ablak.statusBar()->size());
        EXPECT_TRUE(ablak.statusBar()->isVisible());
        EXPECT_TRUE(ablak.rect().contains(allapotsor));
        const QWidget* kozep = ablak.centralWidget();
        for (const QWidget* panel : std::initializer_list<const QWidget*>{
                 ablak.Kep, ablak.PszeudoKod->parentWidget(), ablak.WatchAblak->parentWidget()}) {
            EXPECT_LE(panel->geometry().bottom(), kozep->rect().bottom());
        }
    }
}

// The window is as large as the screen: restored from maximized it keeps that size, with the
// status bar in sight and the same commands enabled.
TEST_F(TPFFaFormTeszt, VisszaallitvaIsKepernyonyi) {
    TPFFaForm ablak(uzenetek, std::make_unique<HamisFajlok>(ut("fa.sav")), TREESHOW_SUGO_MAPPA);
    ablak.vezerlo().UjDokumentum({"10", "20", "30"});
    // Lists the texts of the enabled actions; those without a text could not be told apart and are
    // left out.
    const auto engedelyezett = [&] {
        QStringList nevek;
        for (const QAction* a : ablak.findChildren<QAction*>()) {
            if (a->isEnabled() && !a->text().isEmpty()) nevek << a->text();
        }
        return nevek;
    };
    const QStringList kezdetben = engedelyezett();
    const QRect munkaterulet = ablak.screen()->availableGeometry();
    // Both changes are made twice, since a size remembered wrongly may show only the second time.
    for (const bool maximalizalt : {true, false, true, false}) {
        SCOPED_TRACE(maximalizalt);
        if (maximalizalt) {
            ablak.showMaximized();
            ASSERT_TRUE(QTest::qWaitFor([&] { return ablak.isMaximized(); }, 2000));
        } else {
            ablak.showNormal();
        }
        // The same frame is expected in both states: restoring must not shrink the window.
        QTRY_COMPARE(ablak.frameGeometry(), munkaterulet);
        EXPECT_TRUE(ablak.rect().contains(QRect(ablak.statusBar()->mapTo(&ablak, QPoint()), ablak.statusBar()->size())));
        EXPECT_EQ(engedelyezett(), kezdetben);
    }
}

// Every row of every listing fits its column at the grid's type; a long listing keeps its heading
// in sight down to its last row; emptying the grid leaves no highlight.
TEST_F(TPFFaFormTeszt, KodsorokKifernekAFejlecLathatoMarad) {
    TPFFaForm ablak(uzenetek, std::make_unique<HamisFajlok>(ut("fa.sav")), TREESHOW_SUGO_MAPPA);
    ablak.resize(1366, 700);
    ablak.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ablak));
    QTableWidget& racs = *ablak.PszeudoKod;
    const QFontMetrics betu(racs.font());
    // Qt's item views leave the focus frame margin plus one pixel at each side of a text, hence
    // the 2 * margo in the comparison below.
    const int margo = racs.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &racs) + 1;
    EXPECT_LE(racs.columnWidth(0), racs.viewport()->width());

    // A view of its own on the window's grid shows any listing without a run that would lead to
    // it.
    QtKodNezet nezet(racs);
    for (Listazas lista :
         {Listazas(PFFabaBeszurKod), Listazas(PFFabaBeszurJavitKod), Listazas(PFFabolTorolKod),
          Listazas(PFFabolTorolJavitKod), Listazas(BalraForgatKod), Listazas(JobbraForgatKod)}) {
        nezet.listaMutat(lista);
        for (int sor = 0; sor < racs.rowCount(); ++sor) {
            const QString szoveg = racs.item(sor, 0)->text();
            EXPECT_LE(betu.horizontalAdvance(szoveg) + 2 * margo, racs.columnWidth(0))
                << szoveg.toStdString();
        }
    }

    nezet.listaMutat(PFFabolTorolJavitKod);
    const QRect lathato = racs.viewport()->rect();
    // Goes from near the end back to the top, so that the grid has to scroll in both directions.
    for (int utolso : {static_cast<int>(PFFabolTorolJavitKod.size()) - 2, 20, 1}) {
        SCOPED_TRACE(utolso);
        nezet.sorKijelol(utolso);
        // Row 0 is the heading and must stay in view together with the selected row.
        EXPECT_TRUE(lathato.contains(racs.visualItemRect(racs.item(0, 0))));
        EXPECT_TRUE(lathato.contains(racs.visualItemRect(racs.item(utolso, 0))));
        // Exactly one item may be selected: the highlight of the previous round has to be gone.
        EXPECT_EQ(racs.selectedItems(), QList<QTableWidgetItem*>{racs.item(utolso, 0)});
    }
    nezet.urit();
    EXPECT_TRUE(racs.selectedItems().isEmpty());
}

// After a replay, "Új" or "Megnyitás" the emptied listing shows no highlighted row.
TEST_F(TPFFaFormTeszt, UresListazasonNincsKiemeltSor) {
    TPFFaForm ablak(uzenetek, std::make_unique<HamisFajlok>(ut("fa.sav")), TREESHOW_SUGO_MAPPA);
    std::ofstream(ut("fa.sav"), std::ios::binary) << "10\r\n20\r\n30\r\n";
    ablak.show();
    for (QAction* parancs : {ablak.Ujra, ablak.Megnyitas}) {
        // Each round starts from a freshly opened file, so the second does not depend on what the
        // first command left.
        ablak.Megnyitas->trigger();
        for (int i = 0; i < 12; ++i) ablak.Leptetes->trigger();
        // Without a highlight at this point, the empty selection checked afterwards would prove
        // nothing.
        ASSERT_FALSE(ablak.PszeudoKod->selectedItems().isEmpty());
        parancs->trigger();
        EXPECT_TRUE(ablak.PszeudoKod->selectedItems().isEmpty()) << parancs->text().toStdString();
        EXPECT_EQ(ablak.PszeudoKod->rowCount(), 2);
    }
}

// New tree from a typed list, built at once; two keys inserted step by step, one deleted, saved,
// reopened and replayed: the same keys, the same status bar.
TEST_F(TPFFaFormTeszt, EpitesBeszurasTorlesMentesVisszatoltes) {
    TPFFaForm ablak(uzenetek, std::make_unique<HamisFajlok>(ut("fa.sav")), TREESHOW_SUGO_MAPPA);

    // The timer fires inside the dialog's own event loop. It has to be set first, because
    // trigger() returns only when the dialog is closed.
    QTimer::singleShot(0, &ablak, [&] {
        beir(ablak.UjPFFaForm->Bevitel, ablak.UjPFFaForm->Ok, {"10", "20", "30"});
    });
    ablak.Uj->trigger();
    ASSERT_EQ(ablak.vezerlo().BeszTorlLista(), (std::vector<std::string>{"10", "20", "30"}));
    // The keys are waiting to be built in: stepping is possible and the list can still be changed,
    // but inserting needs a finished tree.
    EXPECT_TRUE(ablak.Leptetes->isEnabled());
    EXPECT_TRUE(ablak.Modositas->isEnabled());
    EXPECT_FALSE(ablak.Beszuras->isEnabled());

    ablak.GyorsRajz->trigger();
    EXPECT_FALSE(ablak.Leptetes->isEnabled());
    EXPECT_TRUE(ablak.Beszuras->isEnabled());
    EXPECT_EQ(ablak.panelSzoveg(0), QStringLiteral("Csomópontok száma: 3"));

    QTimer::singleShot(0, &ablak, [&] {
        beir(ablak.BeszurasTorlesForm->Bevitel, ablak.BeszurasTorlesForm->Ok, {"5", "25"});
    });
    ablak.Beszuras->trigger();
    EXPECT_EQ(ablak.panelSzoveg(4), QStringLiteral("Módosult"));
    // Mid-insertion: the insertion listing with the line to execute next highlighted.
    for (int i = 0; i < 3; ++i) ablak.Leptetes->trigger();
    EXPECT_EQ(ablak.PszeudoKod->item(0, 0)->text(), QStringLiteral("PF-FÁBA-BESZÚR(T,z)"));
    ASSERT_EQ(ablak.PszeudoKod->selectedItems().size(), 1);
    EXPECT_EQ(ablak.PszeudoKod->selectedItems()[0]->row(), 3);
    EXPECT_EQ(ablak.WatchAblak->item(1, 0)->text(), QStringLiteral("Gyökér"));
    // The building of 10, 20, 30 has rotated 20 to the top, black, with 10 and 30 as its children;
    // the root's parent is shown as nil[T].
    EXPECT_EQ(ablak.WatchAblak->item(1, 1)->text(), QStringLiteral("(20, Fekete, nil[T], 10, 30)"));
    // In the middle of a run the tree is not in a final state, so editing and the black height are
    // locked.
    EXPECT_FALSE(ablak.Beszuras->isEnabled());
    EXPECT_FALSE(ablak.mnuFeketemagassag->isEnabled());
    // Shows that the run really went step by step and was not finished at once.
    EXPECT_GT(leptetVegig(ablak), 10);
    EXPECT_EQ(ablak.panelSzoveg(0), QStringLiteral("Csomópontok száma: 5"));

    QTimer::singleShot(0, &ablak, [&] {
        TBeszurasTorlesForm& d = *ablak.BeszurasTorlesForm;
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Elemek törlése"));
        // The list keeps the order of insertion, 10, 20, 30, 5, 25, so index 1 is 20; in sorted
        // order it would be 10.
        d.Lista->item(1)->setSelected(true);
        QTest::mouseClick(d.Balra, Qt::LeftButton);
        ASSERT_EQ(d.ToroltAdat->count(), 1);
        EXPECT_EQ(d.ToroltAdat->item(0)->text(), QStringLiteral("20"));
        QTest::mouseClick(d.Ok, Qt::LeftButton);
    });
    ablak.Torles->trigger();
    leptetVegig(ablak);
    const std::string vegsoFa = bejaras(*ablak.vezerlo().FaMutato(), ablak.vezerlo().FaMutato()->Gyoker);
    // Before the deletion 20 is the black root over black 10 and 30, with red 5 and 25 below them.
    // 25, the next larger key, takes the place of 20 and its colour; as the node removed was red,
    // no repair is needed.
    EXPECT_EQ(vegsoFa, "5R 10B 25B 30B");
    // Panel 4 is left out, since it shows the modified mark and changes with the save.
    std::vector<QString> panelek;
    for (int i = 0; i < 4; ++i) panelek.push_back(ablak.panelSzoveg(i));
    EXPECT_EQ(panelek[0], QStringLiteral("Csomópontok száma: 4"));

    ablak.MentesGomb->trigger();
    EXPECT_TRUE(uzenetek.uzenetek.empty());
    std::ifstream be(ut("fa.sav"), std::ios::binary);
    std::stringstream tartalom;
    tartalom << be.rdbuf();
    // Deleting removes 20 from the list of keys, and the others keep their order of insertion.
    EXPECT_EQ(tartalom.str(), "10\r\n30\r\n5\r\n25\r\n");
    EXPECT_EQ(ablak.windowTitle(), QStringLiteral("Piros-fekete fákat bemutató program - [%1]")
                                       .arg(QString::fromStdString(ut("fa.sav"))));
    EXPECT_TRUE(ablak.panelSzoveg(4).isEmpty());

    ablak.Megnyitas->trigger();
    EXPECT_TRUE(uzenetek.kerdesek.empty()) << "a saved document is dropped without a question";
    // Opening only loads the list of keys; the count appears when the tree is built.
    EXPECT_TRUE(ablak.panelSzoveg(0).isEmpty());
    EXPECT_TRUE(ablak.Leptetes->isEnabled());
    ablak.GyorsRajz->trigger();
    // Building 10, 30, 5, 25 anew makes 10 the root with 5 and 30 red below it; adding 25 under 30
    // turns both black and leaves 25 red.
    const std::string ujraFa = bejaras(*ablak.vezerlo().FaMutato(), ablak.vezerlo().FaMutato()->Gyoker);
    // The file keeps only the insertion order: same keys, possibly another shape.
    EXPECT_EQ(ujraFa, "5B 10B 25R 30B");
    for (int i = 0; i < 4; ++i) EXPECT_EQ(ablak.panelSzoveg(i), panelek[static_cast<std::size_t>(i)]) << i;
    EXPECT_TRUE(ablak.panelSzoveg(4).isEmpty());
}

// The document is built first and then given an insertion, so that closing has unsaved changes to
// ask about.
TEST_F(TPFFaFormTeszt, BezarasMegseNyitvaTartja) {
    TPFFaForm ablak(uzenetek, std::make_unique<HamisFajlok>(ut("fa.sav")), TREESHOW_SUGO_MAPPA);
    ablak.show();
    ablak.vezerlo().UjDokumentum({"1"});
    ablak.vezerlo().GyorsRajzClick();
    ablak.vezerlo().Beszuras({"2"});
    // One answer for each attempt to close: the first is cancelled, the second goes on without
    // saving.
    uzenetek.valaszok = {platform::Valasz::Megse, platform::Valasz::Nem};
    EXPECT_FALSE(ablak.close());
    EXPECT_TRUE(ablak.isVisible());
    EXPECT_TRUE(ablak.close());
    EXPECT_EQ(uzenetek.kerdesek.size(), 2u);
    // Answering Nem must drop the changes: no file may appear at the path the chooser would give.
    EXPECT_FALSE(std::filesystem::exists(ut("fa.sav")));
}

}  // namespace
}  // namespace treeshow
