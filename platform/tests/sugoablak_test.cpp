/*
 * Drives SugoAblak with small pages written into a temporary folder, and checks which page opens,
 * whether the help is available, where the window appears and how Esc closes it.
 */
#include "platform/widgets/sugoablak.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

using platform::SugoAblak;

namespace {
// ASSERT_TRUE needs a function returning void and leaves only this one. The file is closed, with
// its bytes written, when f goes out of scope.
void ir(const QString& utvonal, const char* html) {
    QFile f(utvonal);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(html);
}
}  // namespace

TEST(SugoAblak, OpensContentsAndTopicsByNumber) {
    QTemporaryDir mappa;
    ir(mappa.filePath("index.html"), "<h1>Tartalom</h1><a href='tema12.html'>Tizenkettő</a>");
    ir(mappa.filePath("tema12.html"), "<h1>Tizenkettő</h1>");
    SugoAblak sugo(mappa.path(), "Súgó");
    ASSERT_TRUE(sugo.elerheto());

    sugo.tema(12);
    EXPECT_EQ(sugo.aktualisOldal(), "tema12.html");
    EXPECT_TRUE(sugo.isVisible());
    // The folder has no tema99.html, so the page changes from topic 12 to the contents.
    sugo.tema(99);
    EXPECT_EQ(sugo.aktualisOldal(), "index.html");
    sugo.tartalom();
    EXPECT_EQ(sugo.aktualisOldal(), "index.html");
}

TEST(SugoAblak, MissingFolderIsNotAvailable) {
    QTemporaryDir mappa;
    SugoAblak sugo(mappa.filePath("nincs"), "Súgó");
    EXPECT_FALSE(sugo.elerheto());
}

TEST(SugoAblak, OpensCentredOverTheProgramWindow) {
    QTemporaryDir mappa;
    ir(mappa.filePath("index.html"), "<h1>Tartalom</h1>");
    QWidget program;
    program.setGeometry(100, 80, 700, 500);
    program.show();
    program.activateWindow();
    // The help window asks for the application's active window when it opens, so the wait has to
    // come before tartalom().
    ASSERT_TRUE(QTest::qWaitForWindowActive(&program));

    SugoAblak sugo(mappa.path(), "Súgó");
    sugo.tartalom();
    // Within a few pixels: frames differ between platforms.
    EXPECT_LE((sugo.frameGeometry().center() - program.frameGeometry().center()).manhattanLength(), 10);
}

TEST(SugoAblak, EscapeClosesItFromThePage) {
    QTemporaryDir mappa;
    ir(mappa.filePath("index.html"), "<h1>Tartalom</h1><a href='tema1.html'>Egy</a>");
    SugoAblak sugo(mappa.path(), "Súgó");
    sugo.tartalom();
    ASSERT_TRUE(sugo.isVisible());
    // The key is sent to the browser, not to the window: the browser leaves Esc unhandled and Qt
    // passes it on to its parent.
    QTest::keyClick(sugo.findChild<QTextBrowser*>(), Qt::Key_Escape);
    EXPECT_FALSE(sugo.isVisible());
}
