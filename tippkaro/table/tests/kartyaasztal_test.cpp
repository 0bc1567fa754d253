/*
 * Checks the Qt card table as a user meets it: grabbed pixels are compared with separately drawn
 * cards, and real mouse and key events are sent to the table and its dialogs. Choices come back
 * through the table's callbacks and signals, which the tests collect in lists. Movements run on
 * real timers here, so a test either turns on immediate mode or waits with Megvar before it looks
 * at the table. Most layout values are in table pixels, which equal widget pixels at the size 665
 * x 449; at other sizes they go through Atalakitas first.
 */
#include <gmock/gmock.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <QTableWidget>
#include <fstream>
#include <sstream>

#include "testsupport/ideiglenesmappa.h"
#include "tippkaro/table/qt/kartyakep.h"
#include "tippkaro/table/qt/tkartyaasztal.h"

namespace tippkaro {
namespace {

// The bare cloth. An empty place must have exactly this colour, and it also lies under the
// expected cards.
const QColor Zold(0, 128, 0);

// Cuts one card's area out of the grabbed table. The conversion is needed because two QImages of
// different formats compare as unequal even when they look the same.
QImage Kivag(const QImage& kep, TPont hely) {
    return kep.copy(hely.X, hely.Y, elrendezes::LapSzelesseg, elrendezes::LapMagassag)
        .convertToFormat(QImage::Format_RGB32);
}

// Draws the expected picture with the table's own LapRajzol on green, so the rounded corners match
// a card lying on the cloth. It proves which card is drawn where, not that the drawing itself
// looks right.
QImage LapKep(std::string_view kod) {
    QImage kep(elrendezes::LapSzelesseg, elrendezes::LapMagassag, QImage::Format_RGB32);
    kep.fill(Zold);
    QPainter festo(&kep);
    LapRajzol(festo, QRectF(0, 0, elrendezes::LapSzelesseg, elrendezes::LapMagassag), kod);
    return kep;
}

// The match is exact, so one pixel of a card edge or shadow makes a place count as not empty.
bool Egyszinu(const QImage& kep, QColor szin) {
    for (int y = 0; y < kep.height(); ++y) {
        for (int x = 0; x < kep.width(); ++x) {
            if (kep.pixelColor(x, y) != szin) return false;
        }
    }
    return true;
}

class KartyaAsztalTest : public testing::Test {
protected:
    TKartyaAsztal asztal;

