/*
 * Clears the target surface, lets the logic draw the map and the measurement on it, puts the
 * highlights on top and closes with Kesz. View and styles come from the logic's current state.
 */
#include "viruraro_core/terkeprajz.h"

#include "viruraro_core/legkozelebbi.h"

namespace viruraro {

namespace {

constexpr int PontSor = 1;
constexpr int SzakaszSor = 2;
constexpr int ElJel = 3;  // segment pens follow the three point symbols

}  // namespace

void TerkepRajz(TRajzLogika& logika, TRajzFelulet& felulet) {
    const THalozat& h = logika.Halozat();
    const TNezet& n = logika.Nezet();
    auto& beallitasok = logika.Beallitasok();
    felulet.Torles();
    logika.TerkepRajzol(felulet);
    logika.MeresUtvonal().Rajzol(felulet);
    // Point numbers start at 1, so 0 means nothing is highlighted.
    if (logika.AktPont() != 0) {
        const auto& pont = beallitasok.Sor(PontSor);
        const auto p = PontKepernyon(h, n, logika.AktPont());
        PontRajzol(felulet, p.x, p.y, pont.JelSzin(Aktualis), pont.JelMeret(Aktualis));
    }
    if (logika.AktElKezdo() != 0 && logika.AktElVeg() != 0) {
        const auto& szakasz = beallitasok.Sor(SzakaszSor);
        // The row keeps its pens after three point symbols, hence the offset of 3 before Aktualis.
        felulet.Vonal(PontKepernyon(h, n, logika.AktElKezdo()), PontKepernyon(h, n, logika.AktElVeg()),
                      szakasz.JelSzin(ElJel + Aktualis), szakasz.JelMeret(ElJel + Aktualis));
    }
    felulet.Kesz();
}

}  // namespace viruraro
