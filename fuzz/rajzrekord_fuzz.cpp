// One 128-byte drawing settings record: the font taken out and put back, and a symbol, a segment
// and a label drawn with it as the map window would.
#include <QGuiApplication>
#include <QImage>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "fuzz/ellenorzes.h"
#include "platform/cp1250.h"
#include "viruraro_core/qt/tqtrajzfelulet.h"
#include "viruraro_core/trajzrekord.h"

using namespace viruraro;

namespace {

constexpr std::size_t BetuPoz = 56, NevPoz = 58, NevMax = 50, BetuVeg = 120;

void Rajzol(const TRajzRekord& r) {
    QImage kep(64, 48, QImage::Format_RGB32);
    TQtRajzFelulet felulet(kep);
    felulet.Torles();
    for (int jel = 0; jel < 6; ++jel) {
        PontRajzol(felulet, 20, 20, r.JelSzin(jel), r.JelMeret(jel));
        felulet.Vonal({5, 5}, {40, 30}, r.JelSzin(jel), r.JelMeret(jel));
    }
    felulet.BetuBeallit(RekordbolBetu(r));
    const TKepPont p = FeliratEltolas({32, 24}, r.Helyzet(), r.Tavolsag());
    FeliratKiir(felulet, p.x, p.y, "P00001 Árpád út");
    felulet.Kesz();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* adat, std::size_t meret) {
    TRajzRekord r;
    std::copy_n(adat, std::min(meret, TRajzRekord::Meret), r.bajtok.begin());

    const TBetu betu = RekordbolBetu(r);
    TRajzRekord vissza = r;
    BetubolRekord(betu, vissza);
    // Putting the font back touches only the font field.
    for (std::size_t i = 0; i < TRajzRekord::Meret; ++i) {
        if (i < BetuPoz || i >= BetuVeg) FUZZ_ELLENORIZ(vissza.bajtok[i] == r.bajtok[i]);
    }
    // A name of Windows-1250 characters comes back byte for byte, with every number.
    const std::size_t hossz = std::min<std::size_t>(r.bajtok[BetuPoz + 1], NevMax);
    const std::string_view nev(reinterpret_cast<const char*>(r.bajtok.data() + NevPoz), hossz);
    if (platform::cp1250ToUtf8(nev) && r.bajtok[BetuPoz + 1] <= NevMax) FUZZ_ELLENORIZ(vissza == r);
    // After one pass the font is stable.
    TRajzRekord harmadik = vissza;
    BetubolRekord(RekordbolBetu(vissza), harmadik);
    FUZZ_ELLENORIZ(harmadik == vissza);

    Rajzol(r);
    return 0;
}
