/*
 * Builds symbols, labels and whole-network drawing from the surface's primitive calls, so a
 * surface that supplies only those can draw everything. The network calls ask the grid for what
 * falls on the image plus a margin, then pass it to the batch calls; those are virtual, so a
 * surface's faster version is used here too.
 */
#include "viruraro_core/trajzfelulet.h"

namespace viruraro {

void TRajzFelulet::Pontok(std::span<const TKepPont> pontok, std::uint32_t szin, int meret) {
    for (const auto& p : pontok) PontRajzol(*this, p.x, p.y, szin, meret);
}

void TRajzFelulet::Vonalak(std::span<const TKepSzakasz> szakaszok, std::uint32_t szin, int vastagsag) {
    for (const auto& s : szakaszok) Vonal(s.a, s.b, szin, vastagsag);
}

void TRajzFelulet::HalozatPontok(const std::shared_ptr<const TTerkepRacs>& racs, const TNezet& n,
                                 std::uint32_t szin, int meret) {
    // A work object for this call alone, so calls drawing from the same shared grid do not share
    // it.
    TTerkepRacs::TMunka munka;
    Pontok(racs->Pontok(n, {0, 0, n.W, n.H}, PontMargo(meret), munka), szin, meret);
}

void TRajzFelulet::HalozatVonalak(const std::shared_ptr<const TTerkepRacs>& racs, const TNezet& n,
                                  std::uint32_t szin, int vastagsag) {
    TTerkepRacs::TMunka munka;
    Vonalak(racs->Szakaszok(n, {0, 0, n.W, n.H}, VonalMargo(vastagsag), munka), szin, vastagsag);
}

void PontRajzol(TRajzFelulet& felulet, int x, int y, std::uint32_t szin, int meret) {
    if (meret == 1) {
        felulet.Pixel(x, y, szin);
        return;
    }
    // The far edges are exclusive: size 5 at x = 10 gives h = 2 and columns 8 to 11. Size 0 gives
    // an empty rectangle.
    const int h = meret / 2;
    felulet.Teglalap(x - h, y - h, x + h, y + h, szin);
}

void FeliratKiir(TRajzFelulet& felulet, int x, int y, const std::string& szoveg) {
    const auto meret = felulet.SzovegMeret(szoveg);
    felulet.Szoveg(x - meret.szelesseg / 2, y - meret.magassag / 2, szoveg);
}

TKepPont FeliratEltolas(TKepPont p, int helyzet, int tavolsag) {
    switch (helyzet) {
        case 1:
            return {p.x - tavolsag, p.y};
        case 2:
            return {p.x + tavolsag, p.y};
        case 3:
            return {p.x, p.y + tavolsag};
        case 4:
            return {p.x, p.y - tavolsag};
        default:
            return p;
    }
}

}  // namespace viruraro
