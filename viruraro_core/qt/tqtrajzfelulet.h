#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QObject>
#include <QPainter>
#include <QPen>
#include <QPoint>
#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "viruraro_core/qt/tfelvettrajz.h"
#include "viruraro_core/qt/tszovegtar.h"
#include "viruraro_core/trajzfelulet.h"

namespace viruraro {

// Windows colour value 0x00BBGGRR as a Qt colour.
QColor WindowsSzin(std::uint32_t szin);
// The pen of the map's segments (the benchmarks' bare drawing uses the same).
QPen SzakaszToll(std::uint32_t szin, int vastagsag);
// The font of a settings record: face, height (negative: character height, positive: cell
// height, in pixels), style bits. The character set only travels with the record.
QFont BetuQtFont(const TBetu& betu);
TBetu QtFontBetu(const QFont& font, const QColor& szin, std::uint8_t karakterKeszlet);
// The painter state the map is drawn in: no antialiasing, a white background, no brush. The
// background stays transparent (an opaque one slows every line down): a label puts its own white
// box under it.
void FestoAlaphelyzet(QPainter& festo);
// Segments in the painter's pen and one-pixel points, handed to Qt a batch at a time through a small
// buffer that stays in the cache; false when `megszakitas` was set between two batches.
bool SzakaszokFestese(QPainter& festo, std::span<const TKepSzakasz> szakaszok,
                      const std::atomic<bool>* megszakitas = nullptr);
void PontokFestese(QPainter& festo, std::span<const TKepPont> pontok);
// The inverted outline of a rectangle, each pixel once: drawn again at the same place it erases
// itself.
void InverzKeretFestes(QPainter& festo, int bal, int fent, int jobb, int lent);

// The drawing operations over a QImage. A painter stays open while one event draws; Kesz()
// closes it and tells the window to show the image.
//
// In the background mode a full redraw (from Torles to Kesz) is only recorded on the calling
// thread; a worker draws it into an image of its own, and on the calling thread's event loop that
// image replaces the map image and the window is told. A newer full redraw cancels an unfinished
// one, whose image is thrown away. Every other drawing call waits for the redraw first, so it
// always draws on the finished image.
class TQtRajzFelulet final : public TRajzFelulet {
public:
    explicit TQtRajzFelulet(QImage& kep, std::function<void()> frissites = {});
    ~TQtRajzFelulet() override;
    TQtRajzFelulet(const TQtRajzFelulet&) = delete;
    TQtRajzFelulet& operator=(const TQtRajzFelulet&) = delete;

    void Torles() override;
    void Pixel(int x, int y, std::uint32_t szin) override;
    void Teglalap(int bal, int fent, int jobb, int lent, std::uint32_t szin) override;
    void Vonal(TKepPont a, TKepPont b, std::uint32_t szin, int vastagsag) override;
    void InverzKeret(int bal, int fent, int jobb, int lent) override;
    void BetuBeallit(const TBetu& betu) override;
    TSzovegMeret SzovegMeret(const std::string& szoveg) override;
    void Szoveg(int x, int y, const std::string& szoveg) override;
    void SzovegekElengedese() override;
    void Pontok(std::span<const TKepPont> pontok, std::uint32_t szin, int meret) override;
    void Vonalak(std::span<const TKepSzakasz> szakaszok, std::uint32_t szin, int vastagsag) override;
    void HalozatPontok(const std::shared_ptr<const TTerkepRacs>& racs, const TNezet& n, std::uint32_t szin,
                       int meret) override;
    void HalozatVonalak(const std::shared_ptr<const TTerkepRacs>& racs, const TNezet& n, std::uint32_t szin,
                        int vastagsag) override;
    void Kesz() override;

    // Closes the painter and finishes a redraw still being drawn, e.g. before the image is replaced.
    void Lezar();

    void HatterBeallit(bool be);
    // A full redraw is being drawn in the background; the map image still shows the one before.
    bool HatterRajzFolyik() const { return munka_.joinable(); }

    // With more than one band a full redraw (from Torles to Kesz) is recorded and then drawn by
    // that many threads (see TFelvettRajz); the image is the same as drawn by one thread.
    void SavokBeallit(int savok) { savok_ = std::max(1, savok); }

private:
    QPainter& Festo();
    void Toll(std::uint32_t szin, int vastagsag);
    // The measures of the font, and the font chosen in the text cache, before the first text.
    void BetuMertek();
    void HatterInditas();
    // Waits for the background redraw and shows it (unless it was cancelled).
    void HatterBevarasa();
    void HatterMegszakitas();
    void HatterKesz(unsigned sorszam);

    QImage& kep_;
    std::function<void()> frissites_;
    std::unique_ptr<QPainter> festo_;
    QFont betu_;
    QColor betuSzin_;
    bool szovegToll_ = false;  // the painter holds the label font and colour
    // The font's measures and the widths of texts already measured in it: a redraw measures
    // the same identifiers and road names again and again.
    std::optional<QFontMetrics> metrika_;
    std::unordered_map<std::string, int> szelessegek_;
    TSzovegTar szovegTar_;
    TTerkepRacs::TMunka racsMunka_;

    int savok_ = 1;
    bool felvesz_ = false;
    TFelvettRajz felvetel_;

    bool hatter_ = false;
    QImage hatterKep_;
    std::thread munka_;
    std::atomic<bool> megszakitas_{false};
    unsigned sorszam_ = 0;  // of the latest background redraw
    // Lives on the calling thread: the worker's "done" runs there through its event queue.
    std::unique_ptr<QObject> fogado_;
};

}  // namespace viruraro
