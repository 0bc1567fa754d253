/*
 * Picks the folder of a program's data files by testing two places in order.
 */
#include "platform/widgets/programfajlok.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace platform {

QString programFajlok(const QString& program, const QString& nev) {
    const QDir programMappa(QCoreApplication::applicationDirPath());
    const QString mellette = programMappa.filePath(nev);
    if (QFileInfo(mellette).isDir()) return mellette;
    // cleanPath resolves the "..": from /opt/x/bin the path starts with /opt/x/share/kisprogramok.
    const QString telepitve = QDir::cleanPath(
        programMappa.filePath(QStringLiteral("../share/kisprogramok/%1/%2").arg(program, nev)));
    return QFileInfo(telepitve).isDir() ? telepitve : mellette;
}

}  // namespace platform
