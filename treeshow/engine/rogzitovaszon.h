#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "treeshow/engine/vaszon.h"

namespace treeshow {

// Passes every drawing call to the real surface and keeps it, so that the picture of any earlier
// moment can be painted again exactly: the picture after the first n calls is the last starting
// point before n (a whole-surface fill, or a copy of the picture every KepKoz calls when the surface
// can make one), followed by the calls from there to n.
class TRogzitoVaszon final : public Vaszon {
public:
    explicit TRogzitoVaszon(Vaszon& cel) : Cel(cel) {}

    int szelesseg() const override { return Cel.szelesseg(); }
    int magassag() const override { return Cel.magassag(); }
    void tollSzin(TSzin szin) override;
    void ecsetSzin(TSzin szin) override;
    void ecsetAtlatszo() override;
    void betuSzin(TSzin szin) override;
    void betuMeret(int pont) override;
    void ellipszis(int x1, int y1, int x2, int y2) override;
    void vonal(int x1, int y1, int x2, int y2) override;
    void szoveg(int x, int y, const std::string& szoveg) override;
    TMeret szovegMeret(const std::string& szoveg) override { return Cel.szovegMeret(szoveg); }
    void kitolt(int x1, int y1, int x2, int y2) override;

    // The position of the picture now shown (calls kept since the first one still needed).
    std::size_t Hossz() const { return Kezdet + Hivasok.size(); }
    // The position the real surface shows (behind Hossz() after a replay of an earlier one).
    std::size_t Mutatott() const { return MutatottHely; }
    // Paints the picture of position `hossz` on the real surface from its last whole fill.
    void Visszajatszik(std::size_t hossz);
    // The surface shows position `tol`: the calls up to `ig` are painted on top of it.
    void Tovabbjatszik(std::size_t tol, std::size_t ig);
    // Forgets the calls from `hossz` on; the surface must show position `hossz`.
    void Csonkol(std::size_t hossz);
    // Forgets the calls before the last whole fill; no earlier position is asked for again.
    void Tomorit();
    // No position before `hossz` is asked for again: forgets what only those needed.
    void Elenged(std::size_t hossz);
    // Memory the kept calls and copies of the picture hold.
    std::size_t Bajt() const;

private:
    enum class Fajta : unsigned char { Toll, Ecset, Atlatszo, Betu, Meret, Ellipszis, Vonal, Szoveg, Kitolt };
    struct Hivas {
        Fajta fajta;
        int a = 0, b = 0, c = 0, d = 0;
        TSzin szin;
        std::string szoveg;
    };
    // Pen, brush and font as the real surface has them; unset until first given.
    struct Eszkozok {
        std::optional<TSzin> toll, ecset, betu;
        std::optional<int> meret;
        bool atlatszo = false;
    };
    // A starting point: the call at `hely` fills the whole surface, or `kep` is the picture before it.
    struct Kitoltes {
        std::size_t hely;
        Eszkozok eszkozok;  // before the call
        std::shared_ptr<const VaszonKep> kep;
    };
    // Calls between two copies of the picture: a step back repaints at most this many.
    static constexpr std::size_t KepKoz = 3000;

    void Rogzit(Hivas hivas);
    // Forgets the calls [tol, ig) of Hivasok.
    void Kivesz(std::size_t tol, std::size_t ig);
    void Vegrehajt(const Hivas& hivas);
    void EszkozokBeallit(const Eszkozok& e);
    bool EgeszFelulet(int x1, int y1, int x2, int y2) const;
    // The starting point the picture of position `hossz` is painted from (end() for the first call).
    std::vector<Kitoltes>::const_iterator Kiindulas(std::size_t hossz) const;
    // Forgets the calls and starting points before `k`.
    void EldobElotte(std::vector<Kitoltes>::const_iterator k);
    // Forgets the starting points [tol, ig), KepBajtok with them.
    void KitoltesEldob(std::vector<Kitoltes>::const_iterator tol, std::vector<Kitoltes>::const_iterator ig);

    Vaszon& Cel;
    std::deque<Hivas> Hivasok;
    std::size_t SzovegBajtok = 0;  // what the texts of Hivasok hold outside them
    std::size_t KepBajtok = 0;     // what the copies of the picture in Kitoltesek hold
    std::size_t Kezdet = 0;
    std::vector<Kitoltes> Kitoltesek;
    Eszkozok Most;
    std::size_t MutatottHely = 0;
};

}  // namespace treeshow
