#pragma once

#include <array>
#include <string>

#include "tippkaro/game/tbeallitasok.h"
#include "tippkaro/settings/tinifajl.h"

namespace tippkaro {

// Sections and keys of "Tippkaro.ini".
namespace IniKulcs {
inline constexpr const char* Beallitasok = "Beallitasok";
inline constexpr const char* Szabalyok = "Szabalyok";
inline constexpr const char* Szerverek = "Szerverek";
inline constexpr const char* Jatekosok = "Jatekosok";

inline constexpr const char* Nev = "Nev";
inline constexpr const char* SzerverPort = "SzerverPort";
inline constexpr const char* SzerverJelszo = "SzerverJelszo";
inline constexpr const char* ReakcioIdo = "ReakcioIdo";
inline constexpr const char* AblakX = "AblakX";
inline constexpr const char* AblakY = "AblakY";
inline constexpr const char* AblakSzelesseg = "AblakSzelesseg";
inline constexpr const char* AblakMagassag = "AblakMagassag";
inline constexpr const char* TiltottLapokHalvanyan = "TiltottLapokHalvanyan";
inline constexpr const char* LapokJatekosElott = "LapokJatekosElott";
inline constexpr const char* RendezettKez = "RendezettKez";
inline constexpr const char* JatekHossz = "JatekHossz";
inline constexpr const char* NyiltLapok = "NyiltLapok";
inline constexpr const char* AdutRakniKotelezo = "AdutRakniKotelezo";
inline constexpr const char* UtesPont = "UtesPont";
inline constexpr const char* PluszPont = "PluszPont";
inline constexpr const char* BuntetoPont = "BuntetoPont";
inline constexpr const char* UtesPontMindenkinek = "UtesPontMindenkinek";
}  // namespace IniKulcs

inline constexpr const char* kAlapNev = "Játékos";
inline constexpr int kMinPort = 100;
inline constexpr int kMaxPort = 65535;

// Every key of the file except the password, with the checks on load applied.
TBeallitasok BeallitasokBetolt(const TIniFajl& ini);

// A name read from the file, made usable: separators of the wire protocol, too long, empty,
// the name of a free or connecting seat, or blanks only.
std::string BetoltottNev(std::string nev);

// The host's seat layout as hosting starts: only the first local seat stays local, later ones
// and types outside 0-4 become empty seats (4).
std::array<int, 5> SzekTipusokBetolt(const TIniFajl& ini);

// "Cim0" ... "Cim9" of section "Szerverek".
std::string SzerverKulcs(int index);
// "Jatekos1" ... "Jatekos5" of section "Jatekosok".
std::string SzekKulcs(int szek);
// "Mester1" ... "Mester5" of section "Jatekosok": the pro seat plays at the "Mester" level.
std::string MesterKulcs(int szek);

bool SzerverekIr(TIniFajl& ini, const TBeallitasok& beallitasok);
bool SzekTipusIr(TIniFajl& ini, int szek, int tipus, bool mester);
bool AblakPozicioIr(TIniFajl& ini, int x, int y);
bool AblakMeretIr(TIniFajl& ini, int szelesseg, int magassag);

// Number of characters of UTF-8 text.
int KarakterSzam(std::string_view utf8);

}  // namespace tippkaro
