/*
 * Starts the program in one of three ways: it prints the help, hosts without windows, or opens the
 * main window. main decides this from the raw arguments before any Qt application object exists,
 * because hosting needs a QCoreApplication and the window a QApplication. Both ways then load the
 * ini file, the settings and the password before they build their main object and enter the event
 * loop.
 */
#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <cstdio>
#include <cstring>

#include "platform/widgets/magyarqt.h"
#include "platform/widgets/programikon.h"
#include "tippkaro/settings/beallitasokfajl.h"
#include "tippkaro/settings/inihely.h"
#include "tippkaro/settings/tkulcstartotitoktar.h"
#include "tippkaro/ui/kiszolgaloparancssor.h"
#include "tippkaro/ui/tfoablak.h"
#include "tippkaro/ui/tjatekvezerlo.h"
#include "tippkaro/ui/tkiszolgalo.h"

namespace {

// Every line of the host's output starts with the local time and its offset from UTC.
std::string Idobelyeg() {
    const QDateTime most = QDateTime::currentDateTime();
    // Qt::ISODate prints no offset for a plain local time; after the conversion to a fixed offset
    // it does, as in 12:00:00+01:00.
    return most.toOffsetFromUtc(most.offsetFromUtc()).toString(Qt::ISODate).toStdString();
}

// "--kiszolgalo [--port N] [--ini FILE]": hosting without windows, also with no display at all.
int Kiszolgalo(int argc, char** argv) {
    QCoreApplication alkalmazas(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Tippkaro"));
    const auto ki = [](const std::string& sor) {
        std::fprintf(stdout, "%s %s\n", Idobelyeg().c_str(), sor.c_str());
        // Output to a file or a pipe is buffered in blocks, so without the flush a log would lag
        // behind the events.
        std::fflush(stdout);
    };
    const QStringList argumentumok = QCoreApplication::arguments();
    const tippkaro::TKiszolgaloKapcsolok kapcsolok = tippkaro::KiszolgaloKapcsolok(argumentumok);
    if (!kapcsolok.Hiba.empty()) {
        ki(kapcsolok.Hiba);
        // A bad option shares its exit code with settings that have no network seat, as the help
        // text says.
        return tippkaro::TKiszolgalo::NincsHalozatiSzek;
    }
    const auto megadott = tippkaro::ParancssoriIni(argumentumok);
    tippkaro::TIniFajl ini(megadott
                               ? *megadott
                               : tippkaro::IniFajlHelye(QCoreApplication::applicationDirPath().toStdString(),
                                                        tippkaro::FelhasznaloiMappa()));
    tippkaro::TBeallitasok beallitasok = tippkaro::BeallitasokBetolt(ini);
    // Tests whether the option was given, not its value, so --port 0 replaces the loaded port too.
    // It has to follow the loading, which fills the whole structure.
    if (kapcsolok.Port) beallitasok.SzerverPort = *kapcsolok.Port;
    const auto tipusok = tippkaro::TKiszolgalo::SzekTipusok(tippkaro::SzekTipusokBetolt(ini));
    if (!tipusok) {
        ki("Nincs hálózati szék a \"Jatekosok\" szakaszban: legalább egy szék legyen 1-es típusú (hálózati "
           "játékos).");
        return tippkaro::TKiszolgalo::NincsHalozatiSzek;
    }
    beallitasok.SzekTipusok = *tipusok;
    tippkaro::TKulcstartoTitokTar titokTar(QStringLiteral("Tippkaro"));
    tippkaro::TJelszoTarolo jelszo(titokTar);
    beallitasok.SzerverJelszo = jelszo.Betolt(ini);

    tippkaro::TKiszolgalo kiszolgalo(beallitasok, ki);
    kiszolgalo.JelzesekKezelese();
    // 1 is the exit code the help text gives for a port that cannot be used.
    if (!kiszolgalo.Indit()) return 1;
    return QCoreApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
    QStringList argumentumok;
    // Converted by hand, since QCoreApplication::arguments() needs an application object, and a
    // QApplication cannot start without a display.
    for (int i = 0; i < argc; ++i) argumentumok.append(QString::fromLocal8Bit(argv[i]));
    if (tippkaro::SugoKell(argumentumok)) {
        std::fputs(tippkaro::ParancssorSugo().c_str(), stdout);
        return 0;
    }
    for (int i = 1; i < argc; ++i) {
        // The word may stand anywhere on the line; KiszolgaloKapcsolok then checks the rest.
        if (std::strcmp(argv[i], "--kiszolgalo") == 0) return Kiszolgalo(argc, argv);
    }
    QApplication alkalmazas(argc, argv);
    platform::magyarQt(alkalmazas);
    QApplication::setWindowIcon(platform::programIkon(QStringLiteral("tippkaro")));
    // The name keys the user's configuration folder and the keyring entry, so it carries no version.
    QApplication::setApplicationName(QStringLiteral("Tippkaro"));

    const auto megadott = tippkaro::ParancssoriIni(QApplication::arguments());
    tippkaro::TIniFajl ini(megadott ? *megadott
                                    : tippkaro::IniFajlHelye(QApplication::applicationDirPath().toStdString(),
                                                             tippkaro::FelhasznaloiMappa()));
    tippkaro::TBeallitasok beallitasok = tippkaro::BeallitasokBetolt(ini);
    tippkaro::TKulcstartoTitokTar titokTar(QStringLiteral("Tippkaro"));
    tippkaro::TJelszoTarolo jelszo(titokTar);
    beallitasok.SzerverJelszo = jelszo.Betolt(ini);

    // Locals are destroyed in reverse order, so jatek goes first, then the window, and only then
    // the settings, ini file and password store that were handed to them.
    tippkaro::TFoAblak ablak(beallitasok, ini, jelszo);
    tippkaro::TJatekVezerlo jatek(ablak, beallitasok, ini);
    ablak.show();
    return QApplication::exec();
}
