#pragma once

#include <array>
#include <optional>
#include <string>

#include "tippkaro/game/jatekszabalyok.h"

namespace tippkaro {

// The longest player name the settings dialog takes; a host refuses longer login names too.
inline constexpr int kMaxNevHossz = 20;

// The card game's settings while the program runs; read from the ini file at start, written
// through key by key by the dialogs.
struct TBeallitasok {
    static constexpr int SzerverekSzama = 10;

    std::string Nev = "Játékos";
    // Never stored in the ini file; lives in the secret store.
    std::string SzerverJelszo;
    int SzerverPort = 5300;
    int JatekHossz = 0;
    int ReakcioIdo = 20;
    bool NyiltLapok = true;
    bool AdutRakniKotelezo = true;
    bool UtesPontMindenkinek = false;
    int UtesPont = 2;
    int BuntetoPont = -2;
    int PluszPont = 5;
    // Recently used server addresses, index 0 the most recent.
    std::array<std::string, SzerverekSzama> Szerverek;
    // Seat types of the host lobby, seats 1-5.
    std::array<int, 5> SzekTipusok{0, 1, 1, 1, 1};
    // The pro seats of the host lobby that play at the "Mester" level, seats 1-5.
    std::array<bool, 5> MesterSzekek{};
    // The main window's stored left and top edges; none: centred on the screen.
    std::optional<int> AblakX;
    std::optional<int> AblakY;
    // The main window's stored client size; none: the table's own size.
    std::optional<int> AblakSzelesseg;
    std::optional<int> AblakMagassag;
    // The card table: forbidden cards dimmed in the own turn, each trick card in front of its
    // player, the own hand sorted by suit and rank.
    bool TiltottLapokHalvanyan = true;
    bool LapokJatekosElott = true;
    bool RendezettKez = true;

    // The seven rule settings, as a game takes them over.
    JatekSzabalyok Szabalyok() const {
        JatekSzabalyok sz;
        sz.JatekHossz = JatekHossz;
        sz.NyiltLapok = NyiltLapok;
        sz.AdutRakniKotelezo = AdutRakniKotelezo;
        sz.UtesPontMindenkinek = UtesPontMindenkinek;
        sz.UtesPont = UtesPont;
        sz.BuntetoPont = BuntetoPont;
        sz.PluszPont = PluszPont;
        return sz;
    }
};

}  // namespace tippkaro
