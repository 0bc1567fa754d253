/*
 * Draws the map into a QImage, either at once through a painter opened on first use, or by
 * recording a full redraw and replaying it in bands. Torles decides which: when it starts a
 * recording, the drawing calls that follow go into felvetel_ while felvesz_ is set, and Kesz
 * replays it here or hands it to a worker thread. Direct drawing goes through Festo, which first
 * joins a running worker and takes over its image. The free functions convert colours and fonts,
 * and draw batches with whatever painter they are given.
 */
#include "viruraro_core/qt/tqtrajzfelulet.h"

#include <QFontMetrics>
#include <QPen>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <thread>

#include "viruraro_core/qt/utf8szoveg.h"

namespace viruraro {

namespace {

// Bits of the style byte, shared by BetuQtFont and QtFontBetu: 5 means bold and underlined.
constexpr std::uint8_t Felkover = 1, Dolt = 2, Alahuzott = 4, Athuzott = 8;

}  // namespace

// Red is in the lowest byte: 0x00204080 gives red 0x80, green 0x40, blue 0x20. The top byte is
// ignored.
QColor WindowsSzin(std::uint32_t szin) {
    return QColor(static_cast<int>(szin & 0xFF), static_cast<int>((szin >> 8) & 0xFF),
                  static_cast<int>((szin >> 16) & 0xFF));
}

// A height of 0 sets no size, so the font keeps Qt's default one.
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
        // With a height of 20 and a measured cell of 25 the size becomes 20 * 20 / 25 = 16. The
        // product is taken in double because the square of a large height does not fit an int, and
        // the size stays at least 1.
        const int cella = QFontMetrics(font).height();
        if (cella > betu.magassag) {
            font.setPixelSize(std::max(1, static_cast<int>(std::lround(static_cast<double>(betu.magassag) *
                                                                       betu.magassag / cella))));
        }
    }
    return font;
}

