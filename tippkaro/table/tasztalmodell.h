#pragma once

#include <array>
#include <string>

#include "tippkaro/net/tasztalnezet.h"
#include "tippkaro/table/asztalelrendezes.h"

namespace tippkaro {

inline constexpr std::string_view HatlapKod = "??";
inline constexpr std::string_view NincsJatekSzoveg = "Nincs futó játék";

// One card picture on the table: hidden, or showing a face or, for "??", the back.
struct TLapKep {
    bool Lathato = false;
    std::string Kod;
    void Mutat(std::string_view kod) {
        Lathato = true;
        Kod = kod;
    }
    void Elrejt() {
        Lathato = false;
        Kod.clear();
    }
};

struct TSzekKep {
    std::array<TLapKep, 10> Lapok;
    std::string Nev;  // the plate and the name are shown while it is not empty
    bool Sajat = false;
    int UtesSzam = 0;  // 0: the counter is empty
    bool UtesKupac = false;
    int Ido = 0;
    bool IdoLathato = false;

    TLapKep& Lap(int hely) { return Lapok[hely - 1]; }
    const TLapKep& Lap(int hely) const { return Lapok[hely - 1]; }
};

// Everything the card table shows; the window only draws it.
struct TAsztalModell {
    std::array<TSzekKep, 5> Szekek;
    std::array<TLapKep, 5> Talon;
    bool Pakli = false;
    TLapKep Adu;
    int Oszto = 0;
    std::array<std::array<std::string, 4>, 5> PontTabla;
    std::array<std::string, 3> Allapot{std::string(NincsJatekSzoveg), "", ""};
    int IdoMaximum = 0;
    bool LeptetLathato = false;
    bool LeptetEngedelyezett = false;
    // The card on its way, drawn over everything else.
    TLapKep Mozgo;
    TPont MozgoHely;

    static bool ErvenyesSzek(int szek) { return szek >= 1 && szek <= 5; }
    static bool ErvenyesHely(int hely) { return hely >= 1 && hely <= 10; }
    TSzekKep& Szek(int szek) { return Szekek[szek - 1]; }
    const TSzekKep& Szek(int szek) const { return Szekek[szek - 1]; }
    const std::string& Pont(int szek, TPontOszlop oszlop) const {
        return PontTabla[szek - 1][static_cast<int>(oszlop)];
    }
    // The cards lying on the trick places.
    int TalonDarab() const;
    // The tag (100 x seat + slot) of the shown hand picture on top at the point, 0 when none.
    int KezKepAPontban(int x, int y) const;
};

}  // namespace tippkaro
