/*
 * Moves the settings between the shared record and the dialog's editable fields: it fills the
 * fields on showing, and on closing checks them, puts them back into the record and writes them to
 * the ini file, while the password goes to its own store. FormShow has to run before FormClose,
 * which takes the fields as they stand. Checking and storing alternate, so a close refused for its
 * port has already kept the name. Failed writes are gathered in one flag and reported in a single
 * box.
 */
#include "tippkaro/settings/tbeallitasoklogika.h"

#include <QString>

#include "tippkaro/settings/beallitasokfajl.h"
#include "tippkaro/settings/egeszszam.h"

namespace tippkaro {

namespace {
constexpr const char* kRosszNev = "Rossz név";
}

TBeallitasokLogika::TBeallitasokLogika(platform::UzenetAblakok& uzenetek, TBeallitasok& beallitasok,
                                       TIniFajl& ini, TJelszoTarolo& jelszo)
    : uzenetek_(uzenetek), beallitasok_(beallitasok), ini_(ini), jelszo_(jelszo) {}

std::string TBeallitasokLogika::Masodperc() const {
    return std::to_string(ReakcioPozicio * 10) + " másodperc";
}

void TBeallitasokLogika::FormShow() {
    listaTorolhato_ = !beallitasok_.Szerverek[0].empty();
    NevMezo = beallitasok_.Nev;
    SzerverPort = std::to_string(beallitasok_.SzerverPort);
    Jelszo = beallitasok_.SzerverJelszo;
    // Positions are steps of ten, so 70 becomes 7; the integer division drops a remainder.
    ReakcioPozicio = beallitasok_.ReakcioIdo / 10;
    TiltottLapokHalvanyan = beallitasok_.TiltottLapokHalvanyan;
    LapokJatekosElott = beallitasok_.LapokJatekosElott;
    RendezettKez = beallitasok_.RendezettKez;
    fokusz_ = TMezo::Nincs;
}

void TBeallitasokLogika::ReakcioIdoChange(int pozicio) {
    ReakcioPozicio = pozicio;
}

void TBeallitasokLogika::ListaTorolClick() {
    beallitasok_.Szerverek.fill({});
    // The flag is shared with FormClose; left set, an earlier failure would be reported again
    // here.
    irasHiba_ = false;
    Iras(SzerverekIr(ini_, beallitasok_));
    listaTorolhato_ = false;
    IrasHibaJelzes();
}

// The result is false in every case, so FormClose can return the call itself.
bool TBeallitasokLogika::NevRossz(const std::string& szoveg) {
    uzenetek_.mutat(platform::UzenetTipus::Informacio, kRosszNev, szoveg);
    fokusz_ = TMezo::Nev;
    return false;
}

bool TBeallitasokLogika::FormClose() {
    fokusz_ = TMezo::Nincs;
    irasHiba_ = false;
    // Characters are counted, not bytes: "Ödön" is 4 here though it takes 6 bytes in UTF-8.
    const int hossz = KarakterSzam(NevMezo);
    if (hossz < 1 || hossz > kMaxNevHossz) {
        return NevRossz("Neved legyen legalább 1, legfeljebb " + std::to_string(kMaxNevHossz) + " karakter!");
    }
    if (NevMezo.find_first_of("\x1e\x03") != std::string::npos) {
        return NevRossz("Nem megengedett karakterek a névben!");
    }
    if (QString::fromStdString(NevMezo).toLower() == QLatin1String("(szabad)") || NevMezo == "?") {
        return NevRossz("A név nem lehet '(Szabad)' vagy '?'");
    }
    if (NevMezo.find_first_not_of(' ') == std::string::npos) {
        return NevRossz("A név nem állhat csupa szóközből!");
    }
    beallitasok_.Nev = NevMezo;
    Iras(ini_.WriteString(IniKulcs::Beallitasok, IniKulcs::Nev, NevMezo));

    // Text such as "53x" gives no number, so !port has to be tested before *port is read.
    const auto port = EgeszSzam(SzerverPort);
    if (!port || *port < kMinPort || *port > kMaxPort) {
        uzenetek_.mutat(platform::UzenetTipus::Informacio, "Rossz port",
                        "A port " + std::to_string(kMinPort) + " és " + std::to_string(kMaxPort) +
                            " közötti szám lehet!");
        fokusz_ = TMezo::Port;
        // The name may have failed to write above, and this early return would otherwise hide
        // that.
        IrasHibaJelzes();
        return false;
    }
    beallitasok_.SzerverPort = *port;
    Iras(ini_.WriteInteger(IniKulcs::Beallitasok, IniKulcs::SzerverPort, *port));

    beallitasok_.SzerverJelszo = Jelszo;
    // The result is kept for later, so that the old key is deleted before a warning box appears.
    const bool jelszoTarolva = jelszo_.Tarol(Jelszo);
    // The key of older files goes whatever the store says: the password is never left in the clear.
    Iras(ini_.DeleteKey(IniKulcs::Beallitasok, IniKulcs::SzerverJelszo));
    // A store that refuses does not hold the dialog open; the password stays in beallitasok_ for
    // this run.
    if (!jelszoTarolva) {
        uzenetek_.mutat(platform::UzenetTipus::Figyelmeztetes, "Szerver jelszó",
                        TJelszoTarolo::kNemTarolhato);
    }

    beallitasok_.ReakcioIdo = ReakcioPozicio * 10;
    Iras(ini_.WriteInteger(IniKulcs::Beallitasok, IniKulcs::ReakcioIdo, beallitasok_.ReakcioIdo));

    beallitasok_.TiltottLapokHalvanyan = TiltottLapokHalvanyan;
    beallitasok_.LapokJatekosElott = LapokJatekosElott;
    beallitasok_.RendezettKez = RendezettKez;
    Iras(ini_.WriteBool(IniKulcs::Beallitasok, IniKulcs::TiltottLapokHalvanyan, TiltottLapokHalvanyan));
    Iras(ini_.WriteBool(IniKulcs::Beallitasok, IniKulcs::LapokJatekosElott, LapokJatekosElott));
    Iras(ini_.WriteBool(IniKulcs::Beallitasok, IniKulcs::RendezettKez, RendezettKez));
    IrasHibaJelzes();
    return true;
}

// Failures add up: a later success must not clear an earlier one.
void TBeallitasokLogika::Iras(bool sikeres) {
    irasHiba_ = irasHiba_ || !sikeres;
}

// One box for a failed file however many keys it refused; the values stay in effect for this run.
void TBeallitasokLogika::IrasHibaJelzes() {
    if (irasHiba_) uzenetek_.mutat(platform::UzenetTipus::Hiba, "Beállítások", ini_.Hiba());
}

}  // namespace tippkaro
