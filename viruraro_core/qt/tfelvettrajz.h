#pragma once

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QString>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "viruraro_core/qt/tszovegtar.h"
#include "viruraro_core/trajzfelulet.h"

namespace viruraro {

// A full redraw kept as drawing calls and drawn later by one thread per band of rows, each only
// what reaches its band and clipped to it, straight into the target's rows; the bands are cut
// where the recorded work is shared about equally. The image is the same as the calls drawn one
// after another by one thread.
class TFelvettRajz {
public:
    // Forgets the calls; the new drawing starts with the whole image white.
    void Uj();
    void Teglalap(int bal, int fent, int jobb, int lent, std::uint32_t szin);
    void Vonal(TKepPont a, TKepPont b, std::uint32_t szin, int vastagsag);
    void Vonalak(std::span<const TKepSzakasz> szakaszok, std::uint32_t szin, int vastagsag);
    void Pontok(std::span<const TKepPont> pontok, std::uint32_t szin);
    // The network's segments (one-pixel points) of view n: each band asks the grid for its rows.
    void HalozatVonalak(const std::shared_ptr<const TTerkepRacs>& racs, const TNezet& n, std::uint32_t szin,
                        int vastagsag);
    void HalozatPontok(const std::shared_ptr<const TTerkepRacs>& racs, const TNezet& n, std::uint32_t szin);
    // A text with its top left at (x, y) in a font whose lines are `magassag` high.
    void Szoveg(int x, int y, const std::string& szoveg, const QFont& betu, int magassag, QRgb szin);
    void InverzKeret(int bal, int fent, int jobb, int lent);

    TFelvettRajz() = default;
    ~TFelvettRajz();
    TFelvettRajz(const TFelvettRajz&) = delete;
    TFelvettRajz& operator=(const TFelvettRajz&) = delete;

    // Draws the calls into the image, in `savok` bands on as many threads; false when `megszakitas`
    // was set meanwhile (the image is then unfinished). Not while another call draws.
    bool Lejatszas(QImage& cel, int savok, const std::atomic<bool>& megszakitas);
    // The texts will not come again: the bands let their laid-out texts go. Not while drawing.
    void SzovegekElengedese();

private:
    // One call; segments, points and texts sit in the side tables.
    struct TParancs {
        enum class Fajta {
            Feher,
            Teglalap,
            Vonal,
            Vonalak,
            Pontok,
            HalozatVonalak,
            HalozatPontok,
            Szoveg,
            Inverz
        } fajta;
        int a = 0, b = 0, c = 0, d = 0;  // coordinates, or first and count (or index) in a side table
        std::uint32_t szin = 0;
        int vastagsag = 0;  // pen width, or the font's index for a text
    };
    struct TSavRajz {
        QImage kep;  // over the target's pixels while the band is drawn
        std::vector<TKepSzakasz> szakaszok;
        std::vector<QPoint> pontok;
        TTerkepRacs::TMunka racs;
        std::vector<QFont> betuk;
        TSzovegTar szovegek;  // used by the band's own thread only
    };
    // One round of drawing for the band threads.
    struct TKor {
        const std::vector<int>* hatarok = nullptr;
        const std::atomic<bool>* megszakitas = nullptr;
        unsigned sorszam = 0;
        int hatra = 0;  // bands not finished yet
    };

    // The first row of each band and the image height after them: bands of about equal work.
    std::vector<int> SavHatarok(int magassag, int savok) const;
    // Records a call that asks the grid for what view n shows.
    void HalozatFelvetel(TParancs::Fajta fajta, const std::shared_ptr<const TTerkepRacs>& racs,
                         const TNezet& n, std::uint32_t szin, int vastagsag);
    bool SavRajzolas(QImage& kep, int fent, int lent, TSavRajz& munka,
                     const std::atomic<bool>& megszakitas) const;

    std::vector<TParancs> parancsok_;
    std::vector<TKepSzakasz> vonalak_;
    std::vector<QPoint> pontok_;
    std::vector<std::string> szovegek_;
    struct TRacsNezet {
        std::shared_ptr<const TTerkepRacs> racs;
        TNezet nezet;
        // Rows fent .. lent - 1 of the view's image.
        TKepTeglalap Sav(int fent, int lent) const { return {0, fent, nezet.W, std::min(lent, nezet.H)}; }
    };
    std::vector<TRacsNezet> halozatok_;
    // A font goes to the threads as its description, so that each holds a font of its own (a
    // shared one caches its engine without a lock), with its line height.
    std::vector<std::pair<QString, int>> betuk_;
    QFont utolsoBetu_;
    // The threads stay from one redraw to the next: a band's laid-out texts belong to the thread
    // that laid them out (its fonts live as long as the thread).
    // Band k's thread; `latott` is the last round it has seen.
    void SavSzal(std::size_t k, unsigned latott);
    void SzalakLeallitasa();

    std::vector<std::unique_ptr<TSavRajz>> savRajzok_;
    std::vector<std::thread> szalak_;
    std::mutex zar_;
    std::condition_variable indul_, kesz_;
    TKor kor_;
    bool vege_ = false;
};

}  // namespace viruraro
