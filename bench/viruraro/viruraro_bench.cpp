// Map model and view at full capacity, each figure against its floor: the same work written the
// plain fast way on its own here (bare QPainter calls with the product's pens, band images drawn by
// as many threads, cached QStaticText labels, a loader of its own). Only the setup of a floor (the
// view, the pens and the font of the settings) comes from the product; the timed part never calls
// it, and the single-threaded floors draw into the product's own image. Ratios use the medians of
// the repetitions within one run, which are interleaved at random. Data: VIRURARO_MAP_MAX, else the
// full-capacity map next to the source tree; without it nothing runs.
#include <benchmark/benchmark.h>

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QStaticText>
#include <QTransform>
#include <algorithm>
#include <atomic>
#include <barrier>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "bench/terkepkornyezet.h"
#include "bench/viruraro/csupaszbetolto.h"
#include "platform/cp1250.h"
#include "viruraro/tviruraroeger.h"
#include "viruraro/virurarokonfig.h"
#include "viruraro_core/legkozelebbi.h"
#include "viruraro_core/nagyitas.h"
#include "viruraro_core/nevek.h"
#include "viruraro_core/qt/tkepwidget.h"
#include "viruraro_core/qt/tqtrajzfelulet.h"
#include "viruraro_core/trajzlogika.h"
#include "viruraro_core/tutvonalkereso.h"

using namespace viruraro;
using namespace terkepbench;

