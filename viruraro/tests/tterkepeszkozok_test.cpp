/*
 * Tests the tools added around the map window: zooming and panning by keys, the position and scale
 * display, bookmarks, and export to PNG and SVG. The fixture's key and wheel helpers finish the
 * waiting redraw themselves, so the view and the image agree after each call. Expected views come
 * from the same zoom function that the wheel uses, which ties the keys to the wheel. Exported
 * pictures are compared with the window's image or, for SVG, with positions computed from the
 * current view. Name questions and dialogs are answered by a replaced function or by a timer that
 * fires while the dialog is open.
 */
#include "viruraro_core/qt/tterkepeszkozok.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QSvgRenderer>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <QXmlStreamReader>
#include <filesystem>
#include <fstream>

#include "testsupport/felvevouzenetek.h"
#include "testsupport/ideiglenesmappa.h"
#include "viruraro/tviruraroeger.h"
#include "viruraro/virurarokonfig.h"
#include "viruraro_core/legkozelebbi.h"
#include "viruraro_core/nagyitas.h"
#include "viruraro_core/qt/tkepwidget.h"
#include "viruraro_core/qt/tkonyvjelzoform.h"
#include "viruraro_core/qt/tmeretaranyjel.h"
#include "viruraro_core/qt/tqtrajzfelulet.h"
#include "viruraro_core/qt/trajzform.h"
#include "viruraro_core/terkeprajz.h"

using namespace viruraro;

namespace {

// A window with its tools on a map of four points and three edges. D, inside the box, leads to A,
// so there is a route of two edges from D to C.
class TerkepEszkozokTeszt : public testing::Test {
protected:
    teszt::IdeiglenesMappa ideiglenes;
    std::filesystem::path mappa = ideiglenes.ut();
    teszt::FelvevoUzenetek uzenetek;
    TRajzForm ablak{ViruraroKonfig(), &uzenetek};
    TViruraroEger eger{ablak.Logika()};
    // Built in SetUp, after the map is loaded, and destroyed first, as it uses the window, eger
    // and the recorder.
    std::unique_ptr<TTerkepEszkozok> eszkozok;

