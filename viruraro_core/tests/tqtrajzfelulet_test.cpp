#include "viruraro_core/qt/tqtrajzfelulet.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QPainter>
#include <limits>

using namespace viruraro;

namespace {

// Colours are 0x00BBGGRR: red sits in the low byte, so 0x00FF0000 further down is blue.
constexpr std::uint32_t Piros = 0x000000FF;

class QtFeluletTeszt : public testing::Test {
protected:
    // Has to stand before felulet, whose initialiser takes it: members are initialised in the
    // order of declaration.
    QImage kep{40, 30, QImage::Format_RGB32};
    int frissitesek = 0;
    TQtRajzFelulet felulet{kep, [this] { ++frissitesek; }};

    void SetUp() override {
        felulet.Torles();
        felulet.Kesz();
    }
    QColor Szin(int x, int y) const { return kep.pixelColor(x, y); }
};

TEST_F(QtFeluletTeszt, PointSymbolsFollowTheirPixelRule) {
    PontRajzol(felulet, 10, 10, Piros, 1);
    PontRajzol(felulet, 25, 15, 0x00FF0000, 5);  // h = 2: x 23..26, y 13..16
    felulet.Kesz();
    // One refresh comes from the Kesz in SetUp and one from the Kesz above; the drawing calls add
    // none.
    EXPECT_EQ(frissitesek, 2);
    EXPECT_EQ(Szin(10, 10), QColor(255, 0, 0));
    EXPECT_EQ(Szin(11, 10), QColor(Qt::white));
    // The loop runs two pixels past the square on each side, so size 5 must fill exactly 4 x 4
    // pixels.
    for (int x = 21; x <= 28; ++x) {
        for (int y = 11; y <= 18; ++y) {
            const bool bent = x >= 23 && x <= 26 && y >= 13 && y <= 16;
            EXPECT_EQ(Szin(x, y), bent ? QColor(0, 0, 255) : QColor(Qt::white)) << x << "," << y;
        }
    }
}

TEST_F(QtFeluletTeszt, SolidLinesInBatchesAndAlone) {
    const TKepSzakasz szakaszok[] = {{{2, 2}, {20, 2}}, {{2, 5}, {2, 25}}};
    felulet.Vonalak(szakaszok, 0x00808080, 1);
    felulet.Vonal({5, 20}, {30, 20}, Piros, 3);
    felulet.Kesz();
    EXPECT_EQ(Szin(10, 2), QColor(128, 128, 128));
    EXPECT_EQ(Szin(10, 3), QColor(Qt::white));
    EXPECT_EQ(Szin(2, 15), QColor(128, 128, 128));
    // Width 3 is centred on the line: y = 20 gives rows 19, 20 and 21.
    for (int y = 19; y <= 21; ++y) EXPECT_EQ(Szin(15, y), QColor(255, 0, 0)) << y;
    EXPECT_EQ(Szin(15, 23), QColor(Qt::white));
}

TEST_F(QtFeluletTeszt, InvertedFrameErasesItself) {
    PontRajzol(felulet, 10, 10, Piros, 9);  // something under the frame
    felulet.Kesz();
    // A deep copy, so the drawing below cannot change it.
    const QImage elotte = kep.copy();
    felulet.InverzKeret(6, 6, 20, 15);
    felulet.Kesz();
    EXPECT_EQ(Szin(20, 15), QColor(Qt::black));  // white corner inverted once
    EXPECT_EQ(Szin(20, 6), QColor(Qt::black));
    EXPECT_EQ(Szin(16, 15), QColor(Qt::black));
    EXPECT_EQ(Szin(6, 6), QColor(0, 255, 255));  // red corner, the square reaches 6..13
    EXPECT_EQ(Szin(6, 10), QColor(0, 255, 255));
    EXPECT_EQ(Szin(10, 10), QColor(255, 0, 0));  // the inside is untouched
    EXPECT_EQ(Szin(21, 10), QColor(Qt::white));
    // Inverting twice restores each pixel, red to cyan and back, so erasing needs no saved
    // background, but swapped corners must hit the same pixels.
    felulet.InverzKeret(20, 15, 6, 6);  // the same frame from the other corner
    felulet.Kesz();
    EXPECT_EQ(kep, elotte);
}

TEST_F(QtFeluletTeszt, LabelsOnWhiteInTheRecordFont) {
    felulet.Teglalap(0, 0, 40, 30, 0);  // black ground
    felulet.BetuBeallit({1, "DejaVu Sans", Piros, -12, 1});
    const auto meret = felulet.SzovegMeret("Ő");
    EXPECT_GT(meret.szelesseg, 0);
    EXPECT_GT(meret.magassag, 0);
    felulet.Szoveg(2, 2, "Ő");
    felulet.Kesz();
    // Glyph shapes depend on the font, so one pure red pixel anywhere in the label box is enough.
    bool piros = false;
    for (int x = 2; x < 2 + meret.szelesseg; ++x) {
        for (int y = 2; y < 2 + meret.magassag; ++y) piros = piros || Szin(x, y) == QColor(255, 0, 0);
    }
    EXPECT_TRUE(piros);
    EXPECT_EQ(Szin(2, 2 + meret.magassag - 1), QColor(Qt::white));  // opaque background
    EXPECT_EQ(Szin(2 + meret.szelesseg + 1, 2), QColor(Qt::black));
}

// Labels come from laid-out texts kept across redraws, by one thread or by the bands; each must
// still be what drawText draws on an opaque white background, in the font of its moment: after a
// font change, back to a font met before, in an underlined font, and after the texts were let go.
TEST(QtFeliratok, KeptTextsDrawAsDrawTextInTheirFont) {
    const TBetu alap{1, "DejaVu Sans", Piros, -12, 0};
    TBetu felkover = alap, nagy = alap, alahuzott = alap;
    felkover.stilus = 1;
    nagy.magassag = -19;
    alahuzott.stilus = 4;
    const auto sima = [](const TBetu& b, const char* szoveg, QImage& kep) {
        QPainter p(&kep);
        FestoAlaphelyzet(p);
        p.setBackgroundMode(Qt::OpaqueMode);
        const QFont f = BetuQtFont(b);
        p.setFont(f);
        p.setPen(WindowsSzin(b.szin));
        p.drawText(3, 4 + QFontMetrics(f).ascent(), QString::fromUtf8(szoveg));
    };
    QImage kep(120, 40, QImage::Format_RGB32);
    TQtRajzFelulet felulet(kep);
    for (int kor = 0; kor < 4; ++kor) {
        felulet.SavokBeallit(kor < 2 ? 1 : 3);  // then drawn by band threads with texts of their own
        for (const TBetu& b : {alap, felkover, nagy, alap, alahuzott}) {
            for (const char* szoveg : {"Fő utca", "Ág", "Fő utca"}) {
                SCOPED_TRACE(testing::Message()
                             << szoveg << ", style " << int(b.stilus) << ", height " << b.magassag);
                QImage vart(120, 40, QImage::Format_RGB32);
                vart.fill(Qt::black);
                sima(b, szoveg, vart);
                felulet.Torles();
                felulet.Teglalap(0, 0, 120, 40, 0);
                felulet.BetuBeallit(b);
                felulet.Szoveg(3, 4, szoveg);
                felulet.Kesz();
                EXPECT_EQ(kep, vart);
            }
        }
        felulet.SzovegekElengedese();  // another network
    }
}

TEST(QtBetu, HeightSignStyleAndColour) {
    const QFont karakter = BetuQtFont({1, "DejaVu Sans", 0, -13, 0b1111});
    EXPECT_EQ(karakter.pixelSize(), 13);
    EXPECT_TRUE(karakter.bold());
    EXPECT_TRUE(karakter.italic());
    EXPECT_TRUE(karakter.underline());
    EXPECT_TRUE(karakter.strikeOut());
    // A negative height is the character height and becomes the pixel size as it is; a positive
    // one is the whole cell, so 20 must give a smaller pixel size.
    const QFont cella = BetuQtFont({1, "DejaVu Sans", 0, 20, 0});
    EXPECT_LE(QFontMetrics(cella).height(), 21);
    EXPECT_LT(cella.pixelSize(), 20);
    EXPECT_EQ(WindowsSzin(0x00332211), QColor(0x11, 0x22, 0x33));
    const TBetu vissza = QtFontBetu(karakter, QColor(0x11, 0x22, 0x33), 238);
    EXPECT_EQ(vissza, (TBetu{238, karakter.family().toStdString(), 0x00332211, -13, 0b1111}));
}

TEST(QtBetu, TheLowestHeightOfAFileGivesTheLargestSize) {
    // The minimum is -2147483648, whose negation does not fit an int, so the size stops at
    // 2147483647.
    const QFont legkisebb = BetuQtFont({1, "DejaVu Sans", 0, std::numeric_limits<std::int32_t>::min(), 0});
    EXPECT_EQ(legkisebb.pixelSize(), std::numeric_limits<int>::max());
}

}  // namespace