namespace {

constexpr int Ismetles = 5;
constexpr int PontSor = 1, SzakaszSor = 2, ElToll = 3;  // settings rows; segment pens follow three symbols
const int Magok = static_cast<int>(std::max(2u, std::thread::hardware_concurrency()));

Kornyezet& Env() {
    static Kornyezet k(ViruraroKonfig(), "viruraro_bench");
    return k;
}

// The view after that many wheel steps in about the middle.
TNezet Nagyitva(int lepesek) {
    TNezet n = Env().logika.Nezet();
    n.Kezdokep();
    for (int i = 0; i < lepesek; ++i) n = KerekNagyitas(n, 120, W / 2, H / 2).nezet;
    return n;
}

// What a view shows, worked out plainly: the points and segments that may leave a pixel.
struct Lathato {
    std::vector<QPoint> pontok;
    std::vector<QLine> vonalak;
    QColor pontSzin;
    QPen toll;
};

Lathato LathatoResz(const TNezet& n) {
    auto& k = Env();
    const THalozat& h = k.logika.Halozat();
    const auto& pont = k.logika.Beallitasok().Sor(PontSor);
    const auto& szakasz = k.logika.Beallitasok().Sor(SzakaszSor);
    Lathato l;
    l.pontSzin = WindowsSzin(pont.JelSzin(Alap));
    l.toll = SzakaszToll(szakasz.JelSzin(ElToll + Alap), szakasz.JelMeret(ElToll + Alap));
    const int m = szakasz.JelMeret(ElToll + Alap) + 2;
    std::vector<QPoint> kep(static_cast<std::size_t>(h.PontSzam()) + 1);
    for (int i = 1; i <= h.PontSzam(); ++i) kep[i] = QPoint(n.KepX(h.AlapX(i)), n.KepY(h.AlapY(i)));
    for (int i = 1; i <= h.PontSzam(); ++i) {
        const QPoint a = kep[i];
        if (a.x() >= -2 && a.x() < W + 2 && a.y() >= -2 && a.y() < H + 2) l.pontok.push_back(a);
        for (int j = h.ElsoEl(i); j < h.ElsoEl(i + 1); ++j) {
            const QPoint b = kep[h.VegPont(j)];
            if (std::max(a.x(), b.x()) >= -m && std::min(a.x(), b.x()) < W + m &&
                std::max(a.y(), b.y()) >= -m && std::min(a.y(), b.y()) < H + m) {
                l.vonalak.emplace_back(a, b);
            }
        }
    }
    return l;
}

void Festes(QPainter& p, const Lathato& l) {
    p.setPen(QPen(l.pontSzin, 0));
    p.drawPoints(l.pontok.data(), static_cast<int>(l.pontok.size()));
    p.setPen(l.toll);
    p.drawLines(l.vonalak.data(), static_cast<int>(l.vonalak.size()));
}

// Range: wheel steps in about the middle (0: the overview).
void BM_Ujrarajzol(benchmark::State& state) {
    auto& k = Env();
    k.logika.NezetBeallit(Nagyitva(static_cast<int>(state.range(0))));
    for (auto _ : state) k.logika.Ujrarajzol();
    k.logika.Kezdokep();
}

// The floor: white, then the visible points and segments in one drawPoints and one drawLines, into
// the same image as the product's (where a large image lies in memory changes its drawing speed).
void BM_CsupaszRajzolas(benchmark::State& state) {
    const Lathato l = LathatoResz(Nagyitva(static_cast<int>(state.range(0))));
    QImage& kep = Env().kep;
    for (auto _ : state) {
        QPainter p(&kep);
        p.fillRect(kep.rect(), Qt::white);
        Festes(p, l);
    }
    state.counters["segments"] = static_cast<double>(l.vonalak.size());
}

// The overview drawn in bands on as many threads (range), the window's way.
void BM_UjrarajzolParhuzamos(benchmark::State& state) {
    auto& k = Env();
    k.felulet.SavokBeallit(static_cast<int>(state.range(0)));
    for (auto _ : state) k.logika.Ujrarajzol();
    k.felulet.SavokBeallit(1);
}

// The floor: as many threads, kept waiting between redraws, each drawing into an image of its band
// the points and segments that reach it (sorted out and moved to the band's rows beforehand).
void BM_CsupaszSavok(benchmark::State& state) {
    const int savok = static_cast<int>(state.range(0));
    const Lathato l = LathatoResz(Nagyitva(0));
    const int m = 4;
    struct Sav {
        QImage kep;
        Lathato l;
    };
    std::vector<Sav> s;
    for (int i = 0; i < savok; ++i) {
        const int fent = H * i / savok, lent = H * (i + 1) / savok;
        Sav sav{QImage(W, lent - fent, QImage::Format_RGB32), {{}, {}, l.pontSzin, l.toll}};
        for (const QPoint& q : l.pontok) {
            if (q.y() >= fent && q.y() < lent) sav.l.pontok.push_back(q - QPoint(0, fent));
        }
        for (const QLine& v : l.vonalak) {
            if (std::max(v.y1(), v.y2()) + m >= fent && std::min(v.y1(), v.y2()) - m < lent)
                sav.l.vonalak.push_back(v.translated(0, -fent));
        }
        s.push_back(std::move(sav));
    }
    const auto rajz = [](Sav& sav) {
        QPainter p(&sav.kep);
        p.fillRect(sav.kep.rect(), Qt::white);
        Festes(p, sav.l);
    };
    std::barrier indul(savok), kesz(savok);
    std::atomic<bool> vege{false};
    std::vector<std::thread> szalak;
    for (int i = 1; i < savok; ++i) {
        szalak.emplace_back([&, i] {
            for (;;) {
                indul.arrive_and_wait();
                if (vege) return;
                rajz(s[static_cast<std::size_t>(i)]);
                kesz.arrive_and_wait();
            }
        });
    }
    for (auto _ : state) {
        indul.arrive_and_wait();
        rajz(s[0]);
        kesz.arrive_and_wait();
    }
    vege = true;
    indul.arrive_and_wait();
    for (auto& t : szalak) t.join();
}

// What a full redraw costs the UI thread in the window's way, in the background in one band per
// core: recording the drawing and starting the worker. The wait for the image is not timed.
void BM_UjrarajzolHatterben(benchmark::State& state) {
    auto& k = Env();
    k.felulet.SavokBeallit(Magok);
    k.felulet.HatterBeallit(true);
    for (auto _ : state) {
        k.logika.Ujrarajzol();
        state.PauseTiming();
        k.felulet.Lezar();
        state.ResumeTiming();
    }
    k.felulet.HatterBeallit(false);
    k.felulet.SavokBeallit(1);
}

// Point identifiers and road names on, every one drawn (range 0) or thinned (range 1).
void BM_UjrarajzolFeliratokkal(benchmark::State& state) {
    auto& k = Env();
    for (int sor : {PontSor, SzakaszSor}) k.logika.Beallitasok().Sor(sor).SetAzonositoLatszik(true);
    k.logika.FeliratRitkitasBeallit(state.range(0) != 0);
    for (auto _ : state) k.logika.Ujrarajzol();
    for (int sor : {PontSor, SzakaszSor}) k.logika.Beallitasok().Sor(sor).SetAzonositoLatszik(false);
    k.logika.FeliratRitkitasBeallit(false);
}

// The floor of the labels: each text laid out once as a QStaticText in the settings' font, then per
// redraw white, every label on its white box, and the map over them. Thinned (range 1): only the
// labels that keep clear of those drawn before, on a grid of 4-pixel cells.
void BM_CsupaszFeliratok(benchmark::State& state) {
    auto& k = Env();
    const THalozat& h = k.logika.Halozat();
    const TNezet n = Nagyitva(0);
    const bool ritkit = state.range(0) != 0;
    struct Felirat {
        QPoint hely;  // top left
        QRectF doboz;
        int betu;
        QStaticText szoveg;
    };
    std::vector<Felirat> feliratok;
    std::vector<QFont> betuk;
    constexpr int Cella = 4;
    const int oszlopok = (W + Cella - 1) / Cella, sorok = (H + Cella - 1) / Cella;
    std::vector<char> foglalt(static_cast<std::size_t>(oszlopok) * sorok, 0);
    const auto kapja = [&](int bal, int fent, int w, int m) {
        if (!ritkit) return true;
        if (bal >= W || fent >= H || bal + w <= 0 || fent + m <= 0) return false;
        const int c0 = std::max(0, bal / Cella), c1 = std::min(oszlopok - 1, (bal + w - 1) / Cella);
        const int s0 = std::max(0, fent / Cella), s1 = std::min(sorok - 1, (fent + m - 1) / Cella);
        for (int y = s0; y <= s1; ++y)
            for (int x = c0; x <= c1; ++x)
                if (foglalt[static_cast<std::size_t>(y * oszlopok + x)]) return false;
        for (int y = s0; y <= s1; ++y)
            for (int x = c0; x <= c1; ++x) foglalt[static_cast<std::size_t>(y * oszlopok + x)] = 1;
        return true;
    };
    for (int sor : {PontSor, SzakaszSor}) {
        const auto& r = k.logika.Beallitasok().Sor(sor);
        const QFont betu = BetuQtFont(RekordbolBetu(r));
        betuk.push_back(betu);
        const QFontMetrics fm(betu);
        const QFontMetricsF fmf(betu);
        const auto tesz = [&](int x, int y, std::string_view cp1250) {
            switch (r.Helyzet()) {
                case 1:
                    x -= r.Tavolsag();
                    break;
                case 2:
                    x += r.Tavolsag();
                    break;
                case 3:
                    y += r.Tavolsag();
                    break;
                case 4:
                    y -= r.Tavolsag();
                    break;
                default:
                    break;
            }
            const QString s = QString::fromStdString(platform::cp1250ToUtf8Lossy(Levag(cp1250)));
            const int w = fm.horizontalAdvance(s), m = fm.height();
            const int bal = x - w / 2, fent = y - m / 2;
            if (!kapja(bal, fent, w, m)) return;
            Felirat f{{bal, fent},
                      QRectF(bal, fent + fm.ascent() - fmf.ascent(), fmf.horizontalAdvance(s),
                             fmf.ascent() + fmf.descent()),
                      static_cast<int>(betuk.size()) - 1,
                      QStaticText(s)};
            f.szoveg.setTextFormat(Qt::PlainText);
            f.szoveg.prepare(QTransform(), betu);
            feliratok.push_back(std::move(f));
        };
        for (int i = 1; i <= h.PontSzam(); ++i) {
            const int ax = n.KepX(h.AlapX(i)), ay = n.KepY(h.AlapY(i));
            if (sor == PontSor) {
                tesz(ax, ay, h.PontAzon(i));
                continue;
            }
            for (int j = h.ElsoEl(i); j < h.ElsoEl(i + 1); ++j) {
                const int v = h.VegPont(j);
                tesz((ax + n.KepX(h.AlapX(v))) / 2, (ay + n.KepY(h.AlapY(v))) / 2, h.UtNev(j));
            }
        }
    }
    const QColor szin = WindowsSzin(RekordbolBetu(k.logika.Beallitasok().Sor(PontSor)).szin);
    const QColor szin2 = WindowsSzin(RekordbolBetu(k.logika.Beallitasok().Sor(SzakaszSor)).szin);
    const Lathato l = LathatoResz(n);
    QImage& kep = Env().kep;
    for (auto _ : state) {
        QPainter p(&kep);
        p.fillRect(kep.rect(), Qt::white);
        int betu = -1;
        for (const Felirat& f : feliratok) {
            if (f.betu != betu) {
                betu = f.betu;
                p.setFont(betuk[static_cast<std::size_t>(betu)]);
                p.setPen(betu == 0 ? szin : szin2);
            }
            p.fillRect(f.doboz, Qt::white);
            p.drawStaticText(f.hely, f.szoveg);
        }
        Festes(p, l);
    }
    state.counters["labels"] = static_cast<double>(feliratok.size());
}

// What the user sees of one wheel step at once: the step's view and the last image scaled to it
// on a screen-sized image, as the window paints the preview.
void BM_KerekVisszajelzes(benchmark::State& state) {
    auto& k = Env();
    k.logika.Kezdokep();
    const TNezet kepNezet = k.logika.Nezet();
    QImage kepernyo(W, H, QImage::Format_RGB32);
    k.logika.rajzolasKeres = [&](const TNezet& uj) {
        const auto l = NezetLekepezes(kepNezet, uj);
        QPainter p(&kepernyo);
        ElonezetFestes(p, kepernyo.rect(), k.kep, QTransform(l.skala, 0, 0, l.skala, l.dx, l.dy));
    };
    TViruraroEger eger(k.logika);
    eger.IndulasVege();
    for (auto _ : state) {
        eger.Kerek(120, W / 3, H / 3);
        state.PauseTiming();
        k.logika.NezetKerelem(kepNezet);  // back without timing the way back
        state.ResumeTiming();
    }
    k.logika.rajzolasKeres = nullptr;
    k.logika.Kezdokep();
}

// The floor: the same image drawn scaled by the same step onto the screen image.
void BM_CsupaszSkalazas(benchmark::State& state) {
    auto& k = Env();
    k.logika.Kezdokep();
    const TNezet regi = k.logika.Nezet();
    const auto l = NezetLekepezes(regi, KerekNagyitas(regi, 120, W / 3, H / 3).nezet);
    const QTransform t(l.skala, 0, 0, l.skala, l.dx, l.dy);
    QImage kepernyo(W, H, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter p(&kepernyo);
        p.setTransform(t);
        p.drawImage(0, 0, k.kep);
    }
}

void BM_HalozatBetoltes(benchmark::State& state) {
    auto h = std::make_unique<THalozat>();
    for (auto _ : state) {
        auto hiba = h->HalozatBetoltes(W, H, Mappa());
        if (hiba) state.SkipWithError(hiba->c_str());
        benchmark::DoNotOptimize(h->ElSzam());
    }
}

void BM_CsupaszBetoltes(benchmark::State& state) {
    auto b = std::make_unique<CsupaszBetolto>();
    for (auto _ : state) {
        if (!b->Betolt(Mappa())) state.SkipWithError("the floor loader cannot read the map");
        benchmark::DoNotOptimize(b->ElSzam());
    }
    auto h = std::make_unique<THalozat>();
    h->HalozatBetoltes(W, H, Mappa());
    bool ugyanaz = h->PontSzam() == b->PontSzam() && h->ElSzam() == b->ElSzam();
    for (int j = 1; j <= h->ElSzam() && ugyanaz; ++j) ugyanaz = h->VegPont(j) == b->VegPont(j);
    for (int i = 1; i <= h->PontSzam() + 1 && ugyanaz; ++i) ugyanaz = h->ElsoEl(i) == b->ElsoEl(i);
    if (!ugyanaz) state.SkipWithError("the floor loader reads another network");
}

void BM_LegkozelebbiSzakasz(benchmark::State& state) {
    auto& k = Env();
    int x = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(LegkozelebbiSzakasz(k.logika.Halozat(), k.logika.Nezet(), x % W, 500));
        x += 37;
    }
}

