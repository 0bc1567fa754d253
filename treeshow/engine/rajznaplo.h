#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "treeshow/engine/szin.h"
#include "treeshow/engine/vaszon.h"

namespace treeshow {

// A rectangle, bottom-right corner exclusive as on the surface.
struct TTeglalap {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;

    bool Ures() const { return x2 <= x1 || y2 <= y1; }
    bool Tartalmazza(const TTeglalap& t) const {
        return t.x1 >= x1 && t.y1 >= y1 && t.x2 <= x2 && t.y2 <= y2;
    }
    bool Metszi(const TTeglalap& t) const { return t.x1 < x2 && x1 < t.x2 && t.y1 < y2 && y1 < t.y2; }
    TTeglalap Egyesit(const TTeglalap& t) const;
    friend bool operator==(const TTeglalap&, const TTeglalap&) = default;
};

// Draws on another surface and keeps what is still visible of the drawing as a list of primitives,
// so that the picture can be drawn again at any scale or as vector graphics. The tree erases by
// painting over in the background colour: a primitive painted over by a later opaque one is
// dropped, and so is a primitive in the background colour painted on empty background.
class TRajzNaplo final : public Vaszon {
public:
    explicit TRajzNaplo(Vaszon& cel) : Cel(cel) {}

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
    // A copy of the record together with the target's copy of its picture (none when the target
    // cannot make one), so that stepping back restores both.
    std::shared_ptr<const VaszonKep> kepMentes() override;
    void kepVisszatolt(const VaszonKep& mentes) override;

    // Draws the kept primitives on vaszon, in their order, but background over background.
    void Lejatszik(Vaszon& vaszon) const;
    std::size_t Darab() const { return Muveletek.size(); }
    // Where the kept primitives reach, beyond the surface too; erasures do not count.
    TTeglalap Kiterjedes() const;
    // The colour of the last fill of the whole surface.
    std::optional<TSzin> Hatter() const { return HatterSzin; }

private:
    enum class TTipus { Ellipszis, Vonal, Szoveg, Kitolt };
    struct TMuvelet {
        TTipus tipus;
        TTeglalap hely;  // the rectangle drawn into; a line's own end points for Vonal
        TSzin toll;
        TSzin ecset;
        bool atlatszo;
        TSzin betu;
        int pont;
        std::string szoveg;
    };
    struct TMentes;
    static TTeglalap Keret(const TMuvelet& m);
    static bool Fedett(const TMuvelet& regi, const TMuvelet& uj);
    bool CsakHatter(const TMuvelet& m) const;
    bool EgeszFelulet(const TMuvelet& m) const;
    // Whether the i-th primitive lies over background only.
    bool HatterFolott(std::size_t i) const;
    // Background over background only is left out.
    bool Latszik(std::size_t i) const;
    static bool Erinti(const TMuvelet& m, const TTeglalap& t);
    void Felvesz(TMuvelet m);

    Vaszon& Cel;
    TSzin Toll;
    TSzin Ecset{255, 255, 255};
    bool Atlatszo = false;
    TSzin Betu;
    int Pont = 0;
    std::optional<TSzin> HatterSzin;
    std::vector<TMuvelet> Muveletek;
    std::size_t Tisztitott = 0;  // how many were kept at the last sweep
};

}  // namespace treeshow
