#pragma once

#include <array>
#include <string>

#include "tippkaro/game/pontozolap.h"
#include "tippkaro/net/tasztalnezet.h"
#include "tippkaro/table/asztalelrendezes.h"

namespace tippkaro {

inline constexpr std::string_view HatlapKod = "??";
inline constexpr std::string_view NincsJatekSzoveg = "Nincs futó játék";
inline constexpr std::string_view TeJosszSzoveg = "Te jössz!";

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
    // Who played each trick card.
    std::array<int, 5> TalonSzekek{};
    // Each trick card lies in front of its player; otherwise on the trick places in play order.
    bool JatekosElott = true;
    // The own hand is drawn sorted by suit, colours alternating, then by rank; the slots (and so
    // the cards' identities in messages) stay as dealt.
    bool RendezettKez = true;
    // The last completed trick, its players and winner (0: none yet in this game).
    std::array<TLapKep, 5> UtolsoUtes;
    std::array<int, 5> UtolsoUtesSzekek{};
    int UtolsoNyertes = 0;
    // The last trick is shown over the middle of the table while the player holds it.
    bool UtolsoMutat = false;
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
    // The first card of the deal has been played: the plates show tricks against bids.
    bool Lapjatek = false;
    // The own player is awaited (bid or card); while a card is awaited, why each own slot may not
    // be played.
    bool SajatKor = false;
    bool LapraVar = false;
    std::array<TLapTiltas, 10> Tiltasok{};
    // Every deal of the game so far; it stays after the game until the next one starts.
    TPontozolap Pontozolap;
    // A short word to the player, shown in status panel 0 over the connection state while set.
    std::string Uzenet;

    static bool ErvenyesSzek(int szek) { return szek >= 1 && szek <= 5; }
    static bool ErvenyesHely(int hely) { return hely >= 1 && hely <= 10; }
    TSzekKep& Szek(int szek) { return Szekek[szek - 1]; }
    const TSzekKep& Szek(int szek) const { return Szekek[szek - 1]; }
    const std::string& Pont(int szek, TPontOszlop oszlop) const {
        return PontTabla[szek - 1][static_cast<int>(oszlop)];
    }
    // The cards lying on the trick places.
    int TalonDarab() const;
    // Where the k-th trick card (1-5) lies.
    TPont TalonKepHely(int k) const;
    // The own seat (the one with the yellow plate), 0 when none.
    int SajatSzek() const;
    // Whether the own hand's slot is dimmed as one the rule forbids now.
    bool Tiltott(int hely) const;
    // What stands on the seat's plate beside its name: its bid while bidding, then tricks / bid.
    std::string TablaFelirat(int szek) const;
    // Status panel 0 as shown: the word to the player, else the connection state.
    const std::string& Panel0() const { return Uzenet.empty() ? Allapot[0] : Uzenet; }
    // Where the card of the seat's slot is drawn: the place of another slot once the own hand is
    // sorted. The occupied places stay occupied, so the gaps of played cards stay where they are.
    int KepHely(int szek, int hely) const;
    // The slot drawn at the place, 0 when none.
    int HelyAKepen(int szek, int kepHely) const;
    // The place of each slot 1-10.
    std::array<int, 10> KepHelyek(int szek) const;
    // The tag (100 x seat + slot) of the shown hand picture on top at the point, 0 when none.
    int KezKepAPontban(int x, int y) const;
};

}  // namespace tippkaro
