/*
 * Fills numeric drop-down lists and paints the sample images of the settings. MintaRajzol chooses
 * the painter by minta.pont and calls Kesz once at the end; PontMinta and SzakaszMinta leave that
 * call to their caller.
 */
#include "viruraro_core/mintak.h"

namespace viruraro {

namespace {

constexpr std::uint32_t Szurke = 0x00808080;

void Keret(TRajzFelulet& kep, int w, int h) {
    // Right and bottom bounds are exclusive: with h = 20 the lower strip covers row 19.
    kep.Teglalap(0, 0, w, 1, Szurke);
    kep.Teglalap(0, h - 1, w, h, Szurke);
    kep.Teglalap(0, 0, 1, h, Szurke);
    kep.Teglalap(w - 1, 0, w, h, Szurke);
}

}  // namespace

void ComboBoxBeallit(TLista& lista, int tol, int ig, int kijelolt, platform::UzenetAblakok& uzenetek) {
    lista.elemek.clear();
    for (int i = tol; i <= ig; ++i) lista.elemek.push_back(std::to_string(i));
    if (kijelolt >= tol && kijelolt <= ig) {
        // The selection is an index, not the number: with tol 5, the value 7 gives 2.
        lista.kijelolt = kijelolt - tol;
        return;
    }
    uzenetek.mutat(platform::UzenetTipus::Hiba, "Hiba", "Hiba a ComboBoxBeallit-ban!");
    // An empty range (tol > ig) has no first item to select.
    lista.kijelolt = lista.elemek.empty() ? -1 : 0;
}

void PontMinta(TRajzFelulet& kep, int szelesseg, int magassag, std::uint32_t szin, int meret) {
    kep.Torles();
    PontRajzol(kep, szelesseg / 2, magassag / 2, szin, meret);
    Keret(kep, szelesseg, magassag);
}

void SzakaszMinta(TRajzFelulet& kep, int szelesseg, int magassag, std::uint32_t szin, int vastagsag) {
    kep.Torles();
    kep.Vonal({0, magassag / 2}, {szelesseg, magassag / 2}, szin, vastagsag);
    // Drawn last, so the frame covers the ends of the pen line.
    Keret(kep, szelesseg, magassag);
}

void MintaRajzol(TRajzFelulet& kep, int szelesseg, int magassag, const TMinta& minta) {
    if (minta.pont) {
        PontMinta(kep, szelesseg, magassag, minta.szin, minta.meret);
    } else {
        SzakaszMinta(kep, szelesseg, magassag, minta.szin, minta.meret);
    }
    kep.Kesz();
}

}  // namespace viruraro