    void SetUp() override {
        // Box 0..400 x 0..300 in 410 x 310: scale 1, base (x, y) on the image at (x + 5, 305 - y).
        std::ofstream(mappa / "pontok.txt") << "A              0         0\r\nB            400       300\r\n"
                                               "C            400         0\r\nD            100       100\r\n";
        std::ofstream(mappa / "elek.txt")
            << "A     B     \xC1tl\xF3\r\nA     C     Als\xF3\r\nD     A     R\xF6vid\r\n";
        ablak.setProgramKezelo(&eger);
        ablak.Inditas(mappa, QSize(410, 310));
        eszkozok = std::make_unique<TTerkepEszkozok>(ablak, eger, uzenetek);
        ablak.activateWindow();
        // Key presses reach the window's shortcuts when it is active, so the tests wait for that.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&ablak));
    }
    // Presses a key, then draws the view if a redraw is waiting, so the image can be compared
    // straight away.
    void Billentyu(Qt::Key kulcs, Qt::KeyboardModifiers mod = {}) {
        QTest::keyClick(&ablak, kulcs, mod);
        ablak.Logika().FuggoRajzolas();
    }
    // A wheel turn at a place in image pixels, 120 being one notch, with the waiting redraw done
    // at once.
    void Kerek(int delta, QPoint hely) {
        QWidget* nezo = ablak.findChild<QScrollArea*>()->viewport();
        const QPoint p = ablak.KepWidget()->mapTo(nezo, hely);
        QWheelEvent e(p, nezo->mapToGlobal(p), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(nezo, &e);
        ablak.Logika().FuggoRajzolas();
    }
    // A reference to the live view: tests that compare with an earlier state have to copy it
    // first.
    const TNezet& Nezet() { return ablak.Logika().Nezet(); }
};

TEST_F(TerkepEszkozokTeszt, PlusAndMinusAreWheelStepsAboutTheMiddle) {
    const TNezet kezdo = Nezet();
    Billentyu(Qt::Key_Plus);
    const TNezet egy = Nezet();
    // 1 means one step in and -1 one step out; (205, 155) is the middle of the 410 x 310 image.
    EXPECT_EQ(egy, KerekNagyitas(kezdo, 1, 205, 155).nezet);
    // The same as a wheel notch with the pointer in the middle of the image.
    ablak.Logika().Kezdokep();
    Kerek(120, QPoint(205, 155));
    EXPECT_EQ(Nezet(), egy);
    Billentyu(Qt::Key_Equal);  // "+" without Shift on a US keyboard
    const TNezet ketto = Nezet();
    EXPECT_EQ(ketto, KerekNagyitas(egy, 1, 205, 155).nezet);
    Billentyu(Qt::Key_Plus, Qt::KeypadModifier);
    Billentyu(Qt::Key_Minus, Qt::KeypadModifier);
    const TNezet harom = Nezet();
    // In and out again is worked out as two steps and not taken to be the starting view, because
    // rounding to whole base units may leave a difference.
    EXPECT_EQ(harom, KerekNagyitas(KerekNagyitas(ketto, 1, 205, 155).nezet, -1, 205, 155).nezet);
    Billentyu(Qt::Key_Minus);
    EXPECT_EQ(Nezet(), KerekNagyitas(harom, -1, 205, 155).nezet);
    // At the limits: zooming out past the whole network is the initial view, zooming in below ten
    // base pixels the wheel's one message.
    for (int i = 0; i < 5; ++i) Billentyu(Qt::Key_Minus);
    EXPECT_TRUE(Nezet().KezdoNezet());
    EXPECT_EQ(Nezet().Szorzo, 1.0);
    // Stops at the first message; the limit of 200 keeps the test from running for ever if none
    // comes.
    for (int i = 0; i < 200 && uzenetek.uzenetek.empty(); ++i) Billentyu(Qt::Key_Plus);
    ASSERT_EQ(uzenetek.szovegek(), std::vector<std::string>{"Túl nagy nagyítás!"});
    // The refused step leaves the last allowed view in place, still at least ten base units wide.
    EXPECT_GE(Nezet().Jobb - Nezet().Bal, 10);
    EXPECT_EQ(KerekNagyitas(Nezet(), 1, 205, 155).fajta, TKerekEredmeny::TulNagy);
}

TEST_F(TerkepEszkozokTeszt, ArrowsPanATenthAndHomeIsTheInitialView) {
    for (auto kulcs : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down}) {
        Billentyu(kulcs);
        EXPECT_TRUE(Nezet().KezdoNezet()) << kulcs;  // nowhere to go, as a drag never starts here
    }
    EXPECT_EQ(Nezet().Szorzo, 1.0);
    for (int i = 0; i < 10; ++i) Billentyu(Qt::Key_Plus);
    const TNezet n = Nezet();
    // One arrow step is a tenth of the visible width, rounded to a whole base unit as the view's
    // edges are.
    const int tized = static_cast<int>(Kerekit((n.Jobb - n.Bal) / 10.0));
    Billentyu(Qt::Key_Left);
    EXPECT_EQ(Nezet().Bal, n.Bal - tized);
    Billentyu(Qt::Key_Right);
    EXPECT_EQ(Nezet(), n);
    for (int i = 0; i < 20; ++i) Billentyu(Qt::Key_Left);
    // Panning stops exactly at the edge of the network, and neither the width nor the scale of the
    // view changes there.
    EXPECT_EQ(Nezet().Bal, 0);
    EXPECT_EQ(Nezet().Jobb - Nezet().Bal, n.Jobb - n.Bal);
    EXPECT_EQ(Nezet().Szorzo, n.Szorzo);
    Billentyu(Qt::Key_Home);
    EXPECT_TRUE(Nezet().KezdoNezet());
    EXPECT_TRUE(uzenetek.uzenetek.empty());
}

TEST_F(TerkepEszkozokTeszt, StatusBarShowsTheMapPositionUnderThePointerAndTheScaleBar) {
    QTest::mouseMove(ablak.KepWidget(), QPoint(105, 205));
    // The pointer's move may arrive through the event loop, so the text is waited for. Pixel (105,
    // 205) is base (100, 100).
    EXPECT_TRUE(QTest::qWaitFor([&] { return !eszkozok->KoordinataMezo()->text().isEmpty(); }, 2000));
    EXPECT_EQ(eszkozok->KoordinataMezo()->text(), "X: 100  Y: 100");
    // The two panels keep their own texts.
    EXPECT_EQ(ablak.Panel(0), "");
    EXPECT_EQ(ablak.Panel(1), "");
    // One pixel per map unit: a bar of 100 units, 100 pixels; on the screen, not in the image.
    TMeretaranyJel* jel = eszkozok->Meretarany();
    ASSERT_TRUE(jel->Meretarany());
    EXPECT_EQ(jel->Meretarany()->hossz, 100);
    EXPECT_EQ(jel->Meretarany()->kepPont, 100);
    EXPECT_EQ(jel->Felirat(), "100 egység");
    EXPECT_TRUE(jel->isVisible());
    // The scale bar lies over the map, so it must let clicks and drags through to it.
    EXPECT_TRUE(jel->testAttribute(Qt::WA_TransparentForMouseEvents));
    for (int i = 0; i < 20; ++i) Billentyu(Qt::Key_Plus);
    // Lets the bar catch up with the new view before it is read.
    QApplication::processEvents();
    const double ppe = Nezet().Szorzo;
    ASSERT_TRUE(jel->Meretarany());
    // The length is chosen from the pixels per map unit and the longest bar allowed; zoomed in,
    // the same space holds fewer units.
    EXPECT_EQ(jel->Meretarany()->hossz, MeretaranyValasztas(ppe, TMeretaranyJel::LegfeljebbPont)->hossz);
    EXPECT_LT(jel->Meretarany()->hossz, 100);
}

TEST_F(TerkepEszkozokTeszt, BookmarkSavedFromTheMenuAndVisitedFromTheList) {
    for (int i = 0; i < 6; ++i) Billentyu(Qt::Key_Plus);
    const TNezet mentett = Nezet();
    // Answers the name question without a dialog. The dash and the letters ő and ű show whether
    // such a name survives being saved and listed.
    eszkozok->nevKerdes = [] { return std::optional<std::string>("Fő tér – Árvíztűrő"); };
    ablak.findChild<QAction*>("nezetMentese")->trigger();
    ASSERT_TRUE(std::filesystem::exists(mappa / "konyvjelzok.txt"));
    Billentyu(Qt::Key_Home);
    // The list: the one bookmark, "Ugrás" shows it.
    QStringList nevek;
    // Set before the command, which blocks while the list is open; the click closes the list and
    // lets it return.
    QTimer::singleShot(0, &ablak, [&] {
        auto* d = ablak.findChild<TKonyvjelzoForm*>();
        ASSERT_TRUE(d);
        for (int i = 0; i < d->Lista()->count(); ++i) nevek << d->Lista()->item(i)->text();
        d->UgrasGomb()->click();
    });
    ablak.findChild<QAction*>("konyvjelzoLista")->trigger();
    EXPECT_EQ(nevek, QStringList{"Fő tér – Árvíztűrő"});
    EXPECT_EQ(Nezet(), mentett);
    // The menu lists it too.
    Billentyu(Qt::Key_Home);
    // Sent by hand, since the menu is not really opened here and takes in the bookmarks at this
    // signal.
    eszkozok->KonyvjelzoMenu()->aboutToShow();
    const auto akciok = eszkozok->KonyvjelzoMenu()->actions();
    // Three fixed entries come first, the bookmarks after them.
    ASSERT_EQ(akciok.size(), 4);
    EXPECT_EQ(akciok[3]->text(), "Fő tér – Árvíztűrő");
    akciok[3]->trigger();
    EXPECT_EQ(Nezet(), mentett);
    // Deleting asks first (answered Igen) and empties the file.
    QTimer::singleShot(0, &ablak, [&] {
        auto* d = ablak.findChild<TKonyvjelzoForm*>();
        ASSERT_TRUE(d);
        d->TorlesGomb()->click();
        EXPECT_EQ(d->Lista()->count(), 0);
        // With an empty list there is nothing to jump to.
        EXPECT_FALSE(d->UgrasGomb()->isEnabled());
        d->reject();
    });
    ablak.findChild<QAction*>("konyvjelzoLista")->trigger();
    // The recorder was given no answer in advance, so its default, yes, let the deletion go on.
    EXPECT_EQ(uzenetek.kerdesek.size(), 1u);
    EXPECT_TRUE(eszkozok->Konyvjelzok().Konyvjelzok().Lista().empty());
    // The file stays, with a length of 0, after the last bookmark is gone.
    EXPECT_EQ(std::filesystem::file_size(mappa / "konyvjelzok.txt"), 0u);
}

TEST_F(TerkepEszkozokTeszt, BookmarkNameDialogHasAFixedSize) {
    QSize legkisebb;
    QSize legnagyobb;
    QString cim;
    // The sizes are copied out while the dialog is open, and closing it lets the trigger below
    // return.
    QTimer::singleShot(0, &ablak, [&] {
        QWidget* dialogus = QApplication::activeModalWidget();
        ASSERT_TRUE(dialogus);
        cim = dialogus->windowTitle();
        legkisebb = dialogus->minimumSize();
        legnagyobb = dialogus->maximumSize();
        dialogus->close();
    });
    ablak.findChild<QAction*>("nezetMentese")->trigger();
    EXPECT_EQ(cim, "Nézet mentése");
    // Equal smallest and largest sizes mean that the user cannot resize the dialog.
    EXPECT_EQ(legkisebb, legnagyobb);
    EXPECT_GT(legkisebb.width(), 340);
}

TEST_F(TerkepEszkozokTeszt, PngExportIsTheImage) {
    Billentyu(Qt::Key_Plus);
    const QString fajl = QString::fromStdString((mappa / "kep").string());
    ASSERT_TRUE(eszkozok->KepMentes(fajl));
    // The name was given without an extension; the export added .png.
    const QImage mentett(fajl + ".png");
    ASSERT_FALSE(mentett.isNull());
    // QImage comparison takes the pixel format into account, so the loaded file is converted to
    // the format of the window's image first.
    EXPECT_EQ(mentett.convertToFormat(QImage::Format_RGB32), ablak.Kep());
    // An existing file is kept when the user says no.
    uzenetek.valaszok.push_back(platform::Valasz::Nem);
    // Changes the window's image, so that overwriting the file against the answer would show in
    // the comparison below.
    Billentyu(Qt::Key_Home);
    EXPECT_FALSE(eszkozok->KepMentes(fajl + ".png"));
    EXPECT_EQ(QImage(fajl + ".png").convertToFormat(QImage::Format_RGB32),
              mentett.convertToFormat(QImage::Format_RGB32));
    // A folder that does not exist: a clear message, nothing written.
    EXPECT_FALSE(eszkozok->KepMentes(QString::fromStdString((mappa / "nincs" / "kep.png").string())));
    ASSERT_FALSE(uzenetek.uzenetek.empty());
    // Just the last message is looked at, as earlier ones may be in the recorder.
    EXPECT_EQ(uzenetek.uzenetek.back().tipus, platform::UzenetTipus::Hiba);
    EXPECT_NE(uzenetek.uzenetek.back().szoveg.find("nincs/kep.png"), std::string::npos);
}

TEST_F(TerkepEszkozokTeszt, ExportDrawingEqualsTheWindowsImage) {
    auto& t = ablak.Logika().Beallitasok();
    t.Sor(1).SetAzonositoLatszik(true);
    t.Sor(2).SetAzonositoLatszik(true);
    // A measurement and a route stay on the map while it is zoomed and moved.
    ablak.mpAltClick("mp1_5");
    QTest::mouseClick(ablak.KepWidget(), Qt::LeftButton, {}, QPoint(40, 250));
    QTest::mouseClick(ablak.KepWidget(), Qt::LeftButton, {}, QPoint(200, 200));
    QTest::mouseClick(ablak.KepWidget(), Qt::LeftButton, {}, QPoint(300, 100));
    // Ends the measurement without adding a point, which is why three are expected below.
    QTest::mouseClick(ablak.KepWidget(), Qt::RightButton, {}, QPoint(300, 100));
    // Changing to route mode must keep the finished measurement, so that both are on the map
    // together.
    ablak.mpAltClick("mp1_6");
    QTest::mouseClick(ablak.KepWidget(), Qt::LeftButton, {}, QPoint(105, 205));  // D
    QTest::mouseClick(ablak.KepWidget(), Qt::LeftButton, {}, QPoint(405, 305));  // C
    ASSERT_TRUE(ablak.Logika().MeresUtvonal().Ut());
    ASSERT_EQ(ablak.Logika().MeresUtvonal().MeresVonal().Pontok().size(), 3u);
    // Label thinning is tried off and on, each at three views, as it changes which labels are
    // drawn.
    for (bool ritkitas : {false, true}) {
        ablak.Logika().FeliratRitkitasBeallit(ritkitas);
        for (int lepes = 0; lepes < 3; ++lepes) {
            QImage kep(ablak.Kep().size(), QImage::Format_RGB32);
            TQtRajzFelulet felulet(kep);
            // Draws the map on a separate image from the same logic; being equal pixel for pixel
            // shows that the export and the window draw alike.
            TerkepRajz(ablak.Logika(), felulet);
            EXPECT_EQ(kep, ablak.Kep()) << ritkitas << " " << lepes;
            // The next round has another scale and position, so the drawing is not checked in the
            // initial view alone.
            Billentyu(Qt::Key_Plus);
            Billentyu(Qt::Key_Left);
        }
    }
}

TEST_F(TerkepEszkozokTeszt, SvgExportHoldsTheVisibleEdgesPointsAndLabels) {
    auto& t = ablak.Logika().Beallitasok();
    t.Sor(1).SetAzonositoLatszik(true);
    t.Sor(2).SetAzonositoLatszik(true);
    // Zoomed on the lower left: A, D and part of every edge are in view, C and B are not.
    TNezet n = Nezet();
    // The view takes in x 0 to 150 and y 0 to 112: A (0, 0) and D (100, 100) are inside, while B
    // and C, both at x = 400, are outside.
    n.Terulet(0, 150, 0, 112);
    eger.UjNezet(n);
    const QString fajl = QString::fromStdString((mappa / "terkep.svg").string());
    ASSERT_TRUE(eszkozok->KepMentes(fajl));
    EXPECT_TRUE(QSvgRenderer(fajl).isValid());
    QFile f(fajl);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&f);
    QStringList szovegek;
    QString vonalak;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        // Reading the text moves the reader on to the closing tag, so the test for polyline below
        // does not match in the same round.
        if (xml.name() == QStringLiteral("text")) szovegek << xml.readElementText().trimmed();
        if (xml.name() == QStringLiteral("polyline"))
            vonalak += xml.attributes().value("points").toString() + "|";
    }
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    // The labels in view; those of B, C and of the two long edges (their middles) are off the image.
    EXPECT_EQ(szovegek, (QStringList{"A", "D", "Rövid"}));
    // Points are numbered from 1 in file order: A is 1, B 2, C 3 and D 4.
    const auto hely = [&](int i) { return PontKepernyon(ablak.Logika().Halozat(), Nezet(), i); };
    const auto vonal = [&](int a, int b) {
        const auto p = hely(a), q = hely(b);
        return QStringLiteral("%1,%2 %3,%4").arg(p.x).arg(p.y).arg(q.x).arg(q.y);
    };
    // The line is written with the full position of B, though B is off the image: edges are not
    // cut at the border.
    EXPECT_TRUE(vonalak.contains(vonal(1, 2))) << vonalak.toStdString();
    EXPECT_TRUE(vonalak.contains(vonal(1, 3))) << vonalak.toStdString();
    EXPECT_TRUE(vonalak.contains(vonal(4, 1))) << vonalak.toStdString();
}

}  // namespace
