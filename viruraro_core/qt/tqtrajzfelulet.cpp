#include "viruraro_core/qt/tqtrajzfelulet.h"

#include <QFontMetrics>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <thread>

#include "viruraro_core/qt/utf8szoveg.h"

namespace viruraro {

namespace {

constexpr std::uint8_t Felkover = 1, Dolt = 2, Alahuzott = 4, Athuzott = 8;
// Segments drawn between two looks at a cancel: a cancelled redraw frees its core quickly.
constexpr std::size_t VonalCsomag = 2048;

}  // namespace

QColor WindowsSzin(std::uint32_t szin) {
    return QColor(static_cast<int>(szin & 0xFF), static_cast<int>((szin >> 8) & 0xFF),
                  static_cast<int>((szin >> 16) & 0xFF));
}

QFont BetuQtFont(const TBetu& betu) {
    QFont font(Q(betu.nev));
    font.setBold(betu.stilus & Felkover);
    font.setItalic(betu.stilus & Dolt);
    font.setUnderline(betu.stilus & Alahuzott);
    font.setStrikeOut(betu.stilus & Athuzott);
    if (betu.magassag < 0) {
        // The lowest height read from a file has no positive counterpart.
        font.setPixelSize(betu.magassag == std::numeric_limits<std::int32_t>::min()
                              ? std::numeric_limits<int>::max()
                              : -betu.magassag);
    } else if (betu.magassag > 0) {
        // Cell height: shrink the character height until ascent + descent fits.
        font.setPixelSize(betu.magassag);
        const int cella = QFontMetrics(font).height();
        if (cella > betu.magassag) {
            font.setPixelSize(std::max(1, static_cast<int>(std::lround(static_cast<double>(betu.magassag) *
                                                                       betu.magassag / cella))));
        }
    }
    return font;
}

TBetu QtFontBetu(const QFont& font, const QColor& szin, std::uint8_t karakterKeszlet) {
    TBetu betu;
    betu.karakterKeszlet = karakterKeszlet;
    betu.nev = font.family().toStdString();
    betu.szin = static_cast<std::uint32_t>(szin.red()) | static_cast<std::uint32_t>(szin.green()) << 8 |
                static_cast<std::uint32_t>(szin.blue()) << 16;
    betu.magassag = font.pixelSize() > 0
                        ? -font.pixelSize()
                        : -static_cast<std::int32_t>(std::lround(font.pointSizeF() * 96 / 72));
    betu.stilus =
        static_cast<std::uint8_t>((font.bold() ? Felkover : 0) | (font.italic() ? Dolt : 0) |
                                  (font.underline() ? Alahuzott : 0) | (font.strikeOut() ? Athuzott : 0));
    return betu;
}

TQtRajzFelulet::TQtRajzFelulet(QImage& kep, std::function<void()> frissites)
    : kep_(kep), frissites_(std::move(frissites)) {}

TQtRajzFelulet::~TQtRajzFelulet() {
    HatterMegszakitas();
    Lezar();
}

void TQtRajzFelulet::HatterBeallit(bool be) {
    if (!be) HatterBevarasa();
    hatter_ = be;
    if (be && !fogado_) fogado_ = std::make_unique<QObject>();
}

QPainter& TQtRajzFelulet::Festo() {
    if (!festo_) {
        HatterBevarasa();
        festo_ = std::make_unique<QPainter>(&kep_);
        festo_->setRenderHint(QPainter::Antialiasing, false);
        festo_->setBackground(Qt::white);
        festo_->setBackgroundMode(Qt::OpaqueMode);
        festo_->setBrush(Qt::NoBrush);
        szovegToll_ = false;
    }
    return *festo_;
}

void TQtRajzFelulet::Lezar() {
    festo_.reset();
    if (felvesz_) {
        felvesz_ = false;
        Lejatszas(kep_);
    }
    HatterBevarasa();
}

void TQtRajzFelulet::Kesz() {
    if (felvesz_ && hatter_) {
        HatterInditas();
        return;
    }
    Lezar();
    if (frissites_) frissites_();
}

void TQtRajzFelulet::HatterInditas() {
    felvesz_ = false;
    festo_.reset();
    if (hatterKep_.size() != kep_.size() || hatterKep_.format() != kep_.format()) {
        hatterKep_ = QImage(kep_.size(), kep_.format());
    }
    const unsigned sorszam = ++sorszam_;
    munka_ = std::thread([this, sorszam] {
        if (!Lejatszas(hatterKep_)) return;
        QMetaObject::invokeMethod(
            fogado_.get(), [this, sorszam] { HatterKesz(sorszam); }, Qt::QueuedConnection);
    });
}

void TQtRajzFelulet::HatterKesz(unsigned sorszam) {
    // The word of a redraw cancelled since must not make the window wait for the newer one.
    if (sorszam == sorszam_) HatterBevarasa();
}

void TQtRajzFelulet::HatterBevarasa() {
    if (!munka_.joinable()) return;
    munka_.join();
    festo_.reset();
    kep_.swap(hatterKep_);
    if (frissites_) frissites_();
}

void TQtRajzFelulet::HatterMegszakitas() {
    if (!munka_.joinable()) return;
    megszakitas_ = true;
    munka_.join();
    megszakitas_ = false;
}

QPen SzakaszToll(std::uint32_t szin, int vastagsag) {
    QPen toll(WindowsSzin(szin));
    toll.setStyle(Qt::SolidLine);
    // Width 1 as a cosmetic pen: the same pixels, drawn on the raster engine's fast path.
    toll.setWidth(vastagsag > 1 ? vastagsag : 0);
    toll.setCapStyle(vastagsag > 1 ? Qt::RoundCap : Qt::FlatCap);
    toll.setJoinStyle(Qt::RoundJoin);
    return toll;
}

void TQtRajzFelulet::Toll(std::uint32_t szin, int vastagsag) {
    Festo().setPen(SzakaszToll(szin, vastagsag));
    szovegToll_ = false;
}

void TQtRajzFelulet::Torles() {
    if ((savok_ > 1 || hatter_) && kep_.height() >= savok_) {
        // Whatever was drawn before is covered: the rest of the redraw is recorded, and a redraw
        // still being drawn is not needed any more.
        HatterMegszakitas();
        festo_.reset();
        felvesz_ = true;
        felvetel_.clear();
        felvettVonalak_.clear();
        felvettPontok_.clear();
        felvettSzovegek_.clear();
        felvettBetuk_.clear();
        Felvesz({TParancs::Feher});
        return;
    }
    Festo().fillRect(kep_.rect(), Qt::white);
}

void TQtRajzFelulet::Pixel(int x, int y, std::uint32_t szin) {
    if (felvesz_) return Felvesz({TParancs::Pixel, x, y, x + 1, y + 1, szin});
    Festo().fillRect(x, y, 1, 1, WindowsSzin(szin));
}

void TQtRajzFelulet::Teglalap(int bal, int fent, int jobb, int lent, std::uint32_t szin) {
    if (jobb <= bal || lent <= fent) return;
    if (felvesz_) return Felvesz({TParancs::Teglalap, bal, fent, jobb, lent, szin});
    Festo().fillRect(bal, fent, jobb - bal, lent - fent, WindowsSzin(szin));
}

void TQtRajzFelulet::Vonal(TKepPont a, TKepPont b, std::uint32_t szin, int vastagsag) {
    if (felvesz_) return Felvesz({TParancs::Vonal, a.x, a.y, b.x, b.y, szin, vastagsag});
    Toll(szin, vastagsag);
    Festo().drawLine(a.x, a.y, b.x, b.y);
}

void TQtRajzFelulet::Pontok(std::span<const TKepPont> pontok, std::uint32_t szin, int meret) {
    if (meret != 1) {
        TRajzFelulet::Pontok(pontok, szin, meret);
        return;
    }
    if (felvesz_) {
        const int elso = static_cast<int>(felvettPontok_.size());
        for (const auto& p : pontok) felvettPontok_.emplace_back(p.x, p.y);
        return Felvesz({TParancs::Pontok, elso, static_cast<int>(pontok.size()), 0, 0, szin, 1});
    }
    pontok_.clear();
    pontok_.reserve(pontok.size());
    for (const auto& p : pontok) pontok_.emplace_back(p.x, p.y);
    Festo().setPen(QPen(WindowsSzin(szin), 0));
    szovegToll_ = false;
    Festo().drawPoints(pontok_.data(), static_cast<int>(pontok_.size()));
}

void TQtRajzFelulet::Vonalak(std::span<const TKepSzakasz> szakaszok, std::uint32_t szin, int vastagsag) {
    if (felvesz_) {
        const int elso = static_cast<int>(felvettVonalak_.size());
        for (const auto& s : szakaszok) felvettVonalak_.emplace_back(s.a.x, s.a.y, s.b.x, s.b.y);
        return Felvesz({TParancs::Vonalak, elso, static_cast<int>(szakaszok.size()), 0, 0, szin, vastagsag});
    }
    vonalak_.clear();
    vonalak_.reserve(szakaszok.size());
    for (const auto& s : szakaszok) vonalak_.emplace_back(s.a.x, s.a.y, s.b.x, s.b.y);
    Toll(szin, vastagsag);
    Festo().drawLines(vonalak_.data(), static_cast<int>(vonalak_.size()));
}

void TQtRajzFelulet::InverzKeret(int bal, int fent, int jobb, int lent) {
    if (felvesz_) return Felvesz({TParancs::Inverz, bal, fent, jobb, lent});
    QPainter& f = Festo();
    f.save();
    f.setCompositionMode(QPainter::RasterOp_NotDestination);
    const QRect r(QPoint(std::min(bal, jobb), std::min(fent, lent)),
                  QPoint(std::max(bal, jobb), std::max(fent, lent)));
    // Four strips without shared corners, so no pixel is inverted twice.
    f.fillRect(QRect(r.left(), r.top(), r.width(), 1), Qt::black);
    if (r.height() > 1) f.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), Qt::black);
    if (r.height() > 2) {
        f.fillRect(QRect(r.left(), r.top() + 1, 1, r.height() - 2), Qt::black);
        if (r.width() > 1) f.fillRect(QRect(r.right(), r.top() + 1, 1, r.height() - 2), Qt::black);
    }
    f.restore();
}

