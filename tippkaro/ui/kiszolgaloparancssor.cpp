/*
 * Reads the options of the windowless start and holds the help text. KiszolgaloKapcsolok walks the
 * arguments once and stops at the first error, so its result carries either a message or usable
 * options.
 */
#include "tippkaro/ui/kiszolgaloparancssor.h"

namespace tippkaro {
namespace {

constexpr const char* HibasPortVege = "A port 0 (bármely szabad port) vagy 1 és 65535 közötti egész szám.";

}  // namespace

TKiszolgaloKapcsolok KiszolgaloKapcsolok(const QStringList& argumentumok) {
    TKiszolgaloKapcsolok k;
    // Index 0 is the program's name. A repeated --port is allowed, and the last one counts.
    for (qsizetype i = 1; i < argumentumok.size() && k.Hiba.empty(); ++i) {
        const QString& a = argumentumok[i];
        if (a == QLatin1String("--kiszolgalo")) continue;
        // Has to come before the values are read: the ++i steps below rely on a following argument
        // being there.
        if ((a == QLatin1String("--ini") || a == QLatin1String("--port")) && i + 1 == argumentumok.size()) {
            k.Hiba =
                "Hiányzik a(z) " + a.toStdString() + " kapcsoló értéke. A kapcsolók leírása: Tippkaro --help";
            break;
        }
        if (a == QLatin1String("--ini")) {
            // Steps over the path, which would otherwise be refused as an unknown option.
            ++i;
            continue;
        }
        if (a.startsWith(QLatin1String("--ini="))) continue;
        QString ertek;
        if (a == QLatin1String("--port")) {
            // Takes whatever follows, even another option: "--port --ini" is reported as the bad
            // port "--ini".
            ertek = argumentumok[++i];
        } else if (a.startsWith(QLatin1String("--port="))) {
            // 7 is the length of "--port=". With nothing after it, toInt fails and the bad port
            // message follows.
            ertek = a.mid(7);
        } else {
            k.Hiba = "Ismeretlen kapcsoló: \"" + a.toStdString() + "\". A kapcsolók leírása: Tippkaro --help";
            break;
        }
        bool szam = false;
        // toInt clears szam for text that is no whole number and for one too large for int, so
        // 70000 gets as far as the range check while 99999999999 fails before it.
        const int port = ertek.toInt(&szam);
        if (!szam || port < 0 || port > 65535) {
            k.Hiba = "Hibás port: \"" + ertek.toStdString() + "\". " + HibasPortVege;
        } else {
            // Without --port this stays unset, which lets the caller tell a missing option from
            // port 0.
            k.Port = port;
        }
    }
    return k;
}

bool SugoKell(const QStringList& argumentumok) {
    // Looks at every argument after the program's name, so the help option also counts when it
    // stands where another option's value would.
    for (qsizetype i = 1; i < argumentumok.size(); ++i) {
        if (argumentumok[i] == QLatin1String("-h") || argumentumok[i] == QLatin1String("--help")) return true;
    }
    return false;
}

std::string ParancssorSugo() {
    // A raw string, so the line breaks, quotes and indents here are exactly what the terminal
    // shows.
    return R"(Használat:
  Tippkaro [--ini FÁJL]
      A kártyajáték ablakkal.
  Tippkaro --kiszolgalo [--port N] [--ini FÁJL]
      Játék kiszolgálása ablak nélkül, kijelző nélkül is, felügyelet nélküli futásra.

Kapcsolók:
  --kiszolgalo   Ablak nélküli kiszolgálás. A székek a beállítások fájljának "Jatekosok"
                 szakaszából jönnek (Jatekos1-Jatekos5: 1 hálózati játékos, 2 kezdő, 3 profi
                 gépi játékos, 0 és 4 üres szék; legalább egy hálózati szék kell), a név, a
                 játékszabályok, a reakcióidő és a jelszó szintén a beállításokból. A játék
                 magától indul, amint minden hálózati szék foglalt és készen áll; utána a
                 székek visszaállnak a beállítások szerintire. Akinek játék közben megszakadt
                 a kapcsolata, ugyanazzal a névvel visszaléphet, és a következő leosztástól
                 újra ő játszik a számítógép helyett.
  --port N       A figyelt TCP port: 0 (bármely szabad port) vagy 1-65535. Alapból a
                 beállítások SzerverPort értéke (5300).
  --ini FÁJL     A beállítások fájlja. Alapból a program mappájában lévő Tippkaro.ini, ha
                 írható, különben a felhasználó ~/.config/Tippkaro/Tippkaro.ini fájlja.
  -h, --help     Ez a leírás.

A kiszolgáló kimenete eseményenként egy sor, ISO 8601 időbélyeggel; az ismétlődő
elutasításokat percenként egy sor összegzi. SIGINT vagy SIGTERM rendben leállítja.

Kilépési kód: 0 leállítás után, 1 ha a port nem használható, 2 hibás kapcsoló vagy
hálózati szék nélküli beállítás esetén.
)";
}

}  // namespace tippkaro
