#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "treeshow/engine/szin.h"

namespace treeshow {

struct TMeret {
    int szelesseg = 0;
    int magassag = 0;
};

// A copy of a surface's whole picture (see Vaszon::kepMentes).
class VaszonKep {
public:
    virtual ~VaszonKep() = default;
    // Memory the copy holds.
    virtual std::size_t bajt() const = 0;
};

// The bitmap surface the tree draws on. Keeps a pen (1 pixel wide), a brush (solid or transparent)
// and a font (colour and size in points, the default sans-serif face). Coordinates are pixels,
// origin top left. Rectangles are given by their top-left corner and their exclusive bottom-right
// corner, so ellipszis(345, 70, 375, 100) is a 30 x 30 circle.
class Vaszon {
public:
    virtual ~Vaszon() = default;

    virtual int szelesseg() const = 0;
    virtual int magassag() const = 0;

    virtual void tollSzin(TSzin szin) = 0;
    // Also makes the brush solid again after ecsetAtlatszo().
    virtual void ecsetSzin(TSzin szin) = 0;
    virtual void ecsetAtlatszo() = 0;
    virtual void betuSzin(TSzin szin) = 0;
    virtual void betuMeret(int pont) = 0;

    // Outlined with the pen, filled with the brush.
    virtual void ellipszis(int x1, int y1, int x2, int y2) = 0;
    virtual void vonal(int x1, int y1, int x2, int y2) = 0;
    // (x, y) is the top-left corner of the text cell; the cell is painted with the brush unless the
    // brush is transparent. Text is UTF-8.
    virtual void szoveg(int x, int y, const std::string& szoveg) = 0;
    virtual TMeret szovegMeret(const std::string& szoveg) = 0;
    // Fills the rectangle with the brush, no outline.
    virtual void kitolt(int x1, int y1, int x2, int y2) = 0;

    // A copy of the picture for kepVisszatolt, from surfaces that can keep one (null otherwise):
    // stepping back paints from such copies instead of repainting a whole run.
    virtual std::shared_ptr<const VaszonKep> kepMentes() { return nullptr; }
    virtual void kepVisszatolt(const VaszonKep&) {}
};

}  // namespace treeshow