void TQtRajzFelulet::BetuBeallit(const TBetu& betu) {
    QFont uj = BetuQtFont(betu);
    if (!metrika_ || uj != betu_) {
        betu_ = std::move(uj);
        metrika_.emplace(betu_);
        szelessegek_.clear();
    }
    betuSzin_ = WindowsSzin(betu.szin);
    szovegToll_ = false;
}

TSzovegMeret TQtRajzFelulet::SzovegMeret(const std::string& szoveg) {
    if (!metrika_) metrika_.emplace(betu_);
    auto [hely, uj] = szelessegek_.try_emplace(szoveg, 0);
    if (uj) hely->second = metrika_->horizontalAdvance(Q(szoveg));
    return {hely->second, metrika_->height()};
}

void TQtRajzFelulet::Szoveg(int x, int y, const std::string& szoveg) {
    if (!metrika_) metrika_.emplace(betu_);
    if (felvesz_) {
        if (felvettBetuk_.empty() || felvettBetuk_.back().first != betu_.toString()) {
            felvettBetuk_.emplace_back(betu_.toString(), metrika_->height());
        }
        felvettSzovegek_.push_back(Q(szoveg));
        return Felvesz({TParancs::Szoveg, x, y + metrika_->ascent(),
                        static_cast<int>(felvettSzovegek_.size()) - 1, 0, betuSzin_.rgb(),
                        static_cast<int>(felvettBetuk_.size()) - 1});
    }
    QPainter& f = Festo();
    if (!szovegToll_) {  // labels come in long runs of one font
        f.setFont(betu_);
        f.setPen(betuSzin_);
        szovegToll_ = true;
    }
    f.drawText(x, y + metrika_->ascent(), Q(szoveg));
}

