#pragma once

#include <QFont>
#include <QImage>
#include <QLine>
#include <QPoint>
#include <QString>
#include <atomic>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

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
    // A text with its baseline at (x, alapvonal) in a font whose lines are `magassag` high.
    void Szoveg(int x, int alapvonal, QString szoveg, const QFont& betu, int magassag, QRgb szin);
    void InverzKeret(int bal, int fent, int jobb, int lent);

    // Draws the calls into the image, in `savok` bands on as many threads; false when `megszakitas`
    // was set meanwhile (the image is then unfinished).
    bool Lejatszas(QImage& cel, int savok, const std::atomic<bool>& megszakitas);

private:
    // One call; segments, points and texts sit in the side tables.
    struct TParancs {
        enum Fajta { Feher, Teglalap, Vonal, Vonalak, Pontok, Szoveg, Inverz } fajta;
        int a = 0, b = 0, c = 0, d = 0;  // coordinates, or first and count in a side table
        std::uint32_t szin = 0;
        int vastagsag = 0;  // pen width, or the font's index for a text
    };
    struct TSavRajz {
        QImage kep;  // over the target's pixels while the band is drawn
        std::vector<QLine> vonalak;
        std::vector<QPoint> pontok;
        std::vector<QFont> betuk;
    };

    // The first row of each band and the image height after them: bands of about equal work.
    std::vector<int> SavHatarok(int magassag, int savok) const;
    bool SavRajzolas(QImage& kep, int fent, int lent, TSavRajz& munka,
                     const std::atomic<bool>& megszakitas) const;

    std::vector<TParancs> parancsok_;
    std::vector<TKepSzakasz> vonalak_;
    std::vector<QPoint> pontok_;
    std::vector<QString> szovegek_;
    // A font goes to the threads as its description, so that each holds a font of its own (a
    // shared one caches its engine without a lock), with its line height.
    std::vector<std::pair<QString, int>> betuk_;
    QFont utolsoBetu_;
    std::vector<TSavRajz> savRajzok_;
};

}  // namespace viruraro
