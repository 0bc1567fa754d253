/*
 * Records drawing calls as a list of commands and replays them on several threads, each given one
 * horizontal band of the same image. The drawing methods only append to the command list and to
 * the side lists it indexes, and Uj starts a new picture. Lejatszas cuts the height into bands by
 * estimated work, publishes a round under the lock and waits until the threads have counted it
 * down. The threads live on between rounds and are rebuilt when the band count changes. They read
 * the recorded lists without a lock, so nothing may be recorded while a replay runs.
 */
#include "viruraro_core/qt/tfelvettrajz.h"

#include <QPainter>
#include <algorithm>
#include <cstdlib>
#include <thread>

#include "viruraro_core/qt/tqtrajzfelulet.h"
#include "viruraro_core/qt/tszovegtar.h"

namespace viruraro {

namespace {

// Segments of a batch counted when the bands are cut.
constexpr int MintaVonal = 4096;

}  // namespace

// The commands hold indices into the other lists, so all of them are emptied together. The white
// fill comes first because commands are replayed in recorded order and would otherwise be painted
// over.
void TFelvettRajz::Uj() {
    parancsok_.clear();
    vonalak_.clear();
    pontok_.clear();
    szovegek_.clear();
    halozatok_.clear();
    betuk_.clear();
    parancsok_.push_back({TParancs::Fajta::Feher});
}

void TFelvettRajz::Teglalap(int bal, int fent, int jobb, int lent, std::uint32_t szin) {
    parancsok_.push_back({TParancs::Fajta::Teglalap, bal, fent, jobb, lent, szin});
}

void TFelvettRajz::Vonal(TKepPont a, TKepPont b, std::uint32_t szin, int vastagsag) {
    parancsok_.push_back({TParancs::Fajta::Vonal, a.x, a.y, b.x, b.y, szin, vastagsag});
}

// The segments are copied behind those already kept, and the command stores the first index in a
// and the count in b: with 10 segments kept, a batch of 3 is a = 10, b = 3. Indices stay valid
// when the list grows and moves its storage.
void TFelvettRajz::Vonalak(std::span<const TKepSzakasz> szakaszok, std::uint32_t szin, int vastagsag) {
    const int elso = static_cast<int>(vonalak_.size());
    vonalak_.insert(vonalak_.end(), szakaszok.begin(), szakaszok.end());
    parancsok_.push_back(
        {TParancs::Fajta::Vonalak, elso, static_cast<int>(szakaszok.size()), 0, 0, szin, vastagsag});
}

void TFelvettRajz::Pontok(std::span<const TKepPont> pontok, std::uint32_t szin) {
    const int elso = static_cast<int>(pontok_.size());
    for (const auto& p : pontok) pontok_.emplace_back(p.x, p.y);
    parancsok_.push_back({TParancs::Fajta::Pontok, elso, static_cast<int>(pontok.size()), 0, 0, szin, 1});
}

void TFelvettRajz::HalozatVonalak(const std::shared_ptr<const TTerkepRacs>& racs, const TNezet& n,
                                  std::uint32_t szin, int vastagsag) {
    HalozatFelvetel(TParancs::Fajta::HalozatVonalak, racs, n, szin, vastagsag);
}

void TFelvettRajz::HalozatPontok(const std::shared_ptr<const TTerkepRacs>& racs, const TNezet& n,
                                 std::uint32_t szin) {
    HalozatFelvetel(TParancs::Fajta::HalozatPontok, racs, n, szin, 1);
}

void TFelvettRajz::HalozatFelvetel(TParancs::Fajta fajta, const std::shared_ptr<const TTerkepRacs>& racs,
                                   const TNezet& n, std::uint32_t szin, int vastagsag) {
    // Only the grid and the view are noted here, and the command's a is their index. The segments
    // or points are asked for during the replay, band by band.
    halozatok_.push_back({racs, n});
    parancsok_.push_back({fajta, static_cast<int>(halozatok_.size()) - 1, 0, 0, 0, szin, vastagsag});
}

void TFelvettRajz::Szoveg(int x, int y, const std::string& szoveg, const QFont& betu, int magassag,
                          QRgb szin) {
    // Successive texts in the same font share one entry. The test for an empty list is needed
    // after Uj, which clears betuk_ but leaves utolsoBetu_: without it a first text in the old
    // font would get index -1.
    if (betuk_.empty() || betu != utolsoBetu_) {
        betuk_.emplace_back(betu.toString(), magassag);
        utolsoBetu_ = betu;
    }
    szovegek_.push_back(szoveg);
    // For a text the command's c is the index of the string and vastagsag the index of the font,
    // not a width.
    parancsok_.push_back({TParancs::Fajta::Szoveg, x, y, static_cast<int>(szovegek_.size()) - 1, 0, szin,
                          static_cast<int>(betuk_.size()) - 1});
}

void TFelvettRajz::InverzKeret(int bal, int fent, int jobb, int lent) {
    parancsok_.push_back({TParancs::Fajta::Inverz, bal, fent, jobb, lent});
}

// Replays the whole list for rows fent to lent - 1 and skips what cannot reach them. Returns false
// when interrupted, which leaves the band partly painted.
bool TFelvettRajz::SavRajzolas(QImage& kep, int fent, int lent, TSavRajz& munka,
                               const std::atomic<bool>& megszakitas) const {
    QPainter f(&kep);
    FestoAlaphelyzet(f);
    // The neighbouring bands are being painted in the same pixel memory by other threads. This
    // clip keeps a thick line or a text out of their rows, as the row test below only skips work.
    f.setClipRect(0, fent, kep.width(), lent - fent);
    // Whether rows y0..y1 (inclusive), widened by m, reach the band.
    const auto bent = [&](int y0, int y1, int m) {
        // With the band 100 to 200, a line on row 99 with margin 1 counts as inside (99 + 1 >=
        // 100), and one on row 201 does not (201 - 1 < 200 fails).
        return std::max(y0, y1) + m >= fent && std::min(y0, y1) - m < lent;
    };
    munka.betuk.clear();
    // Each band builds its own fonts from the recorded descriptions, in the same order, so that
    // the font index of a text command fits this list too.
    for (const auto& [leiras, _] : betuk_) munka.betuk.emplace_back().fromString(leiras);
    int betu = -1;
    for (const TParancs& p : parancsok_) {
        if (megszakitas) return false;
        switch (p.fajta) {
            case TParancs::Fajta::Feher:
                f.fillRect(0, fent, kep.width(), lent - fent, Qt::white);
                break;
            case TParancs::Fajta::Teglalap:
                // The bottom d is exclusive, so the last row covered is d - 1.
                if (bent(p.b, p.d - 1, 0)) f.fillRect(p.a, p.b, p.c - p.a, p.d - p.b, WindowsSzin(p.szin));
                break;
            case TParancs::Fajta::Vonal:
                if (bent(p.b, p.d, VonalMargo(p.vastagsag))) {
                    f.setPen(SzakaszToll(p.szin, p.vastagsag));
                    f.drawLine(p.a, p.b, p.c, p.d);
                }
                break;
            case TParancs::Fajta::Vonalak:
                munka.szakaszok.clear();
                for (int i = p.a; i < p.a + p.b; ++i) {
                    const TKepSzakasz& v = vonalak_[static_cast<std::size_t>(i)];
                    if (bent(v.a.y, v.b.y, VonalMargo(p.vastagsag))) munka.szakaszok.push_back(v);
                }
                f.setPen(SzakaszToll(p.szin, p.vastagsag));
                if (!SzakaszokFestese(f, munka.szakaszok, &megszakitas)) return false;
                break;
            case TParancs::Fajta::HalozatVonalak: {
                const TRacsNezet& h = halozatok_[static_cast<std::size_t>(p.a)];
                f.setPen(SzakaszToll(p.szin, p.vastagsag));
                if (!SzakaszokFestese(
                        f, h.racs->Szakaszok(h.nezet, h.Sav(fent, lent), VonalMargo(p.vastagsag), munka.racs),
                        &megszakitas))
                    return false;
                break;
            }
            case TParancs::Fajta::Pontok:
                munka.pontok.clear();
                for (int i = p.a; i < p.a + p.b; ++i) {
                    const QPoint& q = pontok_[static_cast<std::size_t>(i)];
                    if (bent(q.y(), q.y(), 1)) munka.pontok.push_back(q);
                }
                f.setPen(QPen(WindowsSzin(p.szin), 0));
                f.drawPoints(munka.pontok.data(), static_cast<int>(munka.pontok.size()));
                break;
            case TParancs::Fajta::HalozatPontok: {
                const TRacsNezet& h = halozatok_[static_cast<std::size_t>(p.a)];
                f.setPen(QPen(WindowsSzin(p.szin), 0));
                PontokFestese(f, h.racs->Pontok(h.nezet, h.Sav(fent, lent), PontMargo(1), munka.racs));
                break;
            }
            case TParancs::Fajta::Szoveg: {
                // (a, b) is the top left; a text keeps within its line height below it.
                const int magassag = betuk_[static_cast<std::size_t>(p.vastagsag)].second;
                // Tested generously, one line height above the text and two below its top: at y =
                // 50 with height 12, rows 38 to 74.
                if (!bent(p.b - magassag, p.b + 2 * magassag, 0)) break;
                // The font is set only when it differs from that of the last text painted in this
                // band; betu starts at -1, so the first one sets it.
                if (betu != p.vastagsag) {
                    betu = p.vastagsag;
                    const QFont& font = munka.betuk[static_cast<std::size_t>(betu)];
                    f.setFont(font);
                    munka.szovegek.BetuBeallit(font);
                }
                f.setPen(QColor::fromRgb(p.szin));
                munka.szovegek.Rajzol(f, p.a, p.b, szovegek_[static_cast<std::size_t>(p.c)]);
                break;
            }
            case TParancs::Fajta::Inverz:
                if (bent(p.b, p.d, 0)) InverzKeretFestes(f, p.a, p.b, p.c, p.d);
                break;
        }
    }
    return true;
}

// Returns savok + 1 row limits, from 0 to magassag and never decreasing; band k covers the rows
// from limit k up to limit k + 1, exclusive.
std::vector<int> TFelvettRajz::SavHatarok(int magassag, int savok) const {
    // The work of each row, roughly in pixels: a segment counts its length and a fixed cost at
    // its middle row, a label, a point or a filled rectangle what it covers at its top row.
    constexpr std::int64_t VonalAlap = 20, SzovegKoltseg = 300;
    std::vector<std::int64_t> munka(static_cast<std::size_t>(magassag), 0);
    const auto hozzaad = [&](int y, std::int64_t koltseg) {
        // Work outside the image is counted on its first or last row, so the index stays within
        // the list.
        munka[static_cast<std::size_t>(std::clamp(y, 0, magassag - 1))] += koltseg;
    };
    const auto vonal = [&](const TKepSzakasz& v, int vastagsag, std::int64_t suly) {
        const int dy = v.b.y - v.a.y;
        const int hossz = std::max(std::abs(v.b.x - v.a.x), std::abs(dy));
        // A segment from (0, 10) to (30, 20) of width 2 adds 20 + 30 * 2 = 80 to row 15.
        hozzaad(v.a.y + dy / 2, suly * (VonalAlap + std::int64_t{hossz} * std::max(1, vastagsag)));
    };
    for (const TParancs& p : parancsok_) {
        switch (p.fajta) {
            case TParancs::Fajta::Teglalap:
                hozzaad(p.b, std::int64_t{p.c - p.a} * (p.d - p.b));
                break;
            case TParancs::Fajta::Vonal:
                vonal({{p.a, p.b}, {p.c, p.d}}, p.vastagsag, 1);
                break;
            case TParancs::Fajta::Vonalak: {
                // A sample of a long batch is enough to cut the bands by, and it is counted before
                // any band may start.
                const int lepes = std::max(1, p.b / MintaVonal);
                for (int i = p.a; i < p.a + p.b; i += lepes) {
                    // The step is also the weight: of 10000 segments every second one is counted,
                    // twice over.
                    vonal(vonalak_[static_cast<std::size_t>(i)], p.vastagsag, lepes);
                }
                break;
            }
            case TParancs::Fajta::HalozatVonalak: {
                const TRacsNezet& h = halozatok_[static_cast<std::size_t>(p.a)];
                h.racs->SorMunka(h.nezet, VonalMargo(p.vastagsag), VonalAlap, p.vastagsag, munka);
                break;
            }
            case TParancs::Fajta::Pontok:
                for (int i = p.a; i < p.a + p.b; ++i) hozzaad(pontok_[static_cast<std::size_t>(i)].y(), 1);
                break;
            case TParancs::Fajta::Szoveg:
                hozzaad(p.b, SzovegKoltseg);
                break;
            case TParancs::Fajta::HalozatPontok:  // little work beside the segments
            case TParancs::Fajta::Feher:
            case TParancs::Fajta::Inverz:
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
            // Nothing to weigh, so the rows are shared evenly: 100 rows in 3 bands give the limits
            // 33 and 66.
            hatarok[static_cast<std::size_t>(k)] = magassag * k / savok;
            continue;
        }
        while (y < magassag && felette * savok < teljes * k) felette += munka[static_cast<std::size_t>(y++)];
        hatarok[static_cast<std::size_t>(k)] = y;
    }
    return hatarok;
}

// The threads use the members, and destroying a std::thread that was not joined would end the
// program.
TFelvettRajz::~TFelvettRajz() {
    SzalakLeallitasa();
}

void TFelvettRajz::SzalakLeallitasa() {
    {
        const std::lock_guard<std::mutex> z(zar_);
        // Set under the lock, so that a thread between testing its condition and falling asleep
        // cannot miss the wake-up.
        vege_ = true;
    }
    indul_.notify_all();
    for (auto& szal : szalak_) szal.join();
    szalak_.clear();
    // Cleared after the joins, or threads started later would leave at once.
    vege_ = false;
}

// Takes no lock although the band threads use the same objects, so it must not overlap with
// Lejatszas.
void TFelvettRajz::SzovegekElengedese() {
    for (auto& munka : savRajzok_) munka->szovegek.Urit();
}

// The loop of one band's thread; latott is the number of the last round it has seen, so a round is
// painted once even after a spurious wake-up.
void TFelvettRajz::SavSzal(std::size_t k, unsigned latott) {
    for (;;) {
        TKor kor;
        {
            std::unique_lock<std::mutex> z(zar_);
            indul_.wait(z, [&] { return vege_ || kor_.sorszam != latott; });
            if (vege_) return;
            kor = kor_;
            latott = kor.sorszam;
        }
        const int fent = (*kor.hatarok)[k], lent = (*kor.hatarok)[k + 1];
        TSavRajz& munka = *savRajzok_[k];
        // An empty band paints nothing but still counts down below, or Lejatszas would wait
        // forever.
        if (fent < lent) SavRajzolas(munka.kep, fent, lent, munka, *kor.megszakitas);
        {
            const std::lock_guard<std::mutex> z(zar_);
            // The count is lowered in the shared round, not in the copy. After the last one
            // Lejatszas may return and its limits are gone, so nothing reached through the copy's
            // pointers may be used from here on.
            if (--kor_.hatra == 0) kesz_.notify_all();
        }
    }
}

bool TFelvettRajz::Lejatszas(QImage& cel, int savok, const std::atomic<bool>& megszakitas) {
    if (static_cast<int>(szalak_.size()) != savok) {
        SzalakLeallitasa();
        savRajzok_.clear();
        for (int k = 0; k < savok; ++k) savRajzok_.push_back(std::make_unique<TSavRajz>());
        // A new thread waits for the next round, not the one before it was made.
        for (int k = 0; k < savok; ++k) {
            szalak_.emplace_back(&TFelvettRajz::SavSzal, this, static_cast<std::size_t>(k), kor_.sorszam);
        }
    }
    const std::vector<int> hatarok = SavHatarok(cel.height(), savok);
    // Each band paints its own rows of the target through an image of the target's size over the
    // same pixels: lines are clipped to the image as on the map, the band's clip keeps the rest.
    uchar* const pixelek = cel.bits();
    for (auto& munka : savRajzok_) {
        munka->kep = QImage(pixelek, cel.width(), cel.height(), cel.bytesPerLine(), cel.format());
    }
    {
        std::unique_lock<std::mutex> z(zar_);
        kor_.hatarok = &hatarok;
        kor_.megszakitas = &megszakitas;
        kor_.hatra = savok;
        // The new number is what wakes the threads' condition, and it becomes visible together
        // with the fields above because all are set under one lock; the wait below releases it.
        ++kor_.sorszam;
        indul_.notify_all();
        kesz_.wait(z, [&] { return kor_.hatra == 0; });
    }
    // These images do not own the pixels, so they are dropped before the caller can free or change
    // the target.
    for (auto& munka : savRajzok_) munka->kep = QImage();
    return !megszakitas;
}

}  // namespace viruraro