bool TQtRajzFelulet::SavRajzolas(QImage& kep, int fent, int lent, TSavRajz& munka) const {
    QPainter f(&kep);
    f.setRenderHint(QPainter::Antialiasing, false);
    f.setBackground(Qt::white);
    f.setBackgroundMode(Qt::OpaqueMode);
    f.setBrush(Qt::NoBrush);
    // Whether rows y0..y1 (inclusive), widened by m, reach the band.
    const auto bent = [&](int y0, int y1, int m) {
        return std::max(y0, y1) + m >= fent && std::min(y0, y1) - m < lent;
    };
    munka.betuk.clear();
    for (const auto& [leiras, _] : felvettBetuk_) munka.betuk.emplace_back().fromString(leiras);
    int betu = -1;
    for (const TParancs& p : felvetel_) {
        if (megszakitas_) return false;
        switch (p.fajta) {
            case TParancs::Feher:
                f.fillRect(0, fent, kep.width(), lent - fent, Qt::white);
                break;
            case TParancs::Pixel:
            case TParancs::Teglalap:
                if (bent(p.b, p.d - 1, 0)) f.fillRect(p.a, p.b, p.c - p.a, p.d - p.b, WindowsSzin(p.szin));
                break;
            case TParancs::Vonal:
                if (bent(p.b, p.d, p.vastagsag + 2)) {
                    f.setPen(SzakaszToll(p.szin, p.vastagsag));
                    f.drawLine(p.a, p.b, p.c, p.d);
                }
                break;
            case TParancs::Vonalak: {
                munka.vonalak.clear();
                const int m = p.vastagsag + 2;
                for (int i = p.a; i < p.a + p.b; ++i) {
                    const QLine& v = felvettVonalak_[static_cast<std::size_t>(i)];
                    if (bent(v.y1(), v.y2(), m)) munka.vonalak.push_back(v);
                }
                f.setPen(SzakaszToll(p.szin, p.vastagsag));
                for (std::size_t i = 0; i < munka.vonalak.size(); i += VonalCsomag) {
                    if (megszakitas_) return false;
                    f.drawLines(munka.vonalak.data() + i,
                                static_cast<int>(std::min(VonalCsomag, munka.vonalak.size() - i)));
                }
                break;
            }
            case TParancs::Pontok:
                munka.pontok.clear();
                for (int i = p.a; i < p.a + p.b; ++i) {
                    const QPoint& q = felvettPontok_[static_cast<std::size_t>(i)];
                    if (bent(q.y(), q.y(), 1)) munka.pontok.push_back(q);
                }
                f.setPen(QPen(WindowsSzin(p.szin), 0));
                f.drawPoints(munka.pontok.data(), static_cast<int>(munka.pontok.size()));
                break;
            case TParancs::Szoveg: {
                // (a, b) is the baseline; a text keeps within a height above and below it.
                const int magassag = felvettBetuk_[static_cast<std::size_t>(p.vastagsag)].second;
                if (!bent(p.b - 2 * magassag, p.b + 2 * magassag, 0)) break;
                if (betu != p.vastagsag) {
                    f.setFont(munka.betuk[static_cast<std::size_t>(p.vastagsag)]);
                    betu = p.vastagsag;
                }
                f.setPen(QColor::fromRgb(p.szin));
                f.drawText(p.a, p.b, felvettSzovegek_[static_cast<std::size_t>(p.c)]);
                break;
            }
            case TParancs::Inverz: {
                const int y0 = std::min(p.b, p.d), y1 = std::max(p.b, p.d);
                if (!bent(y0, y1, 0)) break;
                f.end();
                TQtRajzFelulet inverz(kep);
                inverz.InverzKeret(p.a, p.b, p.c, p.d);
                inverz.Lezar();
                f.begin(&kep);
                f.setRenderHint(QPainter::Antialiasing, false);
                f.setBackground(Qt::white);
                f.setBackgroundMode(Qt::OpaqueMode);
                f.setBrush(Qt::NoBrush);
                if (betu >= 0) f.setFont(munka.betuk[static_cast<std::size_t>(betu)]);
                break;
            }
        }
    }
    return true;
}

