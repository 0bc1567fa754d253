#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <optional>

#include "viruraro_core/trajzfelulet.h"

namespace viruraro {

// The drawing operations over any open QPainter of a W x H area (an SVG generator for the vector
// export), with the pens, fonts and text measures of the window's image. What lies wholly outside
// the area is left out, so an export holds only what the view shows.
class TFestoRajzFelulet final : public TRajzFelulet {
public:
    TFestoRajzFelulet(QPainter& festo, int W, int H);

    void Torles() override;
    void Pixel(int x, int y, std::uint32_t szin) override;
    void Teglalap(int bal, int fent, int jobb, int lent, std::uint32_t szin) override;
    void Vonal(TKepPont a, TKepPont b, std::uint32_t szin, int vastagsag) override;
    void Vonalak(std::span<const TKepSzakasz> szakaszok, std::uint32_t szin, int vastagsag) override;
    void InverzKeret(int, int, int, int) override {}  // a rubber band is never exported
    void BetuBeallit(const TBetu& betu) override;
    TSzovegMeret SzovegMeret(const std::string& szoveg) override;
    void Szoveg(int x, int y, const std::string& szoveg) override;

private:
    bool Latszik(int bal, int fent, int jobb, int lent) const;

    QPainter& festo_;
    QRect terulet_;
    QFont betu_;
    QColor betuSzin_;
    std::optional<QFontMetrics> metrika_;
};

}  // namespace viruraro
