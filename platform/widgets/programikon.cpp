#include "platform/widgets/programikon.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace platform {

QIcon programIkon(const QString& program) {
    const QString nev = QStringLiteral("kisprogramok-") + program;
    QIcon ikon = QIcon::fromTheme(nev);
    if (!ikon.isNull()) return ikon;
    // Without a theme that knows it (a bare window manager, or a prefix the desktop does not
    // search), the files themselves.
    QStringList mappak{QCoreApplication::applicationDirPath() + QStringLiteral("/../share")};
    mappak += QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    for (const QString& mappa : mappak) {
        const QDir hicolor(mappa + QStringLiteral("/icons/hicolor"));
        for (const int meret : {16, 32, 48, 64, 128, 256}) {
            const QString fajl = hicolor.filePath(QStringLiteral("%1x%1/apps/%2.png").arg(meret).arg(nev));
            if (QFileInfo::exists(fajl)) ikon.addFile(fajl, QSize(meret, meret));
        }
        if (!ikon.isNull()) break;
    }
    return ikon;
}

}  // namespace platform
