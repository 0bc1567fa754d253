#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace viruraro {

// Adding 1.5 * 2^52 to a number below 2^51 leaves no bits for a fraction: the addition itself
// rounds to the nearest integer, halves to even, and taking it away again is exact.
constexpr double KerekitoEltolas = 6755399441055744.0;

// Rounding to the nearest integer, halves to the even neighbour; below 2^51 without a library call.
inline std::int64_t Kerekit(double x) {
    if (!(std::abs(x) < 2251799813685248.0)) return static_cast<std::int64_t>(std::nearbyint(x));
    return static_cast<std::int64_t>((x + KerekitoEltolas) - KerekitoEltolas);
}

// The view rectangle in base-picture pixels and the transform to image pixels. The base
// picture is the network fitted into (W - 10) x (H - 10) with its origin at the lower left;
// the image keeps a 5-pixel margin.
struct TNezet {
    int W = 0, H = 0;                           // RajzSzelesseg, RajzMagassag
    int Bal = 0, Jobb = 0, Lent = 0, Fent = 0;  // NezetBal, NezetJobb, NezetLent, NezetFent
    double Szorzo = 1.0;

    static constexpr double Korlat = 32000.0;

    void Kezdokep() {
        Bal = 0;
        Jobb = W;
        Lent = 0;
        Fent = H;
        Szorzo = 1.0;
    }
    bool KezdoNezet() const { return Bal == 0 && Jobb == W && Lent == 0 && Fent == H; }
    // Every zoom and pan sets the factor from the view's width.
    void SzorzoBeallit() { Szorzo = static_cast<double>(W - 10) / (Jobb - Bal); }
    // A new view rectangle, with the factor that follows from it.
    void Terulet(int bal, int jobb, int lent, int fent) {
        Bal = bal;
        Jobb = jobb;
        Lent = lent;
        Fent = fent;
        SzorzoBeallit();
    }

    int KepX(double p) const { return KepKoord((p - Bal) * Szorzo) + 5; }
    int KepY(double q) const { return H - KepKoord((q - Lent) * Szorzo) - 5; }
    int AlapKoordX(int x) const { return Egeszre((x - 5) / Szorzo + Bal); }
    int AlapKoordY(int y) const { return Egeszre(static_cast<double>(H - y - 5) / Szorzo + Lent); }

    // Shifts a candidate view into the base area; its size stays.
    void NezetKorlatoz(int& bal, int& jobb, int& fent, int& lent) const;

    bool operator==(const TNezet&) const = default;

private:
    static double Korlatoz(double c) { return std::min(std::max(c, -Korlat), Korlat); }
    // Kerekit of a clamped coordinate, which needs no check of its size: a redraw does it twice a
    // point, and without branches the loop over the points can use vector instructions.
    static int KepKoord(double c) {
        return static_cast<int>((Korlatoz(c) + KerekitoEltolas) - KerekitoEltolas);
    }
    static int Egeszre(double v) {
        constexpr double hatar = 1e9;  // far beyond any base picture, still safely an int
        return static_cast<int>(Kerekit(v < -hatar ? -hatar : (v > hatar ? hatar : v)));
    }
};

inline void TNezet::NezetKorlatoz(int& bal, int& jobb, int& fent, int& lent) const {
    const int szelesseg = jobb - bal;
    const int magassag = fent - lent;
    if (bal < 0) {
        bal = 0;
        jobb = szelesseg;
    }
    if (jobb > W) {
        jobb = W;
        bal = W - szelesseg;
    }
    if (lent < 0) {
        lent = 0;
        fent = magassag;
    }
    if (fent > H) {
        fent = H;
        lent = H - magassag;
    }
}

}  // namespace viruraro
