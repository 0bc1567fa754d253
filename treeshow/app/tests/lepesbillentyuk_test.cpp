/*
 * Sends key presses to the real main window and checks stepping through the history, the speed
 * setting and the enabled state of the actions. The fixture shows the window, waits until it is
 * active and loads three keys. Tests then press keys or trigger actions and read the outcome from
 * the controller and the widgets, so a key is checked along its whole way from shortcut to model.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QSlider>
#include <QTest>
#include <QToolBar>

#include "testsupport/felvevouzenetek.h"
#include "testsupport/ideiglenesmappa.h"
#include "treeshow/app/widgets/tkeppanel.h"
#include "treeshow/app/widgets/tlepesparancsok.h"
#include "treeshow/app/widgets/tpffaform.h"

namespace treeshow {
namespace {

// Both answers are empty, so a file command gets no path and no system dialog can block the test.
struct HamisFajlok final : FajlValaszto {
    std::optional<std::string> megnyitando(QWidget*) override { return std::nullopt; }
    std::optional<std::string> mentendo(QWidget*) override { return std::nullopt; }
};

class LepesBillentyuk : public testing::Test {
protected:
    void SetUp() override {
        ablak.show();
        ablak.activateWindow();
        // Qt matches window shortcuts only in the active window, so key presses sent earlier could
        // be lost.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&ablak));
        ablak.vezerlo().UjDokumentum({"10", "20", "30"});
        ablak.Kep->update();
    }
    void billentyu(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(&ablak, k, m); }
    std::size_t index() { return ablak.vezerlo().Tortenet().Index(); }

    ::teszt::FelvevoUzenetek uzenetek;
    // Declared after uzenetek, which its constructor receives: members are built in this order and
    // destroyed in reverse.
    TPFFaForm ablak{uzenetek, std::make_unique<HamisFajlok>(), TREESHOW_SUGO_MAPPA};
    // Bound to an object obtained from ablak, so it has to follow it.
    TLepesParancsok& l = ablak.lepesek();
};

TEST_F(LepesBillentyuk, SzokozVisszatorloEnterEsAParancsokEngedelyezese) {
    EXPECT_TRUE(l.EloreLepes->isEnabled());
    EXPECT_TRUE(l.MuveletVegeig->isEnabled());
    for (QAction* ki : {l.VisszaLepes, l.MuveletVissza, l.MuveletElore}) EXPECT_FALSE(ki->isEnabled());
    billentyu(Qt::Key_Space);
    billentyu(Qt::Key_Space);
    EXPECT_EQ(index(), 2u);
    EXPECT_TRUE(l.VisszaLepes->isEnabled());
    billentyu(Qt::Key_Backspace);
    EXPECT_EQ(index(), 1u);
    EXPECT_TRUE(l.MuveletElore->isEnabled());
    // Shift+Space steps back like Backspace, here from 1 to 0, where VisszaLepes goes off.
    billentyu(Qt::Key_Space, Qt::ShiftModifier);
    EXPECT_EQ(index(), 0u);
    EXPECT_FALSE(l.VisszaLepes->isEnabled());
    // Return finishes the whole current operation: 10 is in the tree while 20 and 30 still wait.
    billentyu(Qt::Key_Return);
    EXPECT_EQ(ablak.vezerlo().AdatLista(), std::vector<std::string>{"10"});
    EXPECT_EQ(ablak.vezerlo().BeszTorlLista(), (std::vector<std::string>{"20", "30"}));
    // Qt reports the keypad key as Key_Enter, distinct from Key_Return, so both need a check.
    billentyu(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(ablak.vezerlo().AdatLista(), (std::vector<std::string>{"10", "20"}));
    // Ctrl+Z goes back by an operation rather than a step, so the list returns from {10, 20} to
    // {10}.
    billentyu(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(ablak.vezerlo().AdatLista(), std::vector<std::string>{"10"});
    EXPECT_EQ(ablak.vezerlo().FoSor(), 0);
    billentyu(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(ablak.vezerlo().AdatLista(), (std::vector<std::string>{"10", "20"}));
    // At the end of the run nothing steps forward any more.
    ablak.GyorsRajz->trigger();
    EXPECT_FALSE(l.EloreLepes->isEnabled());
    EXPECT_FALSE(l.MuveletVegeig->isEnabled());
    EXPECT_TRUE(ablak.Beszuras->isEnabled());
    // One step back from the end reopens stepping and withdraws insertion, which is offered only
    // in the finished state.
    billentyu(Qt::Key_Backspace);
    EXPECT_TRUE(l.EloreLepes->isEnabled());
    EXPECT_TRUE(ablak.Leptetes->isEnabled());
    EXPECT_FALSE(ablak.Beszuras->isEnabled());
}

TEST_F(LepesBillentyuk, SzokozMegallitjaAFolyamatosKirajzolast) {
    ablak.Inditas->trigger();
    ASSERT_TRUE(ablak.vezerlo().FolyamatosFut());
    EXPECT_TRUE(l.EloreLepes->isEnabled());
    const std::size_t elotte = index();
    // A single Space does two things: it stops the run and advances the index by exactly one.
    billentyu(Qt::Key_Space);
    EXPECT_FALSE(ablak.vezerlo().FolyamatosFut());
    EXPECT_EQ(index(), elotte + 1);
    EXPECT_TRUE(ablak.Leptetes->isEnabled());
    EXPECT_FALSE(ablak.Leallitas->isEnabled());
}

TEST_F(LepesBillentyuk, PluszMinuszEsACsuszka) {
    // The slider runs against the delay: value 8 means (10 - 8) * 100 = 200 ms, value 0 means 1000
    // ms, and value 10 gives 1 ms instead of zero.
    EXPECT_EQ(l.SebessegErtek->text(), QStringLiteral("1 ms"));
    EXPECT_EQ(l.Sebesseg->value(), 10);
    EXPECT_FALSE(l.Gyorsabb->isEnabled());
    billentyu(Qt::Key_Minus);
    billentyu(Qt::Key_Minus);
    EXPECT_EQ(ablak.vezerlo().Idokoz(), 200);
    EXPECT_EQ(l.Sebesseg->value(), 8);
    EXPECT_EQ(l.SebessegErtek->text(), QStringLiteral("200 ms"));
    billentyu(Qt::Key_Plus);
    EXPECT_EQ(ablak.vezerlo().Idokoz(), 100);
    l.Sebesseg->setValue(0);
    EXPECT_EQ(ablak.vezerlo().Idokoz(), 1000);
    // CsuszkaPozicio counts the opposite way to the slider widget, so widget value 0 is position
    // 10.
    EXPECT_EQ(ablak.vezerlo().CsuszkaPozicio(), 10);
    EXPECT_FALSE(l.Lassabb->isEnabled());
    EXPECT_EQ(l.SebessegErtek->text(), QStringLiteral("1000 ms"));
}

// A text field of the window keeps the keys it types with.
TEST_F(LepesBillentyuk, SzovegmezoMegtartjaABillentyuket) {
    auto* mezo = new QLineEdit(ablak.centralWidget());
    mezo->show();
    mezo->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return mezo->hasFocus(); }, 2000));
    // The field receives "4 +2-", Backspace removes the minus and Return adds nothing. The
    // unchanged index and delay below show that no key also acted as a shortcut.
    for (Qt::Key k : {Qt::Key_4, Qt::Key_Space, Qt::Key_Plus, Qt::Key_2, Qt::Key_Minus, Qt::Key_Backspace,
                      Qt::Key_Return})
        QTest::keyClick(mezo, k);
    EXPECT_EQ(mezo->text(), QStringLiteral("4 +2"));
    EXPECT_EQ(index(), 0u);
    EXPECT_EQ(ablak.vezerlo().Idokoz(), 1);
    // Away from the field the keys step again.
    mezo->clearFocus();
    billentyu(Qt::Key_Space);
    EXPECT_EQ(index(), 1u);
}

TEST_F(LepesBillentyuk, LepesekMenuASugoElottEsAzEszkoztaronAGombok) {
    const QList<QAction*> menuk = ablak.menuBar()->actions();
    ASSERT_GE(menuk.size(), 2);
    EXPECT_EQ(menuk[menuk.size() - 2]->text(), QStringLiteral("&Lépések"));
    EXPECT_EQ(menuk.last()->text(), QStringLiteral("Sú&gó"));
    const QList<QAction*> gombok = ablak.findChild<QToolBar*>()->actions();
    // The toolbar must hold the very same action objects as the step commands, so their enabled
    // state is shared.
    for (QAction* a : {l.MuveletVissza, l.VisszaLepes, l.EloreLepes, l.MuveletElore}) {
        EXPECT_TRUE(gombok.contains(a)) << a->text().toStdString();
        EXPECT_FALSE(a->icon().isNull());
    }
}

}  // namespace
}  // namespace treeshow