namespace {

// Bands are cut where the work is shared out, so something straddles every row here: thick lines,
// symbols, labels and an inverted frame leave their pixels across any border exactly as one thread
// draws them.
TEST(QtSavok, DrawingAcrossBandBordersEqualsOneThread) {
    const auto rajz = [](int savok) {
        QImage kep(40, 30, QImage::Format_RGB32);
        kep.fill(Qt::black);
        TQtRajzFelulet f(kep);
        f.SavokBeallit(savok);
        f.Torles();
        f.BetuBeallit({1, "DejaVu Sans", Piros, -11, 0});
        for (int y = 0; y < 30; y += 6) f.Szoveg(3 + y, y - 4, "Ág");
        std::vector<TKepSzakasz> szakaszok;
        for (int y = 0; y < 30; ++y) szakaszok.push_back({{2 + y % 7, y}, {37 - y % 5, y + y % 3}});
        szakaszok.push_back({{4, 2}, {36, 28}});
        f.Vonalak(szakaszok, 0x00808080, 5);
        for (int y = 0; y < 30; y += 3) {
            f.Vonal({10, y}, {12, y}, 0x0000FF00, 7);
            PontRajzol(f, 20 + y % 9, y, 0x00FF0000, 6);
            PontRajzol(f, 25, y + 1, 0x00FF0000, 1);
        }
        f.InverzKeret(3, 2, 36, 27);
        f.Kesz();
        return kep;
    };
    const QImage egy = rajz(1);
    // With 30 bands each has a single row; 7 does not divide 30, so those bands cannot all be
    // equally high.
    for (int savok : {2, 3, 7, 30}) EXPECT_EQ(rajz(savok), egy) << savok << " bands";
}

}  // namespace
