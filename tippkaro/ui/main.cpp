#include <QApplication>

#include "platform/widgets/magyarqt.h"
#include "tippkaro/settings/beallitasokfajl.h"
#include "tippkaro/settings/inihely.h"
#include "tippkaro/settings/tkulcstartotitoktar.h"
#include "tippkaro/ui/tfoablak.h"
#include "tippkaro/ui/tjatekvezerlo.h"

int main(int argc, char** argv) {
    QApplication alkalmazas(argc, argv);
    platform::magyarQt(alkalmazas);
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
