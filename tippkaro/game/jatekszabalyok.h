#pragma once

namespace tippkaro {

// The rules of the running game; the host copies its settings at game start, a client takes
// every SZABALYOK.
struct JatekSzabalyok {
    int JatekHossz = 0;      // 0 short, 1 medium, 2 long
    bool NyiltLapok = true;  // one-card deal: everybody sees the others' cards, not his own
    bool AdutRakniKotelezo = true;
    bool UtesPontMindenkinek = false;
    int UtesPont = 2;      // 0 ... 10
    int BuntetoPont = -2;  // -10 ... 0, per trick of difference on a missed bid
    int PluszPont = 5;     // 0 ... 10

    bool operator==(const JatekSzabalyok&) const = default;

    // Points of one player for one deal.
    int LeosztasPont(int vallalt, int teljesitett) const;
};

}  // namespace tippkaro
