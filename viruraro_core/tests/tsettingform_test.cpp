#include "viruraro_core/qt/tsettingform.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <functional>

#include "testsupport/felvevouzenetek.h"
#include "testsupport/ideiglenesmappa.h"
#include "viruraro_core/qt/tbetudialogus.h"
#include "viruraro_core/qt/tbetupanel.h"
#include "viruraro_core/qt/tmintakep.h"
#include "viruraro_core/qt/tsetkepform.h"
#include "viruraro_core/qt/tszindialogus.h"
#include "viruraro_core/tests/felvevofelulet.h"

using namespace viruraro;

namespace {

const QColor Feher(Qt::white), Szurke(128, 128, 128), Piros(255, 0, 0), Zold(0, 255, 0), Kek(0, 0, 255);

// The "Kiemelés" dialog answered by the test; the file and font dialogs are never reached here.
class KiemelesValasz final : public TSettingDialogusok {
public:
    // Starts empty, and calling an empty std::function throws std::bad_function_call, so a test
    // must set it before it clicks a sample image.
    std::function<bool(TSetKepLogika&)> kiemeles;
    std::optional<std::string> Megnyitando(const std::string&, const std::filesystem::path&) override {
        return {};
    }
    std::optional<std::string> Mentendo(const std::string&, const std::filesystem::path&) override {
        return {};
    }
    std::optional<TBetu> Betu(const TBetu&) override { return {}; }
    bool Kiemeles(TSetKepLogika& k) override { return kiemeles(k); }
};

class SettingFormTeszt : public testing::Test {
protected:
    teszt::IdeiglenesMappa ideiglenes;
    TProgramKonfig konfig{12, "CfgDefault", "cfg", {}, {}, true, false, {}};
    FelvevoFelulet felulet;
    FelvevoAllapotSor allapot;
    teszt::FelvevoUzenetek uzenetek;
    // Constructed from the four members above it; members are initialized in declaration order, so
    // it has to stay below them.
    TRajzLogika rajz{konfig, felulet, allapot, uzenetek};
    KiemelesValasz dialogusok;