// One wheel step forward and back about the middle: each is a zoom and a full redraw.
void BM_KerekLepes(benchmark::State& state) {
    auto& k = Env();
    TViruraroEger eger(k.logika);
    eger.IndulasVege();
    k.logika.Kezdokep();
    bool be = true;
    for (auto _ : state) {
        eger.Kerek(be ? 120 : -120, W / 2, H / 2);
        be = !be;
    }
    k.logika.Kezdokep();
}

// The longest routes: between the points nearest to opposite corners of the map, both ways, so
// that the search settles nearly the whole network before it reaches the target.
void BM_Utvonal(benchmark::State& state) {
    auto& k = Env();
    const THalozat& h = k.logika.Halozat();
    const TNezet& n = k.logika.Nezet();
    const int balLent = LegkozelebbiPont(h, n, 0, H), jobbFent = LegkozelebbiPont(h, n, W, 0);
    const int balFent = LegkozelebbiPont(h, n, 0, 0), jobbLent = LegkozelebbiPont(h, n, W, H);
    const std::pair<int, int> parok[] = {
        {balLent, jobbFent}, {jobbFent, balLent}, {balFent, jobbLent}, {jobbLent, balFent}};
    TUtvonalKereso kereso(h);
    std::size_t i = 0, talalt = 0;
    for (auto _ : state) {
        const auto [a, b] = parok[i++ % 4];
        const auto ut = kereso.Keres(a, b);
        talalt += ut.has_value();
        benchmark::DoNotOptimize(ut);
    }
    if (talalt == 0) state.SkipWithError("no route between the corners");
}