// The height is written as a character height (negative), so a record with a positive cell height
// comes back in the other form.
TBetu QtFontBetu(const QFont& font, const QColor& szin, std::uint8_t karakterKeszlet) {
    TBetu betu;
    betu.karakterKeszlet = karakterKeszlet;
    betu.nev = font.family().toStdString();
    betu.szin = static_cast<std::uint32_t>(szin.red()) | static_cast<std::uint32_t>(szin.green()) << 8 |
                static_cast<std::uint32_t>(szin.blue()) << 16;
    // Qt gives -1 as the pixel size of a font set in points; those are converted at 96 dots per
    // inch, so 12 points become -16.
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

// The worker uses members of this object, so it has to be joined before they go. Cancelling first
// keeps Lezar from waiting for the whole redraw and from calling frissites_ on the way out.
TQtRajzFelulet::~TQtRajzFelulet() {
    HatterMegszakitas();
    Lezar();
}

// Switching off first waits for a running redraw and shows it. The receiver object is made here so
// that it belongs to the calling thread.
void TQtRajzFelulet::HatterBeallit(bool be) {
    if (!be) HatterBevarasa();
    hatter_ = be;
    if (be && !fogado_) fogado_ = std::make_unique<QObject>();
}

// The wait comes before the painter is opened because it may swap the contents of kep_. A new
// painter has neither the label font nor its colour, hence the cleared szovegToll_.
QPainter& TQtRajzFelulet::Festo() {
    if (!festo_) {
        HatterBevarasa();
        festo_ = std::make_unique<QPainter>(&kep_);
        FestoAlaphelyzet(*festo_);
        szovegToll_ = false;
    }
    return *festo_;
}

// A recording cut short here is replayed into kep_ on the spot, even in background mode, so
// nothing drawn so far is lost. The painter is closed first, since the replay draws into the same
// image.
void TQtRajzFelulet::Lezar() {
    festo_.reset();
    if (felvesz_) {
        felvesz_ = false;
        felvetel_.Lejatszas(kep_, savok_, megszakitas_);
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

// Stops recording and gives felvetel_ to the worker; it must not be changed again before the
// thread is joined. hatterKep_ is the image swapped out last time and is allocated anew only when
// its size or format differs.
void TQtRajzFelulet::HatterInditas() {
    felvesz_ = false;
    festo_.reset();
    if (hatterKep_.size() != kep_.size() || hatterKep_.format() != kep_.format()) {
        hatterKep_ = QImage(kep_.size(), kep_.format());
    }
    const unsigned sorszam = ++sorszam_;
    // The band count is captured by value, so SavokBeallit can be called while the worker runs.
    munka_ = std::thread([this, sorszam, savok = savok_] {
        if (!felvetel_.Lejatszas(hatterKep_, savok, megszakitas_)) return;
        // Queued to the thread of fogado_; the call is dropped if that object is destroyed before
        // it is delivered.
        QMetaObject::invokeMethod(
            fogado_.get(), [this, sorszam] { HatterKesz(sorszam); }, Qt::QueuedConnection);
    });
}

// Festo or Lezar may have joined this redraw already; then HatterBevarasa finds no thread and does
// nothing.
void TQtRajzFelulet::HatterKesz(unsigned sorszam) {
    // The word of a redraw cancelled since must not make the window wait for the newer one.
    if (sorszam == sorszam_) HatterBevarasa();
}

// Joining makes the thread unjoinable, so one redraw is swapped in once. No painter may be open on
// kep_ during the swap, and frissites_ comes last so that the window sees the new image.
void TQtRajzFelulet::HatterBevarasa() {
    if (!munka_.joinable()) return;
    munka_.join();
    festo_.reset();
    kep_.swap(hatterKep_);
    if (frissites_) frissites_();
}

// Also discards a redraw that is finished but not yet swapped in. The flag is cleared only after
// the join: earlier the worker could miss it, and left set it would stop the next replay.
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
    // Round ends close the gaps where thick segments meet at an angle.
    toll.setCapStyle(vastagsag > 1 ? Qt::RoundCap : Qt::FlatCap);
    toll.setJoinStyle(Qt::RoundJoin);
    return toll;
}

// Lines and labels share one painter, so changing the pen makes the next Szoveg set its own again.
void TQtRajzFelulet::Toll(std::uint32_t szin, int vastagsag) {
    Festo().setPen(SzakaszToll(szin, vastagsag));
    szovegToll_ = false;
}

// Recording needs at least one pixel row for each band: with 8 bands an image 7 rows high is
// cleared and drawn directly.
void TQtRajzFelulet::Torles() {
    if ((savok_ > 1 || hatter_) && kep_.height() >= savok_) {
        // Whatever was drawn before is covered: the rest of the redraw is recorded, and a redraw
        // still being drawn is not needed any more.
        HatterMegszakitas();
        festo_.reset();
        felvesz_ = true;
        felvetel_.Uj();
        return;
    }
    Festo().fillRect(kep_.rect(), Qt::white);
}

void TQtRajzFelulet::Pixel(int x, int y, std::uint32_t szin) {
    if (felvesz_) return felvetel_.Teglalap(x, y, x + 1, y + 1, szin);
    Festo().fillRect(x, y, 1, 1, WindowsSzin(szin));
}

// The right and bottom edges are exclusive: 10, 10, 12, 11 fills two pixels. Empty and reversed
// rectangles draw nothing.
void TQtRajzFelulet::Teglalap(int bal, int fent, int jobb, int lent, std::uint32_t szin) {
    if (jobb <= bal || lent <= fent) return;
    if (felvesz_) return felvetel_.Teglalap(bal, fent, jobb, lent, szin);
    Festo().fillRect(bal, fent, jobb - bal, lent - fent, WindowsSzin(szin));
}

void TQtRajzFelulet::Vonal(TKepPont a, TKepPont b, std::uint32_t szin, int vastagsag) {
    if (felvesz_) return felvetel_.Vonal(a, b, szin, vastagsag);
    Toll(szin, vastagsag);
    Festo().drawLine(a.x, a.y, b.x, b.y);
}

// Only size 1 has the batched path; other sizes are left to the base class.
void TQtRajzFelulet::Pontok(std::span<const TKepPont> pontok, std::uint32_t szin, int meret) {
    if (meret != 1) {
        TRajzFelulet::Pontok(pontok, szin, meret);
        return;
    }
    if (felvesz_) return felvetel_.Pontok(pontok, szin);
    Festo().setPen(QPen(WindowsSzin(szin), 0));
    szovegToll_ = false;
    PontokFestese(Festo(), pontok);
}

void TQtRajzFelulet::Vonalak(std::span<const TKepSzakasz> szakaszok, std::uint32_t szin, int vastagsag) {
    if (felvesz_) return felvetel_.Vonalak(szakaszok, szin, vastagsag);
    Toll(szin, vastagsag);
    SzakaszokFestese(Festo(), szakaszok);
}

namespace {

// Items in a batch; as QLine values they take 16 KB of stack.
constexpr std::size_t Csomag = 1024;

}  // namespace

// 2500 segments go out as 1024, 1024 and 452. The flag is read before each batch, so a cancelled
// call may leave earlier batches drawn; without a flag the result is true.
bool SzakaszokFestese(QPainter& f, std::span<const TKepSzakasz> szakaszok,
                      const std::atomic<bool>* megszakitas) {
    std::array<QLine, Csomag> vonalak;
    for (std::size_t i = 0; i < szakaszok.size(); i += Csomag) {
        if (megszakitas && *megszakitas) return false;
        const std::size_t darab = std::min(Csomag, szakaszok.size() - i);
        for (std::size_t k = 0; k < darab; ++k) {
            const TKepSzakasz& s = szakaszok[i + k];
            vonalak[k] = QLine(s.a.x, s.a.y, s.b.x, s.b.y);
        }
        f.drawLines(vonalak.data(), static_cast<int>(darab));
    }
    return true;
}

void PontokFestese(QPainter& f, std::span<const TKepPont> pontok) {
    std::array<QPoint, Csomag> q;
    for (std::size_t i = 0; i < pontok.size(); i += Csomag) {
        const std::size_t darab = std::min(Csomag, pontok.size() - i);
        for (std::size_t k = 0; k < darab; ++k) q[k] = QPoint(pontok[i + k].x, pontok[i + k].y);
        f.drawPoints(q.data(), static_cast<int>(darab));
    }
}

// Only one-pixel points are recorded as a whole network. For larger ones the grid is queried now,
// even during a recording, and the points found go through Pontok.
void TQtRajzFelulet::HalozatPontok(const std::shared_ptr<const TTerkepRacs>& racs, const TNezet& n,
                                   std::uint32_t szin, int meret) {
    if (felvesz_ && meret == 1) return felvetel_.HalozatPontok(racs, n, szin);
    Pontok(racs->Pontok(n, {0, 0, n.W, n.H}, PontMargo(meret), racsMunka_), szin, meret);
}

void TQtRajzFelulet::HalozatVonalak(const std::shared_ptr<const TTerkepRacs>& racs, const TNezet& n,
                                    std::uint32_t szin, int vastagsag) {
    if (felvesz_) return felvetel_.HalozatVonalak(racs, n, szin, vastagsag);
    Vonalak(racs->Szakaszok(n, {0, 0, n.W, n.H}, VonalMargo(vastagsag), racsMunka_), szin, vastagsag);
}

void FestoAlaphelyzet(QPainter& f) {
    f.setRenderHint(QPainter::Antialiasing, false);
    f.setBackground(Qt::white);
    f.setBrush(Qt::NoBrush);
}

// The corners may come in any order and both belong to the frame: 5, 5 to 7, 7 inverts 8 pixels,
// all but the middle one. The operation ignores the source colour, so black has no effect on the
// result.
void InverzKeretFestes(QPainter& f, int bal, int fent, int jobb, int lent) {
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

void TQtRajzFelulet::InverzKeret(int bal, int fent, int jobb, int lent) {
    if (felvesz_) return felvetel_.InverzKeret(bal, fent, jobb, lent);
    InverzKeretFestes(Festo(), bal, fent, jobb, lent);
}

// Widths and cached texts depend on the font alone, so a change of colour keeps them. The painter
// is still told again, as its pen holds the colour.
void TQtRajzFelulet::BetuBeallit(const TBetu& betu) {
    QFont uj = BetuQtFont(betu);
    if (!metrika_ || uj != betu_) {
        betu_ = std::move(uj);
        metrika_.emplace(betu_);
        szelessegek_.clear();
        szovegTar_.BetuBeallit(betu_);
    }
    betuSzin_ = WindowsSzin(betu.szin);
    szovegToll_ = false;
}

void TQtRajzFelulet::BetuMertek() {
    if (metrika_) return;
    metrika_.emplace(betu_);
    szovegTar_.BetuBeallit(betu_);
}

// The inserted 0 is replaced at once when the text is new. The height is the font's, the same for
// each text.
TSzovegMeret TQtRajzFelulet::SzovegMeret(const std::string& szoveg) {
    BetuMertek();
    auto [hely, uj] = szelessegek_.try_emplace(szoveg, 0);
    if (uj) hely->second = metrika_->horizontalAdvance(Q(szoveg));
    return {hely->second, metrika_->height()};
}

// A recorded text is handed over with its font, height and colour, because BetuBeallit may choose
// another font before the replay.
void TQtRajzFelulet::Szoveg(int x, int y, const std::string& szoveg) {
    BetuMertek();
    if (felvesz_) {
        return felvetel_.Szoveg(x, y, szoveg, betu_, metrika_->height(), betuSzin_.rgb());
    }
    QPainter& f = Festo();
    if (!szovegToll_) {  // labels come in long runs of one font
        f.setFont(betu_);
        f.setPen(betuSzin_);
        szovegToll_ = true;
    }
    szovegTar_.Rajzol(f, x, y, szoveg);
}

// The worker is stopped before the texts it may be drawing are released. betu_ stays, so
// BetuMertek can restore the measures at the next text.
void TQtRajzFelulet::SzovegekElengedese() {
    HatterMegszakitas();
    szovegTar_.Urit();
    felvetel_.SzovegekElengedese();
    szelessegek_.clear();
    metrika_.reset();
}

}  // namespace viruraro