std::vector<int> TQtRajzFelulet::SavHatarok(int magassag, int savok) const {
    // The work of each row, roughly in pixels: a segment counts its length and a fixed cost at
    // its middle row, a label, a point or a filled rectangle what it covers at its top row.
    constexpr std::int64_t VonalAlap = 20, SzovegKoltseg = 300;
    std::vector<std::int64_t> munka(static_cast<std::size_t>(magassag), 0);
    const auto hozzaad = [&](int y, std::int64_t koltseg) {
        munka[static_cast<std::size_t>(std::clamp(y, 0, magassag - 1))] += koltseg;
    };
    const auto vonal = [&](const QLine& v, int vastagsag) {
        const int hossz = std::max(std::abs(v.dx()), std::abs(v.dy()));
        hozzaad(v.y1() + v.dy() / 2, VonalAlap + std::int64_t{hossz} * std::max(1, vastagsag));
    };
    for (const TParancs& p : felvetel_) {
        switch (p.fajta) {
            case TParancs::Pixel:
            case TParancs::Teglalap:
                hozzaad(p.b, std::int64_t{p.c - p.a} * (p.d - p.b));
                break;
            case TParancs::Vonal:
                vonal(QLine(p.a, p.b, p.c, p.d), p.vastagsag);
                break;
            case TParancs::Vonalak:
                for (int i = p.a; i < p.a + p.b; ++i) vonal(felvettVonalak_[static_cast<std::size_t>(i)], p.vastagsag);
                break;
            case TParancs::Pontok:
                for (int i = p.a; i < p.a + p.b; ++i) hozzaad(felvettPontok_[static_cast<std::size_t>(i)].y(), 1);
                break;
            case TParancs::Szoveg:
                hozzaad(p.b, SzovegKoltseg);
                break;
            case TParancs::Feher:
            case TParancs::Inverz:
                break;
        }
    }
    std::int64_t teljes = 0;
    for (std::int64_t m : munka) teljes += m;
    std::vector<int> hatarok(static_cast<std::size_t>(savok) + 1, magassag);
    hatarok[0] = 0;
    std::int64_t felette = 0;  // the work of the rows above y
    int y = 0;
    for (int k = 1; k < savok; ++k) {
        if (teljes == 0) {
            hatarok[static_cast<std::size_t>(k)] = magassag * k / savok;
            continue;
        }
        while (y < magassag && felette * savok < teljes * k) felette += munka[static_cast<std::size_t>(y++)];
        hatarok[static_cast<std::size_t>(k)] = y;
    }
    return hatarok;
}

