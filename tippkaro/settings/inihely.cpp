/*
 * Finds the path of the settings file: ParancssoriIni looks for one named by the user, and
 * IniFajlHelye chooses between the two folders it is given.
 */
#include "tippkaro/settings/inihely.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace tippkaro {

namespace {

bool IrhatoFajl(const std::filesystem::path& ut) {
    QFile fajl(QString::fromStdString(ut.string()));
    // Append creates a missing file but keeps the contents of an existing one, which plain
    // WriteOnly would empty.
    return fajl.open(QIODevice::Append);
}

}  // namespace

std::filesystem::path IniFajlHelye(const std::filesystem::path& programMappa,
                                   const std::filesystem::path& felhasznaloMappa) {
    const std::filesystem::path programbeli = programMappa / kIniFajlNev;
    if (IrhatoFajl(programbeli)) return programbeli;
    QDir().mkpath(QString::fromStdString(felhasznaloMappa.string()));
    return felhasznaloMappa / kIniFajlNev;
}

std::filesystem::path FelhasznaloiMappa() {
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation).toStdString();
}

std::optional<std::filesystem::path> ParancssoriIni(const QStringList& argumentumok) {
    // Element 0 is the program itself. The first match wins.
    for (qsizetype i = 1; i < argumentumok.size(); ++i) {
        const QString& a = argumentumok[i];
        // "--ini" as the last argument has no path after it and is passed over.
        if (a == QLatin1String("--ini") && i + 1 < argumentumok.size()) {
            return argumentumok[i + 1].toStdString();
        }
        if (a.startsWith(QLatin1String("--ini="))) return a.mid(6).toStdString();
    }
    return std::nullopt;
}

}  // namespace tippkaro
