// The map loader over "pontok.txt" and "elek.txt" contents, at a small capacity so that the
// overflow paths are reached. Input: capacity byte of the points, of the edges, then the points
// file, a NUL, the edges file.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "fuzz/ellenorzes.h"
#include "viruraro_core/thalozat.h"

using viruraro::THalozat;

namespace {

constexpr int W = 640, H = 480;

// Everything a caller can read of the network, checked for the forward-star invariants.
void Ellenoriz(const THalozat& h, int maxPont, int maxEl) {
    const int n = h.PontSzam();
    const int e = h.ElSzam();
    FUZZ_ELLENORIZ(n <= maxPont && e <= maxEl);
    FUZZ_ELLENORIZ(h.ElsoEl(1) == 1);
    FUZZ_ELLENORIZ(h.ElsoEl(n + 1) == e + 1);
    for (int i = 1; i <= n; ++i) {
        FUZZ_ELLENORIZ(h.ElsoEl(i) <= h.ElsoEl(i + 1));
        for (int j = h.ElsoEl(i); j < h.ElsoEl(i + 1); ++j) FUZZ_ELLENORIZ(h.ElKeres(i, h.VegPont(j)) >= j);
        FUZZ_ELLENORIZ(h.PontAzon(i).size() <= 6);
        // Every point lies in the base picture.
        FUZZ_ELLENORIZ(h.AlapX(i) >= 0 && h.AlapX(i) <= W - 10 + 1e-6);
        FUZZ_ELLENORIZ(h.AlapY(i) >= 0 && h.AlapY(i) <= H - 10 + 1e-6);
    }
    for (int j = 1; j <= e; ++j) {
        FUZZ_ELLENORIZ(h.VegPont(j) >= 1 && h.VegPont(j) <= n);
        FUZZ_ELLENORIZ(h.UtNev(j).size() <= 13);
    }
    // An empty network keeps the inverted start box of the loader; nothing is drawn from it.
    if (n > 0) {
        FUZZ_ELLENORIZ(std::isfinite(h.Skala()) && h.Skala() > 0);
        FUZZ_ELLENORIZ(h.MinX() < h.MaxX() && h.MinY() < h.MaxY());
    }
}

bool Azonos(const THalozat& a, const THalozat& b) {
    if (a.PontSzam() != b.PontSzam() || a.ElSzam() != b.ElSzam() || a.Skala() != b.Skala()) return false;
    for (int i = 1; i <= a.PontSzam(); ++i) {
        if (a.PontAzon(i) != b.PontAzon(i) || a.PontX(i) != b.PontX(i) || a.PontY(i) != b.PontY(i))
            return false;
    }
    for (int i = 1; i <= a.PontSzam() + 1; ++i) {
        if (a.ElsoEl(i) != b.ElsoEl(i)) return false;
    }
    for (int j = 1; j <= a.ElSzam(); ++j) {
        if (a.VegPont(j) != b.VegPont(j) || a.UtNev(j) != b.UtNev(j)) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* adat, std::size_t meret) {
    fuzz::TBemenet bemenet(adat, meret);
    // 0 keeps the real capacity. The network is 1.1 MB, so it is kept off the stack.
    const std::uint8_t p = bemenet.Bajt(), e = bemenet.Bajt();
    const int maxPont = p == 0 ? THalozat::MaxPont : p % 32;
    const int maxEl = e == 0 ? THalozat::MaxEl : e % 64;
    const std::string_view pontok = bemenet.DarabNulig();
    const std::string_view elek = bemenet.Maradek();

    static std::optional<THalozat> halozat, masik;
    halozat.emplace(maxPont, maxEl);
    const auto hiba = halozat->HalozatBetoltesSzovegbol(W, H, pontok, elek);
    if (hiba) {
        FUZZ_ELLENORIZ(!hiba->empty());
        FUZZ_ELLENORIZ(halozat->PontSzam() == 0 && halozat->ElSzam() == 0 && halozat->ElsoEl(1) == 1);
        return 0;
    }
    Ellenoriz(*halozat, maxPont, maxEl);

    // A network loaded over an earlier one is the same as a fresh one.
    masik.emplace(maxPont, maxEl);
    masik->HalozatBetoltesSzovegbol(W, H, "AAAAAA     1     2\nZZZZZZ     3     4\n",
                                    "AAAAAAZZZZZZut\nZZZZZZAAAAAAut\n");
    FUZZ_ELLENORIZ(!masik->HalozatBetoltesSzovegbol(W, H, pontok, elek));
    FUZZ_ELLENORIZ(Azonos(*halozat, *masik));
    return 0;
}
