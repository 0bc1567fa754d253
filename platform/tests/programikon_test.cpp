/*
 * Puts a red 16-pixel and a blue 48-pixel icon into a temporary data folder and points
 * XDG_DATA_HOME at it, so that the colour tells which file programIkon chose for a size. A name
 * without files has to give a null icon.
 */
#include "platform/widgets/programikon.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

TEST(ProgramIkon, ComesFromTheInstalledIcons) {
    QTemporaryDir adatok;
    const QDir hicolor(adatok.filePath("icons/hicolor"));
    for (const int meret : {16, 48}) {
        ASSERT_TRUE(hicolor.mkpath(QStringLiteral("%1x%1/apps").arg(meret)));
        QImage kep(meret, meret, QImage::Format_ARGB32);
        kep.fill(meret == 16 ? Qt::red : Qt::blue);
        ASSERT_TRUE(
            kep.save(hicolor.filePath(QStringLiteral("%1x%1/apps/kisprogramok-proba.png").arg(meret))));
    }
    const bool voltRegi = qEnvironmentVariableIsSet("XDG_DATA_HOME");
    const QByteArray regi = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(adatok.path()));
    const QIcon ikon = platform::programIkon("proba");
    const QIcon nincs = platform::programIkon("nincsilyen");
    // Put back before the assertions on the icons, since a failing ASSERT leaves the function and
    // later tests would keep the changed folder.
    if (voltRegi) {
        qputenv("XDG_DATA_HOME", regi);
    } else {
        qunsetenv("XDG_DATA_HOME");
    }

    ASSERT_FALSE(ikon.isNull());
    EXPECT_EQ(ikon.pixmap(16, 16).toImage().pixelColor(8, 8), QColor(Qt::red));
    EXPECT_EQ(ikon.pixmap(48, 48).toImage().pixelColor(24, 24), QColor(Qt::blue));
    EXPECT_TRUE(nincs.isNull());
}
