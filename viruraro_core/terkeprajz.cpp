#include "viruraro_core/terkeprajz.h"

#include <algorithm>
#include <vector>

#include "platform/cp1250.h"
#include "viruraro_core/legkozelebbi.h"
#include "viruraro_core/nevek.h"

namespace viruraro {

namespace {

constexpr int PontSor = 1;
constexpr int SzakaszSor = 2;
constexpr int ElJel = 3;  // segment pens follow the three point symbols
constexpr int Cella = 4;  // the label occupancy grid of the window's thinning

void Feliratok(TRajzLogika& logika, TRajzFelulet& felulet, int sor, std::vector<std::uint8_t>& foglalt) {
    const auto& r = logika.Beallitasok().Sor(sor);
    if (!r.AzonositoLatszik()) return;
    felulet.BetuBeallit(RekordbolBetu(r));
    const THalozat& h = logika.Halozat();
    const TNezet& n = logika.Nezet();
    const int oszlopok = (n.W + Cella - 1) / Cella;
    const int sorok = (n.H + Cella - 1) / Cella;
    const auto kiir = [&](TKepPont p, std::string_view cp1250) {
        const std::string szoveg = platform::cp1250ToUtf8Lossy(Levag(cp1250));
        if (!logika.FeliratRitkitas()) {
            FeliratKiir(felulet, p.x, p.y, szoveg);
            return;
        }
        const auto m = felulet.SzovegMeret(szoveg);
        const int bal = p.x - m.szelesseg / 2, fent = p.y - m.magassag / 2;
        if (bal >= n.W || fent >= n.H || bal + m.szelesseg <= 0 || fent + m.magassag <= 0) return;
        const int c0 = std::max(0, bal / Cella), c1 = std::min(oszlopok - 1, (bal + m.szelesseg - 1) / Cella);
        const int s0 = std::max(0, fent / Cella), s1 = std::min(sorok - 1, (fent + m.magassag - 1) / Cella);
        for (int y = s0; y <= s1; ++y) {
            for (int x = c0; x <= c1; ++x) {
                if (foglalt[static_cast<std::size_t>(y * oszlopok + x)]) return;
            }
        }
        for (int y = s0; y <= s1; ++y) {
            for (int x = c0; x <= c1; ++x) foglalt[static_cast<std::size_t>(y * oszlopok + x)] = 1;
        }
        felulet.Szoveg(bal, fent, szoveg);
    };
    for (int i = 1; i <= h.PontSzam(); ++i) {
        const auto a = PontKepernyon(h, n, i);
        if (sor == PontSor) {
            kiir(FeliratEltolas(a, r.Helyzet(), r.Tavolsag()), h.PontAzon(i));
            continue;
        }
        for (int j = h.ElsoEl(i); j < h.ElsoEl(i + 1); ++j) {
            const auto b = PontKepernyon(h, n, h.VegPont(j));
            kiir(FeliratEltolas({(a.x + b.x) / 2, (a.y + b.y) / 2}, r.Helyzet(), r.Tavolsag()), h.UtNev(j));
        }
    }
}

}  // namespace

void TerkepRajz(TRajzLogika& logika, TRajzFelulet& felulet) {
    const THalozat& h = logika.Halozat();
    const TNezet& n = logika.Nezet();
    auto& beallitasok = logika.Beallitasok();
    felulet.Torles();
    std::vector<std::uint8_t> foglalt;
    if (logika.FeliratRitkitas()) {
        foglalt.assign(static_cast<std::size_t>((n.W + Cella - 1) / Cella) * ((n.H + Cella - 1) / Cella), 0);
    }
    Feliratok(logika, felulet, PontSor, foglalt);
    Feliratok(logika, felulet, SzakaszSor, foglalt);
    std::vector<TKepPont> pontok(static_cast<std::size_t>(h.PontSzam()) + 1);
    for (int i = 1; i <= h.PontSzam(); ++i) pontok[i] = PontKepernyon(h, n, i);
    const auto& pont = beallitasok.Sor(PontSor);
    felulet.Pontok(std::span(pontok).subspan(1), pont.JelSzin(Alap), pont.JelMeret(Alap));
    std::vector<TKepSzakasz> szakaszok;
    szakaszok.reserve(static_cast<std::size_t>(h.ElSzam()));
    for (int i = 1; i <= h.PontSzam(); ++i) {
        for (int j = h.ElsoEl(i); j < h.ElsoEl(i + 1); ++j)
            szakaszok.push_back({pontok[i], pontok[h.VegPont(j)]});
    }
    const auto& szakasz = beallitasok.Sor(SzakaszSor);
    felulet.Vonalak(szakaszok, szakasz.JelSzin(ElJel + Alap), szakasz.JelMeret(ElJel + Alap));
    if (logika.AktPont() != 0) {
        const auto p = PontKepernyon(h, n, logika.AktPont());
        PontRajzol(felulet, p.x, p.y, pont.JelSzin(Aktualis), pont.JelMeret(Aktualis));
    }
    if (logika.AktElKezdo() != 0 && logika.AktElVeg() != 0) {
        felulet.Vonal(PontKepernyon(h, n, logika.AktElKezdo()), PontKepernyon(h, n, logika.AktElVeg()),
                      szakasz.JelSzin(ElJel + Aktualis), szakasz.JelMeret(ElJel + Aktualis));
    }
    felulet.Kesz();
}

}  // namespace viruraro
