/*
 * Converts positions among image pixels, base pixels and map units, and picks the scale bar's
 * length and label. A base coordinate is the map coordinate minus MinX or MinY, times Skala; an
 * image pixel is the base distance from the view's left or bottom edge times Szorzo, plus a margin
 * of 5, with y counted upwards. TerkeprolNezet undoes NezetTerkepen except for rounding to whole
 * base pixels. The functions keep no state.
 */
#include "viruraro_core/terkepkoord.h"

#include <cmath>
#include <cstdio>

namespace viruraro {

namespace {

constexpr double Hatar = 1e9;  // base pixels: far beyond any view a zoom can reach

// Rejects zero, negative, infinite and NaN scales; the callers then work with 1.0, so a division
// by the scale stays finite.
bool Hasznalhato(double skala) {
    return std::isfinite(skala) && skala > 0;
}

}  // namespace

TTerkepPont KepbolTerkep(const THalozat& h, const TNezet& n, int x, int y) {
    const double p = (x - 5) / n.Szorzo + n.Bal;
    // In a 510-pixel-high image with Lent 0 and Szorzo 1, y = 505 gives q = 0, the bottom base
    // row.
    const double q = static_cast<double>(n.H - y - 5) / n.Szorzo + n.Lent;
    const double skala = Hasznalhato(h.Skala()) ? h.Skala() : 1.0;
    return {p / skala + h.MinX(), q / skala + h.MinY()};
}

TTerkepTeglalap NezetTerkepen(const THalozat& h, const TNezet& n) {
    const double skala = Hasznalhato(h.Skala()) ? h.Skala() : 1.0;
    return {n.Bal / skala + h.MinX(), n.Jobb / skala + h.MinX(), n.Lent / skala + h.MinY(),
            n.Fent / skala + h.MinY()};
}

std::optional<TNezet> TerkeprolNezet(const THalozat& h, const TNezet& n, const TTerkepTeglalap& t) {
    const double skala = Hasznalhato(h.Skala()) ? h.Skala() : 1.0;
    const double el[4] = {(t.bal - h.MinX()) * skala, (t.jobb - h.MinX()) * skala,
                          (t.lent - h.MinY()) * skala, (t.fent - h.MinY()) * skala};
    for (double e : el) {
        // Must come before the int casts, which are undefined for values out of range. At 1e9 even
        // the widest difference, 2e9, still fits a 32-bit int.
        if (!std::isfinite(e) || std::abs(e) > Hatar) return std::nullopt;
    }
    TNezet uj = n;
    uj.Bal = static_cast<int>(Kerekit(el[0]));
    uj.Jobb = static_cast<int>(Kerekit(el[1]));
    uj.Lent = static_cast<int>(Kerekit(el[2]));
    uj.Fent = static_cast<int>(Kerekit(el[3]));
    // Edges that round to one pixel are refused: 1 and 1.2 at scale 1 both become 1.
    if (uj.Jobb - uj.Bal < 1 || uj.Fent - uj.Lent < 1) return std::nullopt;
    if (uj.KezdoNezet()) {
        uj.Kezdokep();
    } else {
        uj.SzorzoBeallit();
    }
    return uj;
}

double PontPerEgyseg(const THalozat& h, const TNezet& n) {
    return (Hasznalhato(h.Skala()) ? h.Skala() : 1.0) * n.Szorzo;
}

std::optional<TMeretarany> MeretaranyValasztas(double pontPerEgyseg, int legfeljebb) {
    if (!std::isfinite(pontPerEgyseg) || pontPerEgyseg <= 0 || legfeljebb < 1) return std::nullopt;
    const double nyers = legfeljebb / pontPerEgyseg;  // the longest length that fits
    double hatvany = std::pow(10.0, std::floor(std::log10(nyers)));
    // log10 may land just below a power of ten: step up when a whole power still fits.
    if (hatvany * 10 <= nyers) hatvany *= 10;
    // Longest first, so the first fit wins: at 0.03 pixels per unit and 120 pixels, nyers is 4000
    // and hatvany 1000; 5000 is too long, 2000 gives 60 pixels.
    for (double szorzo : {5.0, 2.0, 1.0}) {
        const double hossz = szorzo * hatvany;
        const int kepPont = static_cast<int>(std::lround(hossz * pontPerEgyseg));
        if (hossz <= nyers && kepPont >= 1) return TMeretarany{hossz, kepPont};
    }
    return std::nullopt;
}

std::string MeretaranyFelirat(double hossz) {
    if (hossz < 1) {
        char puffer[32];
        std::snprintf(puffer, sizeof puffer, "%.10g", hossz);
        std::string s = puffer;
        for (char& c : s) {
            if (c == '.') c = ',';
        }
        return s;
    }
    std::string jegyek = std::to_string(static_cast<long long>(std::llround(hossz)));
    std::string s;
    for (std::size_t i = 0; i < jegyek.size(); ++i) {
        // Groups count from the right: "1234567" gets a space with 6 and with 3 digits left.
        if (i > 0 && (jegyek.size() - i) % 3 == 0) s += ' ';
        s += jegyek[i];
    }
    return s;
}

}  // namespace viruraro
