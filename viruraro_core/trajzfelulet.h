#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "viruraro_core/kepgeometria.h"
#include "viruraro_core/tnezet.h"
#include "viruraro_core/trajzrekord.h"
#include "viruraro_core/tterkepracs.h"

namespace viruraro {

struct TSzovegMeret {
    int szelesseg = 0, magassag = 0;
};

// The map image as the drawing logic sees it: image pixels, origin at the top left, colours as
// Windows colour values 0x00BBGGRR. Texts are UTF-8.
class TRajzFelulet {
public:
    virtual ~TRajzFelulet() = default;

    virtual void Torles() = 0;  // the whole image white
    virtual void Pixel(int x, int y, std::uint32_t szin) = 0;
    // Right and bottom edges exclusive.
    virtual void Teglalap(int bal, int fent, int jobb, int lent, std::uint32_t szin) = 0;
    virtual void Vonal(TKepPont a, TKepPont b, std::uint32_t szin, int vastagsag) = 0;  // solid pen
    virtual void BetuBeallit(const TBetu& betu) = 0;
    virtual TSzovegMeret SzovegMeret(const std::string& szoveg) = 0;
    // Top-left corner at (x, y), on an opaque white background.
    virtual void Szoveg(int x, int y, const std::string& szoveg) = 0;
    // The texts drawn so far will not come again (another network is loaded): whatever a surface
    // keeps of them may go.
    virtual void SzovegekElengedese() {}

    // Inverts the pixels of the one-pixel outline of the rectangle (corners inclusive); the
    // inside is left alone, so drawing the same frame again erases it.
    virtual void InverzKeret(int bal, int fent, int jobb, int lent) = 0;

    // Many symbols or segments of one style at once, for the full redraw.
    virtual void Pontok(std::span<const TKepPont> pontok, std::uint32_t szin, int meret);
    virtual void Vonalak(std::span<const TKepSzakasz> szakaszok, std::uint32_t szin, int vastagsag);
    // The network's points or segments that show on the image of view n, for a full redraw: a
    // surface drawing in bands asks the grid for each band's rows on that band's own thread. The
    // grid stays unchanged while it may be drawn from (another network gets another grid).
    virtual void HalozatPontok(const std::shared_ptr<const TTerkepRacs>& racs, const TNezet& n,
                               std::uint32_t szin, int meret);
    virtual void HalozatVonalak(const std::shared_ptr<const TTerkepRacs>& racs, const TNezet& n,
                                std::uint32_t szin, int vastagsag);

    // The drawing of one event is complete and may be shown.
    virtual void Kesz() {}
};

// How far outside the image a point symbol or a segment of that pen may lie and still leave a pixel
// on it.
inline int PontMargo(int meret) {
    return meret + 1;
}
inline int VonalMargo(int vastagsag) {
    return vastagsag + 2;
}

// Size 1 is one pixel, any other size a square of side 2 * (size div 2) around the spot.
void PontRajzol(TRajzFelulet& felulet, int x, int y, std::uint32_t szin, int meret);
// Draws the text centred on (x, y) in the selected font.
void FeliratKiir(TRajzFelulet& felulet, int x, int y, const std::string& szoveg);
// Moves a label anchor: 0 centre (also any unknown position), 1 left, 2 right, 3 down, 4 up.
TKepPont FeliratEltolas(TKepPont p, int helyzet, int tavolsag);

}  // namespace viruraro