    void SetUp() override {
        rajz.Inditas(100, 100, ideiglenes.ut());
        // Messages from the start in an empty folder are dropped, so a test sees just those it
        // causes itself.
        uzenetek.uzenetek.clear();
    }
    // The search goes by widget type as well as object name, so a control that changes its class
    // is no longer found.
    template <class T>
    static T* Vezerlo(QWidget& szulo, const char* nev) {
        auto* w = szulo.findChild<T*>(nev);
        EXPECT_TRUE(w) << nev;
        return w;
    }
};

TEST_F(SettingFormTeszt, ControlsShowTheTableAndForwardTheirEvents) {
    TSettingForm form(rajz, uzenetek, nullptr, &dialogusok);
    form.show();
    EXPECT_EQ(form.windowTitle(), "CfgDefault");
    // Held by reference on purpose: the check after the click further down reads the redrawn image
    // through the same variable.
    const QImage& aktualis = Vezerlo<TMintaKep>(form, "Image1_1")->Kep();
    EXPECT_EQ(aktualis.size(), QSize(20, 20));
    EXPECT_EQ(aktualis.pixelColor(10, 10), Piros);
    EXPECT_EQ(aktualis.pixelColor(0, 0), Szurke);
    EXPECT_EQ(aktualis.pixelColor(2, 2), Feher);
    EXPECT_EQ(Vezerlo<TMintaKep>(form, "Image2_1")->Kep().pixelColor(10, 10), Kek);
    auto* helyzet = Vezerlo<QComboBox>(form, "ComboBox1_1");
    auto* tavolsag = Vezerlo<QComboBox>(form, "ComboBox1_2");
    auto* panel = Vezerlo<TBetuPanel>(form, "Panel1");
    EXPECT_EQ(helyzet->count(), 5);
    EXPECT_EQ(helyzet->currentText(), "Középre");
    // Distances 0 to 40, hence 41 items.
    EXPECT_EQ(tavolsag->count(), 41);
    EXPECT_FALSE(helyzet->isEnabled());
    EXPECT_FALSE(panel->isEnabled());

    QTest::mouseClick(Vezerlo<QCheckBox>(form, "CheckBox1"), Qt::LeftButton);
    EXPECT_TRUE(rajz.Beallitasok().Sor(1).AzonositoLatszik());
    EXPECT_TRUE(helyzet->isEnabled());
    EXPECT_TRUE(panel->isEnabled());
    // The label is on now, but the position is still "Középre", which takes no distance.
    EXPECT_FALSE(tavolsag->isEnabled());
    // The signal is emitted directly because setCurrentIndex does not emit activated, which Qt
    // keeps for a choice by the user.
    helyzet->activated(3);
    EXPECT_EQ(rajz.Beallitasok().Sor(1).Helyzet(), 3);
    EXPECT_TRUE(tavolsag->isEnabled());

    dialogusok.kiemeles = [](TSetKepLogika& k) {
        k.SzinValasztva(0x0000FF00);
        return true;
    };
    QTest::mouseClick(Vezerlo<TMintaKep>(form, "Image1_1"), Qt::LeftButton);
    EXPECT_EQ(aktualis.pixelColor(10, 10), Zold);
    // The label font takes over the colour of the current point, so one answer changes both the
    // sample and the panel.
    EXPECT_EQ(panel->Betu().szin, 0x0000FF00u);

    // Esc is "Mégsem": the table is back as it was when the dialog opened.
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_EQ(form.result(), QDialog::Rejected);
    EXPECT_EQ(rajz.Beallitasok().Sor(1).JelSzin(Aktualis), 0x000000FFu);
    EXPECT_FALSE(rajz.Beallitasok().Sor(1).AzonositoLatszik());
}

TEST_F(SettingFormTeszt, KiemelesShowsItsEntryAndPassesTheSizeOn) {
    // 25 is outside the sizes 1 to 20 of the list, so the constructor already reports it; the list
    // then shows "1" while the stored size stays 25.
    TSetKepLogika pont(25, true, uzenetek);
    pont.szin = 0x000000FF;
    ASSERT_EQ(uzenetek.szovegek(), std::vector<std::string>{"Hiba a ComboBoxBeallit-ban!"});
    TSetKepForm form(pont);
    EXPECT_EQ(form.windowTitle(), "Kiemelés");
    EXPECT_EQ(form.ComboBox1->currentText(), "1");
    EXPECT_TRUE(form.Ok->isDefault());
    const QImage& kep = form.Image1->Kep();
    EXPECT_EQ(kep.size(), QSize(25, 25));
    EXPECT_EQ(kep.pixelColor(1, 1), Piros);  // 25 keeps its square: 0..23 inside the frame
    EXPECT_EQ(kep.pixelColor(24, 24), Szurke);

    // Items start at size 1, so index 3 means size 4. The form works on pont itself, which is why
    // the choice shows there.
    form.ComboBox1->activated(3);
    EXPECT_EQ(pont.meret, 4);
    // The middle of 25 pixels is 12 and half of 4 is 2, so the square runs from 10 up to but not
    // including 14.
    for (int x = 6; x <= 15; ++x) EXPECT_EQ(kep.pixelColor(x, 12), x >= 10 && x <= 13 ? Piros : Feher) << x;

    TSetKepLogika toll(3, false, uzenetek);
    toll.szin = 0x00FF0000;
    TSetKepForm tollForm(toll);
    const QImage& vonal = tollForm.Image1->Kep();
    // A pen of width 3 centred on row 12 covers rows 11 to 13.
    for (int y = 8; y <= 16; ++y) EXPECT_EQ(vonal.pixelColor(5, y), y >= 11 && y <= 13 ? Kek : Feher) << y;
}

TEST(BetuSzinDialogus, ReturnWhatWasChosenAndKeepWhatWasNot) {
    const TBetu eredeti{238, "MS Sans Serif", 0x000000FF, 8, 0};
    TBetuDialogus betu(eredeti);
    EXPECT_EQ(betu.Betu(), eredeti);  // a substituted face and a cell height come back unchanged
    betu.Felkover->setChecked(true);
    betu.Szin->setCurrentIndex(betu.Szin->findText("Kék"));
    betu.Meret->setValue(13);
    // Choosing size 13 stores -13, while the untouched 8 above kept its sign. Bold sets the last
    // field to 1, and the first field and the face name pass through.
    EXPECT_EQ(betu.Betu(), (TBetu{238, "MS Sans Serif", 0x00FF0000, -13, 1}));

    TBetuDialogus egyeni({1, "DejaVu Sans", 0x00123456, -10, 0});
    EXPECT_EQ(egyeni.Betu().szin, 0x00123456u);  // a colour outside the basic ones stays
    EXPECT_EQ(TSzinDialogus(0x00112233).Szin(), 0x00112233u);
}

}  // namespace
