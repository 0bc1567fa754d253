#pragma once

#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QStaticText>
#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

namespace viruraro {

// A text with its baseline at (x, alapvonal) on its white box, drawn as it comes.
void OpakSzoveg(QPainter& festo, int x, int alapvonal, const QString& szoveg);

// Label texts laid out once per font and kept across redraws: a redraw draws the same
// identifiers and road names again and again, and laying them out is most of the cost of drawing
// them. The pixels are those of QPainter::drawText in opaque mode: the text on its white box.
class TSzovegTar {
public:
    // The font of the next texts; the texts of the last few fonts are kept.
    void BetuBeallit(const QFont& betu);
    // The text with its top left at (x, y), after a font is selected; the painter draws in that
    // font and the text's colour.
    void Rajzol(QPainter& festo, int x, int y, const std::string& szoveg);
    // The texts will not come again (another network): their layouts are let go.
    void Urit();

private:
    struct TKesz {
        QStaticText szoveg;
        QRectF doboz;  // the white box, from the top left
    };
    struct TBetuTar {
        QFont betu;
        int ascent = 0;
        // Underlined or struck-out texts are drawn as they come: QStaticText leaves the lines out.
        bool vonalas = false;
        std::unordered_map<std::string, TKesz> szovegek;
    };
    static constexpr std::size_t MaxBetu = 4;

    std::vector<TBetuTar> tarak_;  // the most recent font last
};

}  // namespace viruraro
