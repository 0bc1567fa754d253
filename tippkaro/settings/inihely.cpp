#include "tippkaro/settings/inihely.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QStandardPaths>

#include "platform/beallitasmappa.h"

namespace tippkaro {

namespace {

// The existing file is opened for appending and a missing one created empty, as a first save
// would. A pipe, a device or a read-only file there would make every save fail.
bool IrhatoFajl(const std::filesystem::path& ut) {
    const int fd =
        ::open(ut.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd < 0) return false;
    struct stat adatok {};
    const bool irhato =
        ::fstat(fd, &adatok) == 0 && S_ISREG(adatok.st_mode) && (adatok.st_mode & S_IWUSR) != 0;
    ::close(fd);
    return irhato;
}

}  // namespace

std::filesystem::path IniFajlHelye(const std::filesystem::path& programMappa,
                                   const std::filesystem::path& felhasznaloMappa) {
    const std::filesystem::path programbeli = programMappa / kIniFajlNev;
    if (platform::beallitasMappaAlkalmas(programMappa) && IrhatoFajl(programbeli)) return programbeli;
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
