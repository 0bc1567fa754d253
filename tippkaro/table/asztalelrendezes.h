#pragma once

#include <array>

namespace tippkaro {

struct TPont {
    int X = 0;
    int Y = 0;
    bool operator==(const TPont&) const = default;
};

struct TTeglalap {
    int X = 0;
    int Y = 0;
    int Szelesseg = 0;
    int Magassag = 0;
    bool Tartalmaz(int x, int y) const { return x >= X && x < X + Szelesseg && y >= Y && y < Y + Magassag; }
    bool operator==(const TTeglalap&) const = default;
};

// The fixed places of the card table, top-left corners in pixels. Seat s is always drawn at the
// place of seat s; seats outside 1-5 give the place of seat 1.
namespace elrendezes {

inline constexpr int AsztalSzelesseg = 665;
inline constexpr int AsztalMagassag = 449;
inline constexpr int LapSzelesseg = 35;
inline constexpr int LapMagassag = 40;
inline constexpr int LapEltolas = 16;

// Hand slot 1-5 in the lower row, 6-10 in the upper row, each 16 pixels right of the previous.
TPont KezHely(int szek, int hely);
TPont NevTabla(int szek);  // 113 x 25
TPont IdoCsik(int szek);   // 113 x 9
TPont UtesKupac(int szek);
TPont OsztoJel(int szek);  // 21 x 21
TPont SzekSzam(int szek);
// Trick place 1-5 in play order.
TPont TalonHely(int hely);
// The trick place in front of the seat, when each card lies toward its player.
TPont JatekosElottiTalonHely(int szek);

inline constexpr TPont Pakli{291, 144};
inline constexpr TPont Adu{339, 144};
inline constexpr TTeglalap Ellipszis{232, 168, 201, 89};
inline constexpr TTeglalap PontPanel{337, 11, 316, 118};
inline constexpr TTeglalap ChatLista{8, 8, 321, 113};
inline constexpr TTeglalap ChatUzen{8, 120, 321, 21};
inline constexpr TPont MegszakitGomb{552, 400};
inline constexpr TPont LeptetGomb{552, 376};
inline constexpr TTeglalap UtolsoUtesGomb{8, 400, 111, 23};
// The last trick, shown over the middle of the table while held.
inline constexpr TTeglalap UtolsoUtesPanel{187, 138, 291, 118};
inline constexpr int NevTablaSzelesseg = 113;
inline constexpr int NevTablaMagassag = 25;
inline constexpr int IdoCsikMagassag = 9;
inline constexpr int OsztoJelMeret = 21;

// Row of seat s in the score table, from the panel's top; all five rows fit on the panel.
inline constexpr int PontFejlecY = 8;
inline constexpr int PontSorMagassag = 16;
inline int PontSorY(int szek) {
    return 32 + PontSorMagassag * (szek - 1);
}

}  // namespace elrendezes
}  // namespace tippkaro