constexpr int Lepesek[] = {0, 5, 10, 20, 30};

#define MERES(bm) \
    BENCHMARK(bm)->Unit(benchmark::kMillisecond)->Repetitions(Ismetles)->ReportAggregatesOnly(true)
MERES(BM_HalozatBetoltes);
MERES(BM_CsupaszBetoltes);
MERES(BM_Ujrarajzol)->Arg(0)->Arg(5)->Arg(10)->Arg(20)->Arg(30);
MERES(BM_CsupaszRajzolas)->Arg(0)->Arg(5)->Arg(10)->Arg(20)->Arg(30);
MERES(BM_UjrarajzolParhuzamos)->Arg(2)->Arg(Magok)->UseRealTime();
MERES(BM_CsupaszSavok)->Arg(2)->Arg(Magok)->UseRealTime();
MERES(BM_UjrarajzolHatterben);
MERES(BM_UjrarajzolFeliratokkal)->Arg(0)->Arg(1);
MERES(BM_CsupaszFeliratok)->Arg(0)->Arg(1);
MERES(BM_KerekVisszajelzes);
MERES(BM_CsupaszSkalazas);
MERES(BM_LegkozelebbiSzakasz);
MERES(BM_KerekLepes);
MERES(BM_Utvonal);

void Arany(const IdoRiporter& r, const std::string& nev, const std::string& a, const std::string& b,
           double cel) {
    if (!r.idok.count(a) || !r.idok.count(b)) return;
    const double arany = r.idok.at(a) / r.idok.at(b);
    const double cpuArany = r.cpuIdok.at(a) / r.cpuIdok.at(b);
    std::printf("%-58s %6.2fx wall, %6.2fx CPU (goal: at most %.2fx) %s\n", nev.c_str(), arany, cpuArany, cel,
                arany <= cel ? "held" : "MISSED");
}

