/*
 * Runs the controller through scripted sessions and checks that a history step reached by going
 * back or forward shows the same screen as a run that only went forward. Forgatokonyv and Lecke
 * turn a seed into a list of commands, so one session can be played on several environments.
 * Felvesz reduces an environment to a Kepernyo, the forward runs store these by step number, and
 * the tests then wander at random through the history and compare at each stop. The last three
 * tests use short fixed key lists to check queues, command states, the timer and the speed
 * settings.
 */
#include <gtest/gtest.h>

#include <QHashFunctions>
#include <QImage>
#include <functional>
#include <limits>
#include <map>
#include <random>

#include "treeshow/engine/qt/tqtvaszon.h"
#include "treeshow/engine/rajznaplo.h"
#include "treeshow/engine/tests/leckekotegek.h"
#include "treeshow/engine/tests/vezerlokornyezet.h"

namespace treeshow::teszt {
namespace {

using QtKornyezet = VezerloKornyezetVaszonnal<TQtVaszon>;

// Everything the window shows and the next step depends on, with the picture as a hash of its pixels.
struct Kepernyo {
    TFaPillanat fa;
    std::map<std::pair<int, int>, std::string> watch;
    std::string lista;
    int kijelolt = -1;
    std::map<TParancs, bool> engedelyezett;
    std::map<TParancs, bool> jelolt;
    std::map<int, std::string> panelek;
    std::vector<std::string> sor;
    int tag = 0;
    std::vector<std::string> adatok;
    int fo = 0, javit = 0, forgat = 0;
    bool feketeMagassag = false;
    std::size_t kep = 0;

    // Comparison is memberwise, so a field added above is checked at once. Elteres needs its own
    // clause for it, or a failure would be reported without saying what differs.
    friend bool operator==(const Kepernyo&, const Kepernyo&) = default;
};

// Where two screens differ, for the failure message.
std::string Elteres(const Kepernyo& a, const Kepernyo& b) {
    std::string ki;
    if (a.fa != b.fa) ki += " fa";
    if (a.watch != b.watch) ki += " watch";
    if (a.lista != b.lista || a.kijelolt != b.kijelolt)
        ki += " kod(" + a.lista + ":" + std::to_string(a.kijelolt) + " / " + b.lista + ":" +
              std::to_string(b.kijelolt) + ")";
    if (a.engedelyezett != b.engedelyezett || a.jelolt != b.jelolt) ki += " parancsok";
    if (a.panelek != b.panelek) ki += " panelek";
    if (a.sor != b.sor || a.tag != b.tag || a.adatok != b.adatok) ki += " listak";
    if (a.fo != b.fo || a.javit != b.javit || a.forgat != b.forgat) ki += " szamlalok";
    if (a.feketeMagassag != b.feketeMagassag) ki += " feketemagassag";
    if (a.kep != b.kep) ki += " kep";
    return ki;
}

// K is any environment whose canvas offers kep() as a QImage, which both TQtVaszon and
// NaploltVaszon do.
template <class K>
Kepernyo Felvesz(K& k) {
    Kepernyo s;
    s.fa = k.vezerlo.FaMutato()->Pillanat();
    s.watch = k.watch.cellak;
    s.lista = k.ListaNev();
    s.kijelolt = k.kod.kijelolt;
    // The step-back commands themselves depend on the history, not on the step.
    for (const auto& [p, be] : k.parancsok.engedelyezett)
        if (p < TParancs::VisszaLepes) s.engedelyezett[p] = be;
    s.jelolt = k.parancsok.jelolt;
    // The modified mark belongs to the document: a step back leaves it (checked on its own).
    s.panelek = k.allapot.panelek;
    s.panelek.erase(4);
    s.sor = k.vezerlo.BeszTorlLista();
    s.tag = k.vezerlo.BeszTorlTag();
    s.adatok = k.vezerlo.AdatLista();
    s.fo = k.vezerlo.FoSor();
    s.javit = k.vezerlo.JavitSor();
    s.forgat = k.vezerlo.ForgatSor();
    s.feketeMagassag = k.vezerlo.FeketeMagassag();
    // The whole pixel buffer is hashed with the default seed, so equal buffers from different
    // environments give equal values. A map of thousands of screens then holds one number per
    // picture instead of an image.
    const QImage& kep = k.kep.kep();
    s.kep = qHashBits(kep.constBits(), static_cast<std::size_t>(kep.sizeInBytes()));
    return s;
}

// One command of a scripted session.
using Parancs = std::function<void(TPFFaVezerlo&)>;

// A session: a new document of up to 30 keys, every step of its insertions, a deletion of some of
// them and an insertion of a few more, each run stepped to its end.
struct Forgatokonyv {
    std::vector<Parancs> parancsok;

