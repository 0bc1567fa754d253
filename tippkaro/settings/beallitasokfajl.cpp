/*
 * Reads the settings from an ini file into TBeallitasok and writes selected groups of them back.
 * Loading never fails: a value that is missing or out of range is replaced by a default, so the
 * rest of the program gets numbers within the limits given here. Names and seat types have rules
 * of their own, in BetoltottNev and SzekTipusokBetolt. The key functions are shared by reading and
 * writing, which keeps both on the same entries. The writers return false if a write failed, but
 * still attempt the remaining ones.
 */
#include "tippkaro/settings/beallitasokfajl.h"

#include <QString>

#include "tippkaro/settings/egeszszam.h"

namespace tippkaro {

namespace {

// Both limits are allowed. A value outside them gives alap, not the nearest limit: with 0 to 10
// and a default of 5, an 11 becomes 5.
int Tartomanyban(int ertek, int tol, int ig, int alap) {
    return ertek < tol || ertek > ig ? alap : ertek;
}

// A missing key, or one that is not a whole number, gives none.
std::optional<int> OpcionalisEgesz(const TIniFajl& ini, const char* kulcs) {
    return EgeszSzam(ini.ReadString(IniKulcs::Beallitasok, kulcs, ""));
}

// The first `darab` characters of UTF-8 text.
std::string Eleje(const std::string& utf8, int darab) {
    int latott = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a character, so only the others are counted and the
        // cut never splits one. For "Ágó" and 2, the count reaches 2 at "g", and the "ó" at byte 3
        // ends the result as "Ág".
        if ((static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80 && latott++ == darab)
            return utf8.substr(0, i);
    }
    return utf8;
}

}  // namespace

// Counts code points by skipping continuation bytes: "Ági" has 4 bytes and gives 3.
int KarakterSzam(std::string_view utf8) {
    int n = 0;
    for (const char c : utf8) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

// Returns a name that can be used, falling back to kAlapNev. The cut comes before the later
// checks, so they judge the shortened name: one that starts with kMaxNevHossz spaces is replaced
// even if letters follow.
std::string BetoltottNev(std::string nev) {
    // One such control character discards the whole name; it is not just removed.
    if (nev.find_first_of("\x1e\x03") != std::string::npos) return kAlapNev;
    if (KarakterSzam(nev) > kMaxNevHossz) nev = Eleje(nev, kMaxNevHossz);
    if (nev.empty()) return kAlapNev;
    // The lobby shows "(Szabad)" for a free seat, so a player may not have that name in upper or
    // lower case.
    if (QString::fromStdString(nev).toLower() == QLatin1String("(szabad)") || nev == "?") return kAlapNev;
    // Only a name made entirely of spaces is replaced; spaces around other characters stay.
    if (nev.find_first_not_of(' ') == std::string::npos) return kAlapNev;
    return nev;
}

TBeallitasok BeallitasokBetolt(const TIniFajl& ini) {
    using namespace IniKulcs;
    TBeallitasok b;
    b.Nev = BetoltottNev(ini.ReadString(Beallitasok, Nev, kAlapNev));
    b.SzerverPort = Tartomanyban(ini.ReadInteger(Beallitasok, SzerverPort, 5300), kMinPort, kMaxPort, 5300);
    const int reakcio = ini.ReadInteger(Beallitasok, ReakcioIdo, 20);
    // Values from 10 to 120 are rounded down to whole tens, so 37 gives 30; 9 and 125 both give
    // 20.
    b.ReakcioIdo = reakcio < 10 || reakcio > 120 ? 20 : reakcio / 10 * 10;
    // The window's place and size have no default: none means that nothing usable was stored.
    b.AblakX = OpcionalisEgesz(ini, AblakX);
    b.AblakY = OpcionalisEgesz(ini, AblakY);
    b.AblakSzelesseg = OpcionalisEgesz(ini, AblakSzelesseg);
    b.AblakMagassag = OpcionalisEgesz(ini, AblakMagassag);
    b.TiltottLapokHalvanyan = ini.ReadBool(Beallitasok, TiltottLapokHalvanyan, true);
    b.LapokJatekosElott = ini.ReadBool(Beallitasok, LapokJatekosElott, true);
    b.RendezettKez = ini.ReadBool(Beallitasok, RendezettKez, true);

    b.JatekHossz = Tartomanyban(ini.ReadInteger(Szabalyok, JatekHossz, 0), 0, 2, 0);
    b.NyiltLapok = ini.ReadBool(Szabalyok, NyiltLapok, true);
    b.AdutRakniKotelezo = ini.ReadBool(Szabalyok, AdutRakniKotelezo, true);
    b.UtesPont = Tartomanyban(ini.ReadInteger(Szabalyok, UtesPont, 2), 0, 10, 2);
    b.PluszPont = Tartomanyban(ini.ReadInteger(Szabalyok, PluszPont, 5), 0, 10, 5);
    b.BuntetoPont = Tartomanyban(ini.ReadInteger(Szabalyok, BuntetoPont, -2), -10, 0, -2);
    b.UtesPontMindenkinek = ini.ReadBool(Szabalyok, UtesPontMindenkinek, false);

    for (int i = 0; i < TBeallitasok::SzerverekSzama; ++i) {
        b.Szerverek[static_cast<std::size_t>(i)] = ini.ReadString(Szerverek, SzerverKulcs(i), "");
    }
    b.SzekTipusok = SzekTipusokBetolt(ini);
    for (int szek = 1; szek <= 5; ++szek) {
        const auto i = static_cast<std::size_t>(szek - 1);
        // Only a pro seat (3) plays at the "Mester" level; older files have no such key.
        b.MesterSzekek[i] =
            b.SzekTipusok[i] == 3 && ini.ReadBool(IniKulcs::Jatekosok, MesterKulcs(szek), false);
    }
    return b;
}

// Lets at most one seat be local, the first one found; a later local seat or an unknown type
// becomes empty (4). Stored values 0, 0, 1, 7, 3 load as 0, 4, 1, 4, 3. There may also be no local
// seat at all.
std::array<int, 5> SzekTipusokBetolt(const TIniFajl& ini) {
    std::array<int, 5> tipusok{};
    bool vanHelyi = false;
    for (int szek = 1; szek <= 5; ++szek) {
        // Without a stored value seat 1 is local and the others are network seats.
        int t = ini.ReadInteger(IniKulcs::Jatekosok, SzekKulcs(szek), szek == 1 ? 0 : 1);
        if (t < 0 || t > 4 || (t == 0 && vanHelyi)) t = 4;
        vanHelyi = vanHelyi || t == 0;
        tipusok[static_cast<std::size_t>(szek - 1)] = t;
    }
    return tipusok;
}

// Server keys count from 0, while the seat keys below count from 1.
std::string SzerverKulcs(int index) {
    return "Cim" + std::to_string(index);
}

std::string SzekKulcs(int szek) {
    return "Jatekos" + std::to_string(szek);
}

std::string MesterKulcs(int szek) {
    return "Mester" + std::to_string(szek);
}

bool SzerverekIr(TIniFajl& ini, const TBeallitasok& beallitasok) {
    bool jo = true;
    for (int i = 0; i < TBeallitasok::SzerverekSzama; ++i) {
        // The write stands left of the && so that it still runs after an earlier one has failed.
        jo = ini.WriteString(IniKulcs::Szerverek, SzerverKulcs(i),
                             beallitasok.Szerverek[static_cast<std::size_t>(i)]) &&
             jo;
    }
    return jo;
}

// The flag is written even when false, so that an earlier true does not remain in the file.
bool SzekTipusIr(TIniFajl& ini, int szek, int tipus, bool mester) {
    const bool jo = ini.WriteInteger(IniKulcs::Jatekosok, SzekKulcs(szek), tipus);
    return ini.WriteBool(IniKulcs::Jatekosok, MesterKulcs(szek), mester) && jo;
}

bool AblakPozicioIr(TIniFajl& ini, int x, int y) {
    // The first result is kept aside so that a failure does not skip the second write.
    const bool jo = ini.WriteInteger(IniKulcs::Beallitasok, IniKulcs::AblakX, x);
    return ini.WriteInteger(IniKulcs::Beallitasok, IniKulcs::AblakY, y) && jo;
}

bool AblakMeretIr(TIniFajl& ini, int szelesseg, int magassag) {
    const bool jo = ini.WriteInteger(IniKulcs::Beallitasok, IniKulcs::AblakSzelesseg, szelesseg);
    return ini.WriteInteger(IniKulcs::Beallitasok, IniKulcs::AblakMagassag, magassag) && jo;
}

}  // namespace tippkaro
