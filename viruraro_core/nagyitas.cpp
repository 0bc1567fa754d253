/*
 * Computes the views for zooming and dragging without changing the view passed in; the one lasting
 * state is the leftover rotation in TKerekGyujto. Pixels are converted to base coordinates, the
 * new bounds are worked out there as integers, and Elhelyez shifts them into the base area.
 */
#include "viruraro_core/nagyitas.h"

#include <algorithm>

namespace viruraro {

namespace {

constexpr double Lepes = 0.04;
constexpr int HuzasSav = 5;

// Mind the order: NezetKorlatoz takes the top before the bottom, Terulet the bottom before the
// top.
TNezet Elhelyez(TNezet n, int bal, int jobb, int fent, int lent) {
    n.NezetKorlatoz(bal, jobb, fent, lent);
    n.Terulet(bal, jobb, lent, fent);
    return n;
}

}  // namespace

TKerekEredmeny KerekNagyitas(const TNezet& n, int delta, int x, int y) {
    if (delta == 0) return {};
    const double arany = static_cast<double>(n.H) / n.W;
    const int L = n.Bal, R = n.Jobb, B = n.Lent, T = n.Fent;
    const int w = R - L;
    // Each side moves by 4% of the width. With W 1000, H 600 and a view 500 wide, dx is 20, dy is
    // 12 and the new width 460 when zooming in.
    int dx = static_cast<int>(Kerekit(w * Lepes));
    // Multiplied before dividing, as written: at a half the order decides the rounding.
    int dy = static_cast<int>(Kerekit(w * Lepes * n.H / n.W));
    // In a very narrow view the step rounds to nothing; this minimum keeps the wheel effective.
    if (dy == 0) {
        dy = 1;
        dx = 2;
    }
    const int irany = delta > 0 ? 1 : -1;
    const int ujL = L + irany * dx;
    const int ujR = R - irany * dx;
    const int ujB = B + irany * dy;
    const int ujW = ujR - ujL;
    const int ujT = static_cast<int>(Kerekit(arany * ujW)) + ujB;
    if (delta > 0 && ujW < 10) return {TKerekEredmeny::TulNagy, n};
    if (delta < 0 && ujW > n.W) {
        if (n.KezdoNezet()) return {};
        TNezet kezdo = n;
        kezdo.Kezdokep();
        return {TKerekEredmeny::Kezdokep, kezdo};
    }
    // The base point under the pointer stays under it.
    const std::int64_t bx = n.AlapKoordX(x);
    const std::int64_t by = n.AlapKoordY(y);
    // The pointer keeps its relative place: 100 units into a width of 500 becomes 92 of 460. The
    // product is formed in 64 bits.
    const auto sx = Kerekit(static_cast<double>((bx - L) * ujW) / (R - L));
    const auto sy = T == B ? 0 : Kerekit(static_cast<double>((by - B) * (ujT - ujB)) / (T - B));
    const int bal = static_cast<int>(bx - sx);
    const int lent = static_cast<int>(by - sy);
    const int jobb = bal + ujW;
    const int fent = static_cast<int>(Kerekit(arany * (jobb - bal))) + lent;
    return {TKerekEredmeny::Uj, Elhelyez(n, bal, jobb, fent, lent)};
}

int TKerekGyujto::Lepesek(int delta) {
    if ((delta > 0 && maradek_ < 0) || (delta < 0 && maradek_ > 0)) maradek_ = 0;
    // Kept well inside an int whatever a device reports.
    maradek_ = static_cast<int>(std::clamp<long long>(static_cast<long long>(maradek_) + delta, -1'000'000, 1'000'000));
    // Division truncates toward zero, so both directions work alike: 150 gives one step and leaves
    // 30, -150 gives -1 and leaves -30.
    const int lepesek = maradek_ / Egyseg;
    maradek_ -= lepesek * Egyseg;
    return lepesek;
}

TKepLekepezes NezetLekepezes(const TNezet& regi, const TNezet& uj) {
    // With equal Bal the pixel x = 5 stays fixed: for k = 2, dx is -5 and 2 * 5 - 5 = 5.
    // regi.Szorzo must not be zero.
    const double k = uj.Szorzo / regi.Szorzo;
    return {k, 5.0 * (1.0 - k) + (regi.Bal - uj.Bal) * uj.Szorzo,
            (uj.H - 5.0) * (1.0 - k) - (regi.Lent - uj.Lent) * uj.Szorzo};
}

int HuzasIrany(int x, int y, int rx, int ry) {
    const int sor = y < ry - HuzasSav ? 0 : (y > ry + HuzasSav ? 2 : 1);
    const int oszlop = x < rx - HuzasSav ? 0 : (x > rx + HuzasSav ? 2 : 1);
    return sor * 3 + oszlop + 1;
}

bool HuzasTiltott(const TNezet& n, int c) {
    if (c == 5) return true;
    // Dragging right uncovers what lies left of Bal, and at 0 nothing does. A diagonal is refused
    // as a whole, even if the other axis has room.
    if (n.Bal == 0 && (c == 3 || c == 6 || c == 9)) return true;
    if (n.Jobb == n.W && (c == 1 || c == 4 || c == 7)) return true;
    if (n.Lent == 0 && (c == 1 || c == 2 || c == 3)) return true;
    if (n.Fent == n.H && (c == 7 || c == 8 || c == 9)) return true;
    return false;
}

TNezet HuzasNezet(const TNezet& n, int x, int y, int rx, int ry) {
    const int d = n.AlapKoordX(x), e = n.AlapKoordY(y);
    const int f = n.AlapKoordX(rx), g = n.AlapKoordY(ry);
    // Both bounds of an axis move by the same amount, against the pointer: 30 units to the right
    // lowers Bal and Jobb by 30.
    return Elhelyez(n, n.Bal + f - d, n.Jobb + f - d, n.Fent + g - e, n.Lent + g - e);
}

}  // namespace viruraro