    // All random draws happen here and the commands capture their values by copy, so playing the
    // list on another environment gives exactly the same session. The order of the draws matters:
    // a new draw in the middle changes the rest of the script for every seed.
    Forgatokonyv(unsigned mag, TElrendezes elrendezes) {
        std::mt19937 gen(mag);
        // Seeds 1, 5, 9 and so on get the full 30 keys, so both seed ranges used below contain a
        // long list: seed 1 in 1 to 4, seeds 13 and 17 in 13 to 18.
        const std::size_t db = mag % 4 == 1 ? 30 : std::uniform_int_distribution<std::size_t>(1, 30)(gen);
        std::vector<std::string> kulcsok(db);
        for (std::string& k : kulcsok) k = std::to_string(std::uniform_int_distribution<int>(0, 99)(gen));
        std::vector<std::string> torlendo = kulcsok;
        std::shuffle(torlendo.begin(), torlendo.end(), gen);
        // At least one key is deleted and at most all of them. Keys are drawn with repetition, so
        // this list can name the same key twice.
        torlendo.resize(std::uniform_int_distribution<std::size_t>(1, torlendo.size())(gen));
        torlendo.push_back("100");  // not in the tree: ends at once
        std::vector<std::string> uj(std::uniform_int_distribution<std::size_t>(1, 5)(gen));
        for (std::string& k : uj) k = std::to_string(std::uniform_int_distribution<int>(0, 99)(gen));
        // True for seed 3 in the first test and for 15 and 18 in the second, so sessions with and
        // without this click are both covered.
        const bool cimkek = mag % 3 == 0;

        parancsok.push_back([=](TPFFaVezerlo& v) {
            v.ElrendezesBeallit(elrendezes);
            if (cimkek) v.FeketeMagassagClick();
            v.UjDokumentum(kulcsok);
        });
        Vegig(db);
        parancsok.push_back([=](TPFFaVezerlo& v) { v.Torles(torlendo); });
        Vegig(torlendo.size());
        parancsok.push_back([=](TPFFaVezerlo& v) { v.Beszuras(uj); });
        Vegig(uj.size());
    }

