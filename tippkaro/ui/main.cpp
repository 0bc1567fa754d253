#include <QApplication>
#include <QCoreApplication>
#include <cstdio>
#include <cstring>

#include "platform/widgets/magyarqt.h"
#include "platform/widgets/programikon.h"
#include "tippkaro/settings/beallitasokfajl.h"
#include "tippkaro/settings/inihely.h"
#include "tippkaro/settings/tkulcstartotitoktar.h"
#include "tippkaro/ui/tfoablak.h"
#include "tippkaro/ui/tjatekvezerlo.h"
#include "tippkaro/ui/tkiszolgalo.h"

namespace {

// "--kiszolgalo [--port N] [--ini FILE]": hosting without windows, also with no display at all.
int Kiszolgalo(int argc, char** argv) {
    QCoreApplication alkalmazas(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Tippkaro"));
    const auto ki = [](const std::string& sor) {
        std::fprintf(stdout, "%s\n", sor.c_str());
        std::fflush(stdout);
    };
    const QStringList argumentumok = QCoreApplication::arguments();
    const auto megadott = tippkaro::ParancssoriIni(argumentumok);
    tippkaro::TIniFajl ini(megadott
                               ? *megadott
                               : tippkaro::IniFajlHelye(QCoreApplication::applicationDirPath().toStdString(),
                                                        tippkaro::FelhasznaloiMappa()));
    tippkaro::TBeallitasok beallitasok = tippkaro::BeallitasokBetolt(ini);
    for (qsizetype i = 0; i < argumentumok.size(); ++i) {
        QString ertek;
        if (argumentumok[i] == QStringLiteral("--port") && i + 1 < argumentumok.size()) {
            ertek = argumentumok[i + 1];
        } else if (argumentumok[i].startsWith(QStringLiteral("--port="))) {
            ertek = argumentumok[i].mid(7);
        } else {
            continue;
        }
        bool szam = false;
        const int port = ertek.toInt(&szam);
        if (!szam || port < 0 || port > 65535) {
            ki("Hibás port: \"" + ertek.toStdString() +
               "\". A port 0 (bármely szabad port) vagy 1 és 65535 közötti egész szám.");
            return tippkaro::TKiszolgalo::NincsHalozatiSzek;
        }
        beallitasok.SzerverPort = port;
    }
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
    if (!kiszolgalo.Indit()) return 1;
    return QCoreApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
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

    tippkaro::TFoAblak ablak(beallitasok, ini, jelszo);
    tippkaro::TJatekVezerlo jatek(ablak, beallitasok, ini);
    ablak.show();
    return QApplication::exec();
}