void Keret(const IdoRiporter& r, const char* nev, const char* eset) {
    if (!r.idok.count(eset)) return;
    const double ms = r.idok.at(eset);
    std::printf("%-58s %6.2f ms wall, %6.2f ms CPU (goal: under one frame, 16.7 ms) %s\n", nev, ms,
                r.cpuIdok.at(eset), ms < 1000.0 / 60 ? "held" : "MISSED");
}

}  // namespace

int main(int argc, char** argv) {
    return Futtatas(argc, argv, "viruraro_bench", [](const IdoRiporter& r) {
        std::printf("\nRatios of medians at 10000 points / 60000 edges, %d x %d, %d cores:\n", W, H, Magok);
        Arany(r, "load / floor loader", "BM_HalozatBetoltes", "BM_CsupaszBetoltes", 1.0);
        for (int lepes : Lepesek) {
            const std::string n = std::to_string(lepes);
            Arany(r,
                  (lepes == 0 ? std::string("overview redraw") : "zoomed-in redraw, " + n + " steps") +
                      " / bare drawLines floor",
                  "BM_Ujrarajzol/" + n, "BM_CsupaszRajzolas/" + n, 1.05);
        }
        for (int savok : {2, Magok}) {
            const std::string n = std::to_string(savok);
            Arany(r, "parallel redraw, " + n + " bands / bare " + n + "-thread band floor",
                  "BM_UjrarajzolParhuzamos/" + n, "BM_CsupaszSavok/" + n, 1.1);
        }
        Arany(r, "all labels / cached QStaticText floor", "BM_UjrarajzolFeliratokkal/0",
              "BM_CsupaszFeliratok/0", 1.3);
        Arany(r, "thinned labels / cached QStaticText floor of the kept ones", "BM_UjrarajzolFeliratokkal/1",
              "BM_CsupaszFeliratok/1", 1.3);
        Arany(r, "wheel feedback / scaled drawImage floor", "BM_KerekVisszajelzes", "BM_CsupaszSkalazas",
              1.05);
        Keret(r, "UI thread in a background redraw", "BM_UjrarajzolHatterben");
        Keret(r, "wheel step (zoom + redraw)", "BM_KerekLepes");
        Keret(r, "route corner to corner", "BM_Utvonal");
        if (r.idok.count("BM_LegkozelebbiSzakasz")) {
            std::printf("%-58s %6.2f ms wall, %6.2f ms CPU\n", "LegkozelebbiSzakasz",
                        r.idok.at("BM_LegkozelebbiSzakasz"), r.cpuIdok.at("BM_LegkozelebbiSzakasz"));
        }
    });
}