    // Keeps the event loop running until no movement is left, which lets the real timers fire; it
    // fails after ten seconds instead of hanging.
    void Megvar() {
        ASSERT_TRUE(QTest::qWaitFor([&] { return asztal.Asztal().Nyugalomban(); }, 10000));
    }
};

// The size is checked first because the crops below use table pixels directly, which holds only
// while the table is drawn unscaled.
TEST_F(KartyaAsztalTest, LeosztottLapokAHelyukonLatszanak) {
    asztal.show();
    EXPECT_EQ(asztal.size(), QSize(665, 449));
    asztal.PakliMutat(true);
    asztal.LapLeoszt(3, 1, "As");
    asztal.LapLeoszt(1, 1, "??");
    asztal.LapLeoszt(3, 2, "Td");
    asztal.AduLeoszt("7h");
    Megvar();

    const QImage kep = asztal.grab().toImage();
    EXPECT_EQ(Kivag(kep, elrendezes::KezHely(1, 1)), LapKep("??"));
    EXPECT_EQ(Kivag(kep, elrendezes::Adu), LapKep("7h"));
    EXPECT_EQ(Kivag(kep, elrendezes::Pakli), LapKep("??"));
    // Slot 2 lies over the right part of slot 1; the visible left strip is slot 1's.
    const QImage hely1 = Kivag(kep, elrendezes::KezHely(3, 1));
    // Neighbouring cards are LapEltolas apart, so only that strip of slot 1 is free of slot 2.
    EXPECT_EQ(hely1.copy(0, 0, elrendezes::LapEltolas, 40),
              LapKep("As").copy(0, 0, elrendezes::LapEltolas, 40));
    // Its rounded corners show slot 1 beneath, so only the inside is compared.
    EXPECT_EQ(Kivag(kep, elrendezes::KezHely(3, 2)).copy(3, 3, 29, 34), LapKep("Td").copy(3, 3, 29, 34));
    // Guards the comparisons above: if two suits were drawn alike, a wrong card would pass
    // unnoticed.
    EXPECT_NE(LapKep("As"), LapKep("Ad"));
    // Slot 5 begins 64 pixels to the right of slot 1, beyond the right edge of slot 2 at 16 + 35 =
    // 51, so nothing dealt reaches into it.
    EXPECT_TRUE(Egyszinu(Kivag(kep, elrendezes::KezHely(3, 5)), Zold));
    EXPECT_TRUE(Egyszinu(Kivag(kep, elrendezes::TalonHely(1)), Zold));

    asztal.LapDob(3, 2, "Td");
    Megvar();
    const QImage utana = asztal.grab().toImage();
    EXPECT_EQ(Kivag(utana, elrendezes::JatekosElottiTalonHely(3)), LapKep("Td"));
    // With slot 2 gone, slot 1 can be compared over its full width.
    EXPECT_EQ(Kivag(utana, elrendezes::KezHely(3, 1)), LapKep("As"));
}

// Three clicks are sent, on a hand card, on the trump and on an empty slot, and just the first is
// reported, as 100 * 2 + 1 = 201.
TEST_F(KartyaAsztalTest, DuplaKattintasCsakKezKepet) {
    std::vector<int> tagek;
    asztal.LapDuplaKatt = [&](int tag) { tagek.push_back(tag); };
    asztal.Azonnali(true);
    asztal.show();
    asztal.LapLeoszt(2, 1, "Kc");
    asztal.AduLeoszt("2s");
    const TPont lap = elrendezes::KezHely(2, 1);
    QTest::mouseDClick(&asztal, Qt::LeftButton, {}, QPoint(lap.X + 5, lap.Y + 5));
    QTest::mouseDClick(&asztal, Qt::LeftButton, {}, QPoint(elrendezes::Adu.X + 5, elrendezes::Adu.Y + 5));
    const TPont ures = elrendezes::KezHely(2, 2);
    // The point is 30 pixels into slot 2 because slot 1 still covers the first 19 pixels of it.
    QTest::mouseDClick(&asztal, Qt::LeftButton, {}, QPoint(ures.X + 30, ures.Y + 5));
    EXPECT_THAT(tagek, testing::ElementsAre(201));

    // During a movement the click waits for its end.
    asztal.Azonnali(false);
    // The flight of this card keeps the table busy, so the click that follows is queued and
    // reported when the card has landed.
    asztal.LapLeoszt(2, 3, "Qd");
    QTest::mouseDClick(&asztal, Qt::LeftButton, {}, QPoint(lap.X + 5, lap.Y + 5));
    EXPECT_THAT(tagek, testing::ElementsAre(201));
    Megvar();
    EXPECT_THAT(tagek, testing::ElementsAre(201, 201));
}

// With three cards and 1 forbidden, the buttons 0, 2 and 3 are enabled. Buttons above the number
// of cards stay visible but disabled.
TEST_F(KartyaAsztalTest, UtesAblakGombjaiEsValasztas) {
    std::vector<int> tippek;
    asztal.UtesValasztva = [&](int tipp) { tippek.push_back(tipp); };
    asztal.show();
    asztal.IdoCsikMaximum(20);
    asztal.UtesAblakMegjelenit(3, 1, true);
    TUtesAblak* ablak = asztal.UtesAblak();
    ASSERT_TRUE(ablak->isVisible());
    EXPECT_EQ(ablak->windowTitle(), "Ütések száma");
    EXPECT_FALSE(ablak->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(ablak->IdoCsik()->size(), QSize(345, 17));
    EXPECT_EQ(ablak->IdoCsik()->maximum(), 20);
    // The bar starts full, at the maximum set on the table before the dialog was opened.
    EXPECT_EQ(ablak->IdoCsik()->value(), 20);
    std::vector<int> engedelyezett;
    for (int g = 0; g <= 10; ++g) {
        EXPECT_EQ(ablak->Gomb(g)->text(), QString::number(g));
        if (ablak->Gomb(g)->isEnabled()) engedelyezett.push_back(g);
    }
    EXPECT_THAT(engedelyezett, testing::ElementsAre(0, 2, 3));
    const QString oka = "Az osztó nem vállalhat 1-et: a vállalások összege nem lehet 3.";
    EXPECT_EQ(ablak->TiltasOka()->text(), oka);
    EXPECT_EQ(ablak->Gomb(1)->toolTip(), oka);
    // 4 is disabled too, but because there are only three cards; the reason about the sum belongs
    // to button 1 alone.
    EXPECT_EQ(ablak->Gomb(4)->toolTip(), "");

    // The key is pressed in the dialog but the request comes from the table's signal, so a
    // listener needs to connect to the table only.
    QSignalSpy sugo(&asztal, &TKartyaAsztal::sugoKeres);
    QTest::keyClick(ablak, Qt::Key_F1);
    ASSERT_EQ(sugo.count(), 1);
    EXPECT_EQ(sugo[0][0].toInt(), 7);

    // One click both reports the bid and closes the dialog.
    QTest::mouseClick(ablak->Gomb(2), Qt::LeftButton);
    EXPECT_THAT(tippek, testing::ElementsAre(2));
    EXPECT_FALSE(ablak->isVisible());
}

QRect Teglalap(const TTeglalap& t) {
    return QRect(t.X, t.Y, t.Szelesseg, t.Magassag);
}

// Every place that must stay in view, in table pixels.
std::vector<std::pair<QString, QRect>> Helyek() {
    using namespace elrendezes;
    std::vector<std::pair<QString, QRect>> helyek;
    for (int szek = 1; szek <= 5; ++szek) {
        const TPont t = NevTabla(szek);
        // The time strip is counted as part of the plate, because it is drawn right below it.
        helyek.emplace_back(QStringLiteral("tábla %1").arg(szek),
                            QRect(t.X, t.Y, NevTablaSzelesseg, NevTablaMagassag + IdoCsikMagassag));
        const TPont bal = KezHely(szek, 6);
        const TPont jobb = KezHely(szek, 5);
        // Slot 6 gives the upper left corner of the hand and slot 5 the lower right. QRect's
        // two-point form includes its last pixel, hence the - 1.
        helyek.emplace_back(
            QStringLiteral("kéz %1").arg(szek),
            QRect(QPoint(bal.X, bal.Y), QPoint(jobb.X + LapSzelesseg - 1, jobb.Y + LapMagassag - 1)));
        const TPont elott = JatekosElottiTalonHely(szek);
        helyek.emplace_back(QStringLiteral("ütés %1").arg(szek),
                            QRect(elott.X, elott.Y, LapSzelesseg, LapMagassag));
        // PontSorY counts from the top of the score panel, so the panel's own y is added.
        helyek.emplace_back(
            QStringLiteral("pontsor %1").arg(szek),
            QRect(PontPanel.X, PontPanel.Y + PontSorY(szek), PontPanel.Szelesseg, PontSorMagassag));
    }
    helyek.emplace_back("utolsó ütés gomb", Teglalap(UtolsoUtesGomb));
    helyek.emplace_back("megszakít gomb", QRect(MegszakitGomb.X, MegszakitGomb.Y, 111, 23));
    helyek.emplace_back("tovább gomb", QRect(LeptetGomb.X, LeptetGomb.Y, 111, 23));
    helyek.emplace_back("talon",
                        QRect(TalonHely(1).X, TalonHely(1).Y, 4 * LapEltolas + LapSzelesseg, LapMagassag));
    // List and input line form one rectangle, from the top of the list to the bottom of the input.
    helyek.emplace_back("chat", QRect(ChatLista.X, ChatLista.Y, ChatLista.Szelesseg,
                                      ChatUzen.Y + ChatUzen.Magassag - ChatLista.Y));
    return helyek;
}

// Repeats two checks at six window sizes: no two places overlap, and a double click still finds
// the card under it. All fifty slots are filled, so every hand is as crowded as it can be.
TEST_F(KartyaAsztalTest, MeretezettAsztalonSemmiNemTakarEsAKattintasALapra) {
    std::vector<int> tagek;
    asztal.LapDuplaKatt = [&](int tag) { tagek.push_back(tag); };
    asztal.Azonnali(true);
    asztal.show();
    for (int szek = 1; szek <= 5; ++szek) {
        for (int hely = 1; hely <= 10; ++hely) asztal.LapLeoszt(szek, hely, "??");
    }
    // The sizes include windows stretched in one direction only. At 665 x 700 there is no spare
    // width, so the table cannot grow although there is room below.
    const QSize meretek[] = {{665, 449}, {800, 449}, {665, 700}, {1366, 680}, {1920, 1000}, {3000, 2000}};
    const auto helyek = Helyek();
    for (const QSize& meret : meretek) {
        SCOPED_TRACE(meret.width());
        asztal.resize(meret);
        const QTransform t = asztal.Atalakitas();
        // Both directions share one scale, otherwise the cards would be distorted.
        EXPECT_NEAR(t.m11(), t.m22(), 1e-9);
        // The table is shrunk by a pixel on each side before the check, which allows for rounding
        // at the window's edge.
        EXPECT_TRUE(QRectF(asztal.rect()).contains(t.mapRect(QRectF(0, 0, 665, 449)).adjusted(1, 1, -1, -1)));
        for (std::size_t i = 0; i < helyek.size(); ++i) {
            // The trick on its Parts' places and the cards facing their players are never shown together.
            for (std::size_t j = i + 1; j < helyek.size(); ++j) {
                // Marks the places of trick cards. A pair is skipped when one of them is the row
                // in the middle and the other lies in front of a player; two places in front of
                // players are still compared.
                const auto ut = [](const QString& nev) { return nev == "talon" || nev.startsWith("ütés"); };
                if (ut(helyek[i].first) && ut(helyek[j].first) && helyek[i].first != helyek[j].first &&
                    (helyek[i].first == "talon" || helyek[j].first == "talon"))
                    continue;
                const QRectF a = t.mapRect(QRectF(helyek[i].second));
                const QRectF b = t.mapRect(QRectF(helyek[j].second));
                EXPECT_FALSE(a.intersects(b))
                    << helyek[i].first.toStdString() << " / " << helyek[j].first.toStdString();
            }
        }
        // The chat list is a real child widget with whole-pixel geometry, so the mapped rectangle
        // is widened to full pixels before it is compared.
        EXPECT_EQ(asztal.ChatLista()->geometry(), t.mapRect(QRectF(8, 8, 321, 113)).toAlignedRect());
        // A click on the visible strip of each card reaches that card.
        tagek.clear();
        std::vector<int> vart;
        for (int szek = 1; szek <= 5; ++szek) {
            for (int hely = 1; hely <= 10; ++hely) {
                const TPont p = elrendezes::KezHely(szek, hely);
                // 8 is the middle of the 16 pixel strip left free by the next card. In the upper
                // row 12 stays above the lower row, which starts 24 pixels further down.
                const QPointF pont(p.X + 8, p.Y + (hely > 5 ? 12 : 30));
                QTest::mouseDClick(&asztal, Qt::LeftButton, {}, t.map(pont).toPoint());
                vart.push_back(100 * szek + hely);
            }
        }
        EXPECT_EQ(tagek, vart);
    }
}

// The dialog is opened once and the table resized under it, so it has to find a new place at every
// size. Here -1 forbids no bid and false leaves the countdown off, so it cannot close by itself
// meanwhile.
TEST_F(KartyaAsztalTest, UtesAblakNemTakarjaAPontokatEsAChatetSemAtmeretezveSem) {
    asztal.Azonnali(true);
    asztal.show();
    asztal.NevTabla(3, "Én", true);
    asztal.IdoCsikMaximum(20);
    asztal.UtesAblakMegjelenit(3, -1, false);
    TUtesAblak* ablak = asztal.UtesAblak();
    ASSERT_TRUE(ablak->isVisible());
    for (const QSize& meret : {QSize(665, 449), QSize(1200, 800), QSize(700, 1000)}) {
        SCOPED_TRACE(meret.width());
        asztal.resize(meret);
        const QTransform t = asztal.Atalakitas();
        // The dialog is a window of its own, so table rectangles are scaled first and then moved
        // to screen coordinates; otherwise the two could not be compared.
        const auto kepernyon = [&](const QRect& r) {
            const QRect hely = t.mapRect(QRectF(r)).toAlignedRect();
            return QRect(asztal.mapToGlobal(hely.topLeft()), hely.size());
        };
        const QRect dialogus = ablak->frameGeometry();
        EXPECT_FALSE(dialogus.intersects(kepernyon(QRect(337, 11, 316, 118))));
        EXPECT_FALSE(dialogus.intersects(kepernyon(QRect(8, 8, 321, 134))));
        const TPont kez = elrendezes::KezHely(3, 6);
        // The rectangle covers the whole hand: 4 * 16 + 35 = 99 across and 24 + 40 = 64 down.
        EXPECT_FALSE(dialogus.intersects(kepernyon(QRect(kez.X, kez.Y, 99, 64))));
    }
    asztal.UtesAblakBezar();
}

// The score sheet outlives both the end of the game and a full reset; PontozolapUrit is the call
// that empties it.
TEST_F(KartyaAsztalTest, PontozolapAJatekUtanIsMegvanEsCsvbeMentheto) {
    asztal.show();
    asztal.PontozolapSor({1, 1, 1, {TSzekPontja{"Anna", 1, 1, 7, 7}, TSzekPontja{"Béla", 0, 0, 5, 5}}});
    asztal.PontozolapSor({2, 3, 2, {TSzekPontja{"Anna", 2, 1, -2, 5}, TSzekPontja{"Béla", 0, 2, -4, 1}}});
    asztal.JatekVege();
    asztal.Alaphelyzet();
    // The results window is opened without rows, just to reach its score sheet button.
    asztal.EredmenyAblak()->Mutat({});
    QTest::mouseClick(asztal.EredmenyAblak()->PontozolapGomb(), Qt::LeftButton);
    TPontozolapAblak* ablak = asztal.PontozolapAblak();
    ASSERT_TRUE(ablak->isVisible());
    QTableWidget* t = ablak->Tabla();
    ASSERT_EQ(t->rowCount(), 2);
    ASSERT_EQ(t->columnCount(), 5);
    EXPECT_EQ(t->horizontalHeaderItem(3)->text(), "Anna");
    EXPECT_EQ(t->item(1, 2)->text(), "Béla");
    // The cell is built from Anna's four numbers 2, 1, -2 and 5: the first two around a slash,
    // then the change with its sign, then the total in brackets. A gain gets a plus, as in +5.
    EXPECT_EQ(t->item(1, 3)->text(), "2 / 1   -2 (5)");
    EXPECT_EQ(t->item(0, 4)->text(), "0 / 0   +5 (5)");

    ::teszt::IdeiglenesMappa mappa;
    const auto ut = mappa / "lap.csv";
    // Replaces the file dialog, which would otherwise wait for a user.
    ablak->FajlValaszto = [&] { return std::optional(ut); };
    std::vector<std::string> hibak;
    ablak->Hiba = [&](const std::string& h) { hibak.push_back(h); };
    QTest::mouseClick(ablak->MentesGomb(), Qt::LeftButton);
    // Read in binary, so line ends and accented letters are compared byte for byte with the
    // model's CSV.
    std::ifstream be(ut, std::ios::binary);
    std::stringstream tartalom;
    tartalom << be.rdbuf();
    EXPECT_EQ(tartalom.str(), asztal.Asztal().Modell().Pontozolap.Csv());
    EXPECT_TRUE(hibak.empty());
    // A folder cannot be overwritten: the message says so and nothing else happens.
    ablak->FajlValaszto = [&] { return std::optional(mappa.ut()); };
    QTest::mouseClick(ablak->MentesGomb(), Qt::LeftButton);
    EXPECT_EQ(hibak.size(), 1u);

    // The next game's start empties it.
    asztal.PontozolapUrit();
    // The window is still open and follows the change at once; with no rows there is nothing to
    // save, so its button is disabled.
    EXPECT_EQ(t->rowCount(), 0);
    EXPECT_FALSE(ablak->MentesGomb()->isEnabled());
    ablak->close();
}

// The last trick is shown only while the button or the key is held. A trick has to be finished
// first, which the play and the sweep do in immediate mode.
TEST_F(KartyaAsztalTest, UtolsoUtesGombbalEsBillentyuvel) {
    asztal.Azonnali(true);
    asztal.show();
    asztal.LapLeoszt(1, 1, "As");
    asztal.LapDob(1, 1, "As");
    asztal.TalonUrit(1);
    QTest::mousePress(asztal.UtolsoUtesGomb(), Qt::LeftButton);
    EXPECT_TRUE(asztal.Asztal().Modell().UtolsoMutat);
    QTest::mouseRelease(asztal.UtolsoUtesGomb(), Qt::LeftButton);
    EXPECT_FALSE(asztal.Asztal().Modell().UtolsoMutat);
    QTest::keyPress(&asztal, TKartyaAsztal::UtolsoUtesBillentyu);
    EXPECT_TRUE(asztal.Asztal().Modell().UtolsoMutat);
    QTest::keyRelease(&asztal, TKartyaAsztal::UtolsoUtesBillentyu);
    EXPECT_FALSE(asztal.Asztal().Modell().UtolsoMutat);
}

// The bid clock runs on real time, so it is set to its shortest length, 1, and given up to five
// seconds to report. When it runs out the dialog closes without a bid.
TEST_F(KartyaAsztalTest, UtesAblakOraLejartakorBezarulEsJelez) {
    bool lejart = false;
    asztal.UtesIdoLejart = [&] { lejart = true; };
    asztal.show();
    asztal.IdoCsikMaximum(1);
    asztal.UtesAblakMegjelenit(2, -1, true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return lejart; }, 5000));
    EXPECT_FALSE(asztal.UtesAblak()->isVisible());
}

// Anna and Béla tie, so the second has no place number and Cili comes 2. The fourth row has labels
// as well, and they must be empty.
TEST_F(KartyaAsztalTest, EredmenyAblakHelyezesekkelEsBezarasa) {
    bool bezarva = false;
    asztal.EredmenyBezarva = [&] { bezarva = true; };
    asztal.show();
    const char* nevek[] = {"Anna", "Béla", "Cili"};
    const char* pontok[] = {"20", "20", "15"};
    for (int szek = 1; szek <= 3; ++szek) {
        asztal.PontCella(szek, TPontOszlop::Nev, nevek[szek - 1]);
        asztal.PontCella(szek, TPontOszlop::OsszPont, pontok[szek - 1]);
    }
    asztal.ChatFogad(" * A leosztásnak vége. Pontok:");
    asztal.JatekVege();
    asztal.EredmenyMutat();
    TEredmenyAblak* ablak = asztal.EredmenyAblak();
    ASSERT_TRUE(ablak->isVisible());
    EXPECT_EQ(ablak->windowTitle(), "Eredményhirdetés");
    const QString vart[4][3] = {{"1.", "Anna", "20"}, {"", "Béla", "20"}, {"2.", "Cili", "15"}, {"", "", ""}};
    for (int sor = 0; sor < 4; ++sor) {
        for (int oszlop = 0; oszlop < 3; ++oszlop)
            EXPECT_EQ(ablak->Cimke(sor, oszlop)->text(), vart[sor][oszlop]);
    }
    // The end of the game leaves the chat alone; it is emptied when the results window is closed.
    EXPECT_EQ(asztal.ChatLista()->count(), 1);
    QTest::mouseClick(ablak->OkGomb(), Qt::LeftButton);
    EXPECT_FALSE(ablak->isVisible());
    EXPECT_TRUE(bezarva);
    EXPECT_EQ(asztal.ChatLista()->count(), 0);
}

// The table is shown first because isVisible is false for every child of a hidden widget, which
// would make the later check on the step button fail.
TEST_F(KartyaAsztalTest, ChatEsGombok) {
    QSignalSpy enter(&asztal, &TKartyaAsztal::chatUzenEnter);
    QSignalSpy tovabb(&asztal, &TKartyaAsztal::tovabbKattint);
    QSignalSpy allapot(&asztal, &TKartyaAsztal::allapotValtozott);
    asztal.show();
    EXPECT_FALSE(asztal.MegszakitGomb()->isEnabled());
    EXPECT_FALSE(asztal.LeptetoGomb()->isVisible());
    EXPECT_EQ(asztal.AllapotSzoveg(0), "Nincs futó játék");

    asztal.ChatFogad("Anna: szia");
    asztal.ChatFogad(" * Béla csatlakozott");
    // The newest line becomes the current one, which keeps the end of the chat in view.
    EXPECT_EQ(asztal.ChatLista()->currentRow(), 1);
    EXPECT_EQ(asztal.ChatLista()->currentItem()->text(), " * Béla csatlakozott");

    // The input starts disabled and would ignore the Return key until it is enabled.
    asztal.ChatUzen()->setEnabled(true);
    asztal.ChatUzen()->setText("hahó");
    QTest::keyClick(asztal.ChatUzen(), Qt::Key_Return);
    ASSERT_EQ(enter.count(), 1);
    EXPECT_EQ(enter[0][0].toString(), "hahó");

    asztal.LeptetGomb(true, true);
    EXPECT_TRUE(asztal.LeptetoGomb()->isVisible());
    QTest::mouseClick(asztal.LeptetoGomb(), Qt::LeftButton);
    EXPECT_EQ(tovabb.count(), 1);

    asztal.Allapot(1, "Leosztás: 3");
    // A count of one also shows that the chat and button calls before it changed no status panel.
    ASSERT_EQ(allapot.count(), 1);
    EXPECT_EQ(allapot[0][1].toString(), "Leosztás: 3");

    asztal.MegszakitGomb()->setEnabled(true);
    // The reset disables the input and the interrupt button again, so whoever starts the next game
    // has to enable them anew.
    asztal.Alaphelyzet();
    EXPECT_EQ(asztal.ChatLista()->count(), 0);
    EXPECT_FALSE(asztal.ChatUzen()->isEnabled());
    EXPECT_FALSE(asztal.MegszakitGomb()->isEnabled());
    EXPECT_FALSE(asztal.LeptetoGomb()->isVisible());
    EXPECT_EQ(asztal.AllapotSzoveg(1), "");
}

}  // namespace
}  // namespace tippkaro