bool TQtRajzFelulet::Lejatszas(QImage& cel) {
    const int magassag = cel.height();
    const int savok = savok_;
    savRajzok_.resize(static_cast<std::size_t>(savok));
    const std::vector<int> hatarok = SavHatarok(magassag, savok);
    const auto hatar = [&](int k) { return hatarok[static_cast<std::size_t>(k)]; };
    std::vector<std::thread> szalak;
    for (int k = 1; k < savok; ++k) {
        if (hatar(k) == hatar(k + 1)) continue;
        TSavRajz& munka = savRajzok_[static_cast<std::size_t>(k)];
        if (munka.kep.size() != cel.size() || munka.kep.format() != cel.format()) {
            munka.kep = QImage(cel.size(), cel.format());
        }
        szalak.emplace_back([this, &munka, fent = hatar(k), lent = hatar(k + 1)] {
            SavRajzolas(munka.kep, fent, lent, munka);
        });
    }
    // The first band straight into the target: the other bands' rows are overwritten below.
    if (hatar(1) > 0) SavRajzolas(cel, 0, hatar(1), savRajzok_[0]);
    for (auto& szal : szalak) szal.join();
    if (megszakitas_) return false;
    const auto sorHossz = static_cast<std::size_t>(cel.bytesPerLine());
    for (int k = 1; k < savok; ++k) {
        const QImage& sav = savRajzok_[static_cast<std::size_t>(k)].kep;
        for (int y = hatar(k); y < hatar(k + 1); ++y)
            std::memcpy(cel.scanLine(y), sav.constScanLine(y), sorHossz);
    }
    return true;
}

}  // namespace viruraro
