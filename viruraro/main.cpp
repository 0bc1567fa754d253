#include <QApplication>
#include <QDir>

#include "platform/felhasznalobeallitasok.h"
#include "platform/widgets/magyarqt.h"
#include "platform/widgets/programfajlok.h"
#include "platform/widgets/programikon.h"
#include "platform/widgets/qtuzenetek.h"
#include "platform/widgets/visszaallitas.h"
#include "viruraro/tviruraroeger.h"
#include "viruraro/virurarokonfig.h"
#include "viruraro_core/qt/trajzform.h"
#include "viruraro_core/qt/tterkepeszkozok.h"

// Viruraro [folder]: the map files and the settings are in the working folder, or in the folder
// given on the command line.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    platform::magyarQt(app);
    QApplication::setWindowIcon(platform::programIkon(QStringLiteral("viruraro")));
    const QStringList argumentumok = QApplication::arguments();
    if (argumentumok.size() > 1 && !QDir::setCurrent(argumentumok.at(1))) {
        platform::QtUzenetAblakok().mutat(
            platform::UzenetTipus::Hiba, "Nagyítás demonstráció",
            "A(z) \"" + argumentumok.at(1).toStdString() + "\" mappa nem nyitható meg.");
        return 1;
    }
    platform::FelhasznaloBeallitasok beallitasok(platform::FelhasznaloBeallitasok::programFajlja("Viruraro"));
    viruraro::TRajzForm ablak(viruraro::ViruraroKonfig());
    viruraro::TViruraroEger eger(ablak.Logika());
    ablak.setProgramKezelo(&eger);
    ablak.RitkitasTarolas(&beallitasok);
    // Nothing here depends on the window's size: a restored window keeps the user's last size.
    ablak.Visszaallitas().meretTarolas(&beallitasok);
    ablak.SugoMappaBeallit(platform::programFajlok(QStringLiteral("viruraro"), QStringLiteral("sugo")));
    ablak.Inditas(".");
    platform::QtUzenetAblakok uzenetek(&ablak);
    viruraro::TTerkepEszkozok eszkozok(ablak, eger, uzenetek);
    return QApplication::exec();
}
