/*
 * Starts the Qt application, makes the folder given as first argument the working folder, and
 * builds the window from a configuration that has to outlive it. The command handler is made on
 * the window's logic and connected before start-up reads the working folder; the map tools, which
 * need both window and handler, come last before the event loop.
 */
#include <QApplication>
#include <QDir>
#include <QStandardPaths>

#include "fokuszolo/fokuszolokonfig.h"
#include "fokuszolo/programmappa.h"
#include "fokuszolo/qt/fokuszolobekotes.h"
#include "fokuszolo/tfokuszolokezelo.h"
#include "platform/felhasznalobeallitasok.h"
#include "platform/widgets/magyarqt.h"
#include "platform/widgets/programfajlok.h"
#include "platform/widgets/programikon.h"
#include "platform/widgets/qtuzenetek.h"
#include "viruraro_core/qt/trajzform.h"
#include "viruraro_core/qt/tterkepeszkozok.h"

// Fokuszolo [folder]: the map files and the default settings file are in the working folder, or
// in the folder given on the command line.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    platform::magyarQt(app);
    QApplication::setWindowIcon(platform::programIkon(QStringLiteral("fokuszolo")));
    QApplication::setApplicationName(QStringLiteral("Fokuszolo"));
    const QStringList argumentumok = QApplication::arguments();
    // Has to run before start-up, because "." below means the folder set here. A folder that
    // cannot be entered ends the program with 1.
    if (argumentumok.size() > 1 && !QDir::setCurrent(argumentumok.at(1))) {
        platform::QtUzenetAblakok().mutat(
            platform::UzenetTipus::Hiba, "Nagyítás demonstráció",
            "A(z) \"" + argumentumok.at(1).toStdString() + "\" mappa nem nyitható meg.");
        return 1;
    }
    // Kept as a local, not a temporary. Locals are destroyed in reverse order, so the tools go
    // before the handler and the handler before the window.
    const viruraro::TProgramKonfig konfig = fokuszolo::FokuszoloKonfig(fokuszolo::ProgramMappa(
        QApplication::applicationDirPath().toStdString(),
        QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation).toStdString()));
    platform::FelhasznaloBeallitasok beallitasok(platform::FelhasznaloBeallitasok::programFajlja("Fokuszolo"));
    viruraro::TRajzForm ablak(konfig);
    fokuszolo::TFokuszoloKezelo kezelo(ablak.Logika());
    fokuszolo::FokuszoloBekotes(ablak, kezelo);
    ablak.RitkitasTarolas(&beallitasok);
    ablak.SugoMappaBeallit(platform::programFajlok(QStringLiteral("fokuszolo"), QStringLiteral("sugo")));
    ablak.Inditas(".");
    platform::QtUzenetAblakok uzenetek(&ablak);
    viruraro::TTerkepEszkozok eszkozok(ablak, kezelo, uzenetek);
    return QApplication::exec();
}