    // Steps of `muveletek` operations, with a generous bound, and the click that ends the run.
    void Vegig(std::size_t muveletek) {
        // The number of steps an operation takes is not known while the list is being built, so
        // the list is filled up to the bound and the surplus clicks do nothing once the queue is
        // empty. For 30 keys that is 6001 guarded clicks and then the unguarded one.
        for (std::size_t i = 0; i < muveletek * 200 + 1; ++i) {
            parancsok.push_back([](TPFFaVezerlo& v) {
                if (!v.BeszTorlLista().empty()) v.LeptetClick();
            });
        }
        parancsok.push_back([](TPFFaVezerlo& v) { v.LeptetClick(); });
    }
};

// The screens of a plain forward run, by the history index each command left.
std::map<std::size_t, Kepernyo> Elore(const std::vector<Parancs>& parancsok) {
    QtKornyezet k;
    std::map<std::size_t, Kepernyo> kepek;
    for (const Parancs& p : parancsok) {
        p(k.vezerlo);
        // A command that leaves the index unchanged stores its screen over the previous entry. The
        // index can serve as the step number because this run never goes back and, with the
        // default budget, is compared only with runs of the same session.
        kepek[k.vezerlo.Tortenet().Index()] = Felvesz(k);
    }
    return kepek;
}

// An ASSERT leaves only the function it stands in, so a failure here does not stop the test.
// Callers have to check HasFailure() after each call and return themselves.
void Egyezik(QtKornyezet& k, const std::map<std::size_t, Kepernyo>& kepek, const char* mi) {
    const std::size_t index = k.vezerlo.Tortenet().Index();
    const auto it = kepek.find(index);
    ASSERT_NE(it, kepek.end()) << mi << " at " << index;
    const Kepernyo most = Felvesz(k);
    ASSERT_TRUE(most == it->second) << mi << " at step " << index << ":" << Elteres(most, it->second);
}

class VisszaEloreEgyenertekuseg : public testing::TestWithParam<TElrendezes> {};

TEST_P(VisszaEloreEgyenertekuseg, BarhanyLepesVisszaEsElore) {
    for (unsigned mag = 1; mag <= 4; ++mag) {
        SCOPED_TRACE("seed " + std::to_string(mag));
        const Forgatokonyv f(mag, GetParam());
        // The reference screens come from an environment of their own, so nothing the excursions
        // below do can affect them.
        const auto kepek = Elore(f.parancsok);
        std::mt19937 gen(mag * 977);
        QtKornyezet k;
        for (const Parancs& p : f.parancsok) {
            const std::size_t elotte = k.vezerlo.Tortenet().Meret();
            p(k.vezerlo);
            // Surplus clicks after the queue has emptied add no step. Skipping them also means
            // that an excursion starts only right after a new step.
            if (k.vezerlo.Tortenet().Meret() == elotte) continue;  // nothing new happened
            Egyezik(k, kepek, "forward");
            if (HasFailure()) return;
            // One new step in 25 on average starts an excursion; making one at each step would
            // multiply the running time.
            if (std::uniform_int_distribution<int>(0, 24)(gen) != 0) continue;
            // An excursion into the past and back, through operation boundaries.
            const std::size_t cel = k.vezerlo.Tortenet().Index();
            const int vissza = std::uniform_int_distribution<int>(1, 15)(gen);
            // Going back ends early at the start of the history. About one move in six jumps by a
            // whole operation, so single steps and jumps are mixed in one walk.
            for (int i = 0; i < vissza && k.vezerlo.Tortenet().VanElozo(); ++i) {
                if (std::uniform_int_distribution<int>(0, 5)(gen) == 0)
                    k.vezerlo.MuveletVissza();
                else
                    k.vezerlo.VisszaLepes();
                Egyezik(k, kepek, "back");
                if (HasFailure()) return;
                EXPECT_TRUE(k.vezerlo.Tortenet().VanKovetkezo());
            }
            while (k.vezerlo.Tortenet().Index() < cel) {
                // 0 jumps an operation ahead, 1 steps back and 2 to 5 step ahead. Forward moves
                // outweigh the backward ones, so the walk reaches the target although it sometimes
                // turns round.
                const int mod = std::uniform_int_distribution<int>(0, 5)(gen);
                if (mod == 0)
                    k.vezerlo.MuveletElore();
                else if (mod == 1)
                    k.vezerlo.VisszaLepes();
                else
                    k.vezerlo.EloreLepes();
                Egyezik(k, kepek, "replay");
                if (HasFailure()) return;
            }
            // The walk has to end exactly on the newest step with nothing ahead, because the next
            // scripted command must continue from the same place as in the forward run.
            ASSERT_EQ(k.vezerlo.Tortenet().Index(), cel);
            EXPECT_FALSE(k.vezerlo.Tortenet().VanKovetkezo());
        }
    }
}

// A document command after stepping back continues from the step shown, as if the later steps had
// never been made: a deletion or insertion where the run had ended, a modified queue before the first
// step, a new document in the middle of a run.
TEST_P(VisszaEloreEgyenertekuseg, DokumentumParancsVisszalepesUtan) {
    // Clicks until the queue is empty, then once more to end the run, as Vegig does. The bound
    // keeps a queue that never empties from hanging the test.
    const auto vegig = [](TPFFaVezerlo& v) {
        for (int i = 0; i < 10000 && !v.BeszTorlLista().empty(); ++i) v.LeptetClick();
        v.LeptetClick();
    };
    // The six seeds visit each case of the switch twice: 15 and 18 give 0, 13 and 16 give 1, 14
    // and 17 give 2.
    for (unsigned mag = 13; mag <= 18; ++mag) {
        SCOPED_TRACE("seed " + std::to_string(mag));
        std::mt19937 gen(mag);
        const Forgatokonyv f(mag, GetParam());
        // Only the opening command of the script is used, the one that sets the layout and opens
        // the document; the steps are made by the lambdas below.
        const Parancs kezdes = f.parancsok[0];
        const std::vector<std::string> lista = {"5", "17", "42", "5", "99"};
        // The same history without the detour. Its last entry is the run after the command, which
        // is not called below: both environments are clicked through that part together.
        std::vector<Parancs> sima;
        Parancs elo;  // steps before the command and back to where it is given
        switch (mag % 3) {
            case 0: {
                // This count lives only inside the case block while elo is called after the
                // switch, so the lambda must copy it. The names it takes by reference belong to
                // the loop body and are still alive then. The same holds for the counts in the
                // other cases.
                const int tovabb = std::uniform_int_distribution<int>(0, 60)(gen);
                sima = {kezdes, vegig, [&](TPFFaVezerlo& v) { v.Beszuras(lista); }, vegig};
                elo = [&, tovabb](TPFFaVezerlo& v) {
                    kezdes(v);
                    vegig(v);
                    // Marks the end of the first run, so the loop below can undo the deletion and
                    // however many of its steps were made, even none.
                    const std::size_t vege = v.Tortenet().Index();
                    v.Torles({"1", "2", "3"});
                    for (int i = 0; i < tovabb; ++i) v.LeptetClick();
                    while (v.Tortenet().Index() > vege) v.VisszaLepes();
                    v.Beszuras(lista);
                };
                break;
            }
            case 1: {
                const int tovabb = std::uniform_int_distribution<int>(1, 80)(gen);
                sima = {kezdes, [&](TPFFaVezerlo& v) { v.Modositas(lista); }, vegig};
                elo = [&, tovabb](TPFFaVezerlo& v) {
                    kezdes(v);
                    for (int i = 0; i < tovabb; ++i) v.LeptetClick();
                    while (v.Tortenet().VanElozo()) v.VisszaLepes();
                    v.Modositas(lista);
                };
                break;
            }
            default: {
                const int tovabb = std::uniform_int_distribution<int>(1, 80)(gen);
                // At most tovabb, so the click count of the plain run cannot become negative. With
                // 50 clicks and 20 steps back, the plain run makes 30 clicks before the new
                // document.
                const int vissza = std::uniform_int_distribution<int>(1, tovabb)(gen);
                sima = {kezdes,
                        [=](TPFFaVezerlo& v) {
                            for (int i = 0; i < tovabb - vissza; ++i) v.LeptetClick();
                        },
                        [&](TPFFaVezerlo& v) { v.UjDokumentum(lista); }, vegig};
                elo = [&, tovabb, vissza](TPFFaVezerlo& v) {
                    kezdes(v);
                    for (int i = 0; i < tovabb; ++i) v.LeptetClick();
                    for (int i = 0; i < vissza; ++i) v.VisszaLepes();
                    v.UjDokumentum(lista);
                };
                break;
            }
        }
        QtKornyezet k;
        elo(k.vezerlo);
        // The command must have dropped the steps that were ahead; otherwise a forward step would
        // replay the abandoned run.
        EXPECT_FALSE(k.vezerlo.Tortenet().VanKovetkezo());
        // Each environment keeps its own index after the command, so the way back below does not
        // require the two histories to number their steps alike.
        const std::size_t parancsUtan = k.vezerlo.Tortenet().Index();
        // The plain run, compared step by step from the command on.
        QtKornyezet r;
        for (std::size_t i = 0; i + 1 < sima.size(); ++i) sima[i](r.vezerlo);
        const std::size_t rParancsUtan = r.vezerlo.Tortenet().Index();
        ASSERT_TRUE(Felvesz(k) == Felvesz(r)) << "command:" << Elteres(Felvesz(k), Felvesz(r));
        // The plain run decides when to stop, by its Leptetes command being disabled. The other
        // one has to match it after each click, including the last.
        for (int i = 0; i < 2000 && r.parancsok.be(TParancs::Leptetes); ++i) {
            k.vezerlo.LeptetClick();
            r.vezerlo.LeptetClick();
            ASSERT_TRUE(Felvesz(k) == Felvesz(r)) << "step " << i << ":" << Elteres(Felvesz(k), Felvesz(r));
        }
        const Kepernyo vege = Felvesz(r);
        // Back to the command's snapshot and forward again through the new run.
        while (k.vezerlo.Tortenet().Index() > parancsUtan) k.vezerlo.VisszaLepes();
        while (r.vezerlo.Tortenet().Index() > rParancsUtan) r.vezerlo.VisszaLepes();
        ASSERT_TRUE(Felvesz(k) == Felvesz(r)) << "back:" << Elteres(Felvesz(k), Felvesz(r));
        while (k.vezerlo.Tortenet().VanKovetkezo()) k.vezerlo.MuveletElore();
        // The way back went by single steps and the way forward by whole operations, so this also
        // shows that both kinds of move lead to the same end.
        EXPECT_TRUE(Felvesz(k) == vege) << Elteres(Felvesz(k), vege);
    }
}

// The window's chain of surfaces: the drawing record over the QImage.
class NaploltVaszon final : public Vaszon {
public:
    // Gives Felvesz the real pixels under the record. Drawing goes through Naplo, so the hash
    // shows what the record passed on to Qt.
    const QImage& kep() { return Qt.kep(); }
    int szelesseg() const override { return Naplo.szelesseg(); }
    int magassag() const override { return Naplo.magassag(); }
    void tollSzin(TSzin szin) override { Naplo.tollSzin(szin); }
    void ecsetSzin(TSzin szin) override { Naplo.ecsetSzin(szin); }
    void ecsetAtlatszo() override { Naplo.ecsetAtlatszo(); }
    void betuSzin(TSzin szin) override { Naplo.betuSzin(szin); }
    void betuMeret(int pont) override { Naplo.betuMeret(pont); }
    void ellipszis(int x1, int y1, int x2, int y2) override { Naplo.ellipszis(x1, y1, x2, y2); }
    void vonal(int x1, int y1, int x2, int y2) override { Naplo.vonal(x1, y1, x2, y2); }
    void szoveg(int x, int y, const std::string& szoveg) override { Naplo.szoveg(x, y, szoveg); }
    TMeret szovegMeret(const std::string& szoveg) override { return Naplo.szovegMeret(szoveg); }
    void kitolt(int x1, int y1, int x2, int y2) override { Naplo.kitolt(x1, y1, x2, y2); }
    std::shared_ptr<const VaszonKep> kepMentes() override { return Naplo.kepMentes(); }
    void kepVisszatolt(const VaszonKep& mentes) override { Naplo.kepVisszatolt(mentes); }

private:
    // Must stay declared before Naplo: members are built in this order and destroyed in reverse,
    // so the surface exists for as long as the record that refers to it.
    TQtVaszon Qt;
    TRajzNaplo Naplo{Qt};
};
using NaploKornyezet = VezerloKornyezetVaszonnal<NaploltVaszon>;

// A long lesson: random batches of insertions and deletions of up to 30 keys, every step clicked.
std::vector<Parancs> Lecke(unsigned mag, int kotegek) {
    LeckeKotegek lecke(mag);
    std::vector<Parancs> parancsok{[](TPFFaVezerlo& v) { v.UjDokumentum({}); }};
    for (int koteg = 0; koteg < kotegek; ++koteg) {
        const LeckeKotegek::Koteg k = lecke.Kovetkezo(6);
        // The batch is captured by value, because k ends with this pass of the loop while the
        // command is run later, possibly on several environments.
        parancsok.push_back([k](TPFFaVezerlo& v) { k.beszur ? v.Beszuras(k.kulcsok) : v.Torles(k.kulcsok); });
        for (std::size_t i = 0; i < k.kulcsok.size() * 200; ++i) {
            parancsok.push_back([](TPFFaVezerlo& v) {
                if (!v.BeszTorlLista().empty()) v.LeptetClick();
            });
        }
        parancsok.push_back([](TPFFaVezerlo& v) { v.LeptetClick(); });
    }
    return parancsok;
}

// A history far smaller than the lesson: the oldest steps go, and every step still kept, reached by
// any mix of steps and operation jumps back and forward, shows what a fresh run showed at that step.
TEST(HosszuLecke, AMegtartottLepesekEgyFrissFutasLepesei) {
    // 512 shifted left by 10 is 524288 bytes, small enough for the lesson to overflow it; the
    // checks after the loop confirm that it did.
    constexpr std::size_t Keret = std::size_t{512} << 10;
    for (unsigned mag = 1; mag <= 2; ++mag) {
        SCOPED_TRACE("seed " + std::to_string(mag));
        const std::vector<Parancs> parancsok = Lecke(mag, 40);
        std::map<std::size_t, Kepernyo> kepek;
        {
            // With the largest possible budget no step is dropped, so here the plain index is the
            // absolute step number. The inner block frees this environment before the small one
            // starts and leaves only the screens.
            VezerloKornyezetVaszonnal<NaploltVaszon> friss(std::numeric_limits<std::size_t>::max());
            for (const Parancs& p : parancsok) {
                p(friss.vezerlo);
                kepek[friss.vezerlo.Tortenet().Index()] = Felvesz(friss);
            }
            ASSERT_EQ(friss.vezerlo.Tortenet().Elhagyott(), 0u);
        }
        NaploKornyezet k(Keret);
        const auto egyezik = [&](const char* mi) {
            const TLepesTortenet& t = k.vezerlo.Tortenet();
            // Dropping old steps shifts the index, so the dropped count is added back to find the
            // step in the fresh run. With 120 steps dropped, index 5 is step 125.
            const std::size_t lepes = t.Elhagyott() + t.Index();
            const auto it = kepek.find(lepes);
            ASSERT_NE(it, kepek.end()) << mi << " at " << lepes;
            const Kepernyo most = Felvesz(k);
            ASSERT_TRUE(most == it->second) << mi << " at step " << lepes << ":" << Elteres(most, it->second);
        };
        std::mt19937 gen(mag * 31);
        bool egeszVissza = false;
        for (const Parancs& p : parancsok) {
            // The size alone would not show a new step once the budget is full: going from 100
            // dropped and 50 kept to 101 dropped and 50 kept leaves it at 50, while the sum grows
            // from 150 to 151.
            const std::size_t elotte = k.vezerlo.Tortenet().Elhagyott() + k.vezerlo.Tortenet().Meret();
            p(k.vezerlo);
            if (k.vezerlo.Tortenet().Elhagyott() + k.vezerlo.Tortenet().Meret() == elotte) continue;
            egyezik("forward");
            if (HasFailure()) return;
            ASSERT_LE(k.vezerlo.TortenetBajt(), Keret);
            if (std::uniform_int_distribution<int>(0, 60)(gen) != 0) continue;
            const TLepesTortenet& t = k.vezerlo.Tortenet();
            // This index is relative to the oldest step kept, so it remains a valid target only as
            // long as the excursion itself drops nothing.
            const std::size_t cel = t.Index();
            // Now and then over the whole budget, else some steps and operations.
            const bool mind = t.Elhagyott() > 0 && std::uniform_int_distribution<int>(0, 3)(gen) == 0;
            // Remembers that at least one walk went back to the oldest step kept after others had
            // been dropped. The check at the end keeps the test from passing without that case.
            egeszVissza = egeszVissza || mind;
            const int vissza =
                mind ? std::numeric_limits<int>::max() : std::uniform_int_distribution<int>(1, 40)(gen);
            for (int i = 0; i < vissza && t.VanElozo(); ++i) {
                std::uniform_int_distribution<int>(0, 7)(gen) == 0 ? k.vezerlo.MuveletVissza()
                                                                   : k.vezerlo.VisszaLepes();
                egyezik("back");
                if (HasFailure()) return;
            }
            while (t.Index() < cel) {
                const int mod = std::uniform_int_distribution<int>(0, 7)(gen);
                mod == 0   ? k.vezerlo.MuveletElore()
                : mod == 1 ? k.vezerlo.VisszaLepes()
                           : k.vezerlo.EloreLepes();
                egyezik("replay");
                if (HasFailure()) return;
            }
        }
        // Without dropped steps the small budget would have had no effect and the comparisons
        // above would prove nothing about it.
        EXPECT_GT(k.vezerlo.Tortenet().Elhagyott(), 0u);
        EXPECT_TRUE(egeszVissza);
    }
}

// The lambda names each instance, giving for example BarhanyLepesVisszaEsElore/Felezo. The names
// must be unique and made only of characters that googletest accepts.
INSTANTIATE_TEST_SUITE_P(Elrendezesek, VisszaEloreEgyenertekuseg,
                         testing::Values(TElrendezes::Felezo, TElrendezes::Sorrend), [](const auto& info) {
                             return info.param == TElrendezes::Felezo ? std::string("Felezo")
                                                                      : std::string("AtfedesNelkul");
                         });

TEST(MuveletVisszavonas, EgeszBeszurasokVisszaEsElore) {
    QtKornyezet k;
    k.vezerlo.UjDokumentum({"10", "20", "30"});
    // Nothing has been done yet, so there is no way back, but a forward step is offered because
    // the queue still holds work.
    EXPECT_FALSE(k.parancsok.be(TParancs::VisszaLepes));
    EXPECT_TRUE(k.parancsok.be(TParancs::EloreLepes));
    k.vezerlo.GyorsRajzClick();
    const Kepernyo vege = Felvesz(k);
    EXPECT_FALSE(k.parancsok.be(TParancs::MuveletElore));
    // From the finished tree this returns to the start of the third insertion: 30 leaves the data
    // list and is in the queue again, and FoSor is 0 as no line of the operation has run.
    k.vezerlo.MuveletVissza();
    EXPECT_EQ(k.vezerlo.AdatLista(), (std::vector<std::string>{"10", "20"}));
    EXPECT_EQ(k.vezerlo.BeszTorlLista(), (std::vector<std::string>{"30"}));
    EXPECT_EQ(k.vezerlo.FoSor(), 0);
    EXPECT_TRUE(k.parancsok.be(TParancs::MuveletElore));
    EXPECT_TRUE(k.parancsok.be(TParancs::Leptetes));
    k.vezerlo.MuveletVissza();
    EXPECT_EQ(k.vezerlo.AdatLista(), (std::vector<std::string>{"10"}));
    k.vezerlo.MuveletElore();
    EXPECT_EQ(k.vezerlo.AdatLista(), (std::vector<std::string>{"10", "20"}));
    // Midway through the third insertion, undo goes to its start.
    for (int i = 0; i < 5; ++i) k.vezerlo.EloreLepes();
    EXPECT_EQ(k.vezerlo.AdatLista(), (std::vector<std::string>{"10", "20", "30"}));
    // 30 is already in the data list although its insertion is still under way, so the list alone
    // cannot tell whether an operation has finished; FoSor can.
    EXPECT_NE(k.vezerlo.FoSor(), 0);
    k.vezerlo.MuveletVissza();
    EXPECT_EQ(k.vezerlo.AdatLista(), (std::vector<std::string>{"10", "20"}));
    EXPECT_EQ(k.vezerlo.FoSor(), 0);
    while (k.vezerlo.Tortenet().VanKovetkezo()) k.vezerlo.MuveletElore();
    EXPECT_TRUE(Felvesz(k) == vege);
    EXPECT_FALSE(k.parancsok.be(TParancs::EloreLepes));
    EXPECT_FALSE(k.parancsok.be(TParancs::Leptetes));
}

TEST(MuveletVisszavonas, MuveletVegeigEsFolyamatosFutasAMultban) {
    QtKornyezet k;
    k.vezerlo.UjDokumentum({"10", "20", "30"});
    k.vezerlo.MuveletVegeig();
    EXPECT_EQ(k.vezerlo.AdatLista(), (std::vector<std::string>{"10"}));
    EXPECT_EQ(k.vezerlo.BeszTorlLista(), (std::vector<std::string>{"20", "30"}));
    k.vezerlo.MuveletVegeig();
    const Kepernyo ketto = Felvesz(k);
    k.vezerlo.GyorsRajzClick();
    const Kepernyo vege = Felvesz(k);
    // Two jumps from the end lead to the start of inserting 30 and then to the start of inserting
    // 20. Finishing that operation must therefore give the screen saved in ketto.
    k.vezerlo.MuveletVissza();
    k.vezerlo.MuveletVissza();
    // Replaying to the end of the operation shown.
    k.vezerlo.MuveletVegeig();
    EXPECT_TRUE(Felvesz(k) == ketto) << Elteres(Felvesz(k), ketto);
    // A continuous run from the past replays to the end and stops there, as the real run did.
    k.vezerlo.FaRajzolas();
    EXPECT_TRUE(k.parancsok.be(TParancs::Leallitas));
    EXPECT_FALSE(k.parancsok.be(TParancs::Leptetes));
    // The fake timer does not tick by itself, so the loop plays the ticks by clicking for as long
    // as the timer is marked as running.
    for (int i = 0; i < 1000 && k.idozito.fut; ++i) k.vezerlo.LeptetClick();
    EXPECT_FALSE(k.idozito.fut);
    EXPECT_FALSE(k.vezerlo.FolyamatosFut());
    EXPECT_TRUE(Felvesz(k) == vege) << Elteres(Felvesz(k), vege);
    // Stepping back stops a run.
    k.vezerlo.MuveletVissza();
    k.vezerlo.FaRajzolas();
    k.vezerlo.VisszaLepes();
    EXPECT_FALSE(k.idozito.fut);
    EXPECT_FALSE(k.parancsok.be(TParancs::Leallitas));
}

TEST(MuveletVisszavonas, AModositasJelMaradEsASebessegLepesei) {
    QtKornyezet k;
    k.vezerlo.UjDokumentum({"10"});
    k.vezerlo.GyorsRajzClick();
    k.vezerlo.Beszuras({"20"});
    EXPECT_TRUE(k.vezerlo.Modosult());
    // Undoing takes back the Beszuras command as well, so the queue is empty and does not hold 20
    // again. The modified mark stays, which is why Felvesz leaves panel 4 out of the comparison.
    k.vezerlo.MuveletVissza();
    EXPECT_EQ(k.vezerlo.BeszTorlLista(), std::vector<std::string>{});
    EXPECT_TRUE(k.vezerlo.Modosult());
    EXPECT_EQ(k.allapot.panelek[4], ModosultSzoveg);

    // Starting from 0, one notch faster gives an interval of 1, and two notches slower end one
    // notch below the start at 200. The timer takes over the interval although no run is in
    // progress.
    EXPECT_EQ(k.vezerlo.CsuszkaPozicio(), 0);
    k.vezerlo.Gyorsabb();
    EXPECT_EQ(k.vezerlo.Idokoz(), 1);
    k.vezerlo.Lassabb();
    k.vezerlo.Lassabb();
    EXPECT_EQ(k.vezerlo.Idokoz(), 200);
    EXPECT_EQ(k.idozito.intervallumMs, 200);
    k.vezerlo.SebessegBeallit(15);
    EXPECT_EQ(k.vezerlo.Idokoz(), 1000);
}

}  // namespace
}  // namespace treeshow::teszt
