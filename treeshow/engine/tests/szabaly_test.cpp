/*
 * Compares the rule checker TSzabalyEllenorzo with an independent count of the five red-black
 * rules. Fuggetlen walks a tree by itself and records which rules hold and which nodes break them;
 * Egyezik builds both over the same tree and demands equal flags and equal sets of marked nodes.
 * Trees come from two sources: the states a stepped insertion or deletion passes through, and
 * finished trees whose node and sentinel colours are then overwritten at random. One worked case
 * also pins the expected marks by hand, without Fuggetlen.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "treeshow/engine/szabalyellenorzo.h"
#include "treeshow/engine/tests/vezerlokornyezet.h"

namespace treeshow::teszt {
namespace {

// The reference: the textbook's black-height recursion over all nodes gathered with a stack.
struct Fuggetlen {
    // Entry i belongs to the TSzabaly value i: 0 colour in range, 1 black root, 2 black sentinel,
    // 3 no red child under a red node, 4 equal black heights. Entries start true because the walk
    // over the nodes can only clear them.
    std::array<bool, SzabalyDb> teljesul{true, true, true, true, true};
    std::set<const TElem*> hibasak;

    explicit Fuggetlen(const TPFFa& fa) : nil(fa.NilT) {
        teljesul[2] = fa.NilT->Szin == Fekete;
        // An empty tree ends here: only the sentinel's colour can then break a rule, and no node
        // is marked.
        if (!Valodi(fa.Gyoker)) return;
        if (fa.Gyoker->Szin != Fekete) {
            teljesul[1] = false;
            hibasak.insert(fa.Gyoker);
        }
        std::vector<const TElem*> verem{fa.Gyoker};
        while (!verem.empty()) {
            const TElem* n = verem.back();
            verem.pop_back();
            if (n->Szin > Piros) {
                teljesul[0] = false;
                hibasak.insert(n);
            }
            for (const TElem* gy : {n->Bal, n->Jobb}) {
                if (!Valodi(gy)) continue;
                // Both ends of a red pair are marked; in a chain of three reds the middle node is
                // inserted twice, and the set keeps it once.
                if (n->Szin == Piros && gy->Szin == Piros) {
                    teljesul[3] = false;
                    hibasak.insert(n);
                    hibasak.insert(gy);
                }
                verem.push_back(gy);
            }
        }
        // Runs even if another rule has failed already, because the recursion also adds the uneven
        // nodes to hibasak.
        teljesul[4] = FeketeMagassag(fa.Gyoker) >= 0;
    }

    bool Valodi(const TElem* n) const { return n != nullptr && n != nil; }

    // -1 when two paths below n differ; a node whose two subtrees are even but unequal is marked.
    int FeketeMagassag(const TElem* n) {
        if (!Valodi(n)) return 0;
        const int bal = FeketeMagassag(n->Bal);
        const int jobb = FeketeMagassag(n->Jobb);
        // A black node with one black leaf on the left sees 1 against 0, is marked and returns -1.
        // Its parent then gets -1 from that side and passes it on unmarked, so only the lowest
        // uneven nodes are blamed.
        if (bal >= 0 && jobb >= 0 && bal != jobb) hibasak.insert(n);
        if (bal < 0 || jobb < 0 || bal != jobb) return -1;
        return bal + (n->Szin == Fekete ? 1 : 0);
    }

    const TElem* nil;
};

// A failing ASSERT leaves only this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
// stop as well.
void Egyezik(const TPFFa& fa) {
    const TSzabalyEllenorzo e(fa);
    const Fuggetlen f(fa);
    for (int i = 0; i < SzabalyDb; ++i)
        ASSERT_EQ(e.Teljesul(static_cast<TSzabaly>(i)), f.teljesul[static_cast<std::size_t>(i)])
            << "rule " << i;
    const std::set<const TElem*> jeloltek(e.Hibasak().begin(), e.Hibasak().end());
    ASSERT_EQ(jeloltek, f.hibasak);
    ASSERT_EQ(jeloltek.size(), e.Hibasak().size()) << "a node marked twice";
}

std::vector<TElem*> Csucsok(const TPFFa& fa) {
    std::vector<TElem*> csucsok;
    // A lambda cannot name itself, so it receives itself as its first argument to recurse.
    const auto bejar = [&](const auto& onmaga, TElem* n) -> void {
        if (n == nullptr || n == fa.NilT) return;
        csucsok.push_back(n);
        onmaga(onmaga, n->Bal);
        onmaga(onmaga, n->Jobb);
    };
    bejar(bejar, fa.Gyoker);
    return csucsok;
}

// Every step of a run, with a check after each: the states in the middle of a fix-up are the point.
void Lepesenkent(VezerloKornyezet& k) {
    // The cap turns a run that never empties its list into an end after 4999 checked steps instead
    // of a hang.
    int biztosito = 0;
    while (!k.vezerlo.BeszTorlLista().empty() && ++biztosito < 5000) {
        k.vezerlo.LeptetClick();
        ASSERT_NO_FATAL_FAILURE(Egyezik(k.Fa()));
    }
    k.vezerlo.LeptetClick();
}

TEST(SzabalyEllenorzo, AKidolgozottPeldakMindenLepeseben) {
    const std::vector<std::vector<std::string>> peldak = {{"10", "20", "30"},
                                                          {"10", "30", "20"},
                                                          {"30", "20", "10"},
                                                          {"30", "10", "20"},
                                                          {"20", "10", "30", "5"},
                                                          {"11", "2", "14", "1", "7", "15", "5", "8", "4"},
                                                          {"10", "20", "30", "40", "50", "60", "70", "80"}};
    for (const auto& kulcsok : peldak) {
        VezerloKornyezet k;
        k.vezerlo.UjDokumentum(kulcsok);
        ASSERT_NO_FATAL_FAILURE(Lepesenkent(k));
        // Deleting in reverse order of insertion takes the tree back down to empty, so the
        // shrinking states are compared too.
        std::vector<std::string> torlendo = kulcsok;
        std::reverse(torlendo.begin(), torlendo.end());
        k.vezerlo.Torles(torlendo);
        ASSERT_NO_FATAL_FAILURE(Lepesenkent(k));
    }
}

TEST(SzabalyEllenorzo, UjPirosCsucsPirosSzulovelMindkettotJeloli) {
    VezerloKornyezet k;
    k.vezerlo.UjDokumentum({"10", "20", "30"});
    // Two whole operations insert 10 and 20; the third is then stepped until its fix-up begins.
    // The tree is black 10, red 20, red 30, so both sides of 10 have black height 0 and only the
    // red rule fails.
    k.Muvelet();
    k.Muvelet();
    std::string hely;
    while (hely != "BJ:1") hely = k.Lep();  // 30 is red now, under the red 20
    const TSzabalyEllenorzo e(k.Fa());
    EXPECT_FALSE(e.Teljesul(TSzabaly::PirosGyerekei));
    EXPECT_TRUE(e.Teljesul(TSzabaly::FeketeMagassag));
    EXPECT_TRUE(e.Teljesul(TSzabaly::FeketeGyoker));
    std::vector<int> kulcsok;
    for (const TElem* n : e.Hibasak()) kulcsok.push_back(n->Kulcs);
    std::sort(kulcsok.begin(), kulcsok.end());
    EXPECT_EQ(kulcsok, (std::vector<int>{20, 30}));
}

TEST(SzabalyEllenorzo, VeletlenFakVeletlenSzinekkel) {
    for (unsigned mag = 1; mag <= 60; ++mag) {
        SCOPED_TRACE("seed " + std::to_string(mag));
        std::mt19937 gen(mag);
        VezerloKornyezet k;
        std::vector<std::string> kulcsok(std::uniform_int_distribution<std::size_t>(1, 30)(gen));
        for (std::string& s : kulcsok) s = std::to_string(std::uniform_int_distribution<int>(0, 99)(gen));
        k.vezerlo.UjDokumentum(kulcsok);
        // Every fourth seed is stepped with a comparison after each click; the others are drawn in
        // one go.
        if (mag % 4 == 0) {
            ASSERT_NO_FATAL_FAILURE(Lepesenkent(k));
        } else {
            k.vezerlo.GyorsRajzClick();
        }
        const TSzabalyEllenorzo ep(k.Fa());
        for (int i = 0; i < SzabalyDb; ++i) EXPECT_TRUE(ep.Teljesul(static_cast<TSzabaly>(i)));
        EXPECT_TRUE(ep.Hibasak().empty());
        // The pointers stay usable through all the rounds, since from here on only colours change,
        // not links.
        const std::vector<TElem*> csucsok = Csucsok(k.Fa());
        for (int kor = 0; kor < 20; ++kor) {
            for (TElem* n : csucsok) {
                // 0 paints red, 1 black, 2 to 8 leave the node alone, and 9 gives the out-of-range
                // colour 2 in rounds 0, 5, 10 and 15. Colours carry over from round to round, so
                // damage piles up.
                const int r = std::uniform_int_distribution<int>(0, 9)(gen);
                if (r < 2) n->Szin = r == 0 ? Piros : Fekete;
                if (r == 9 && kor % 5 == 0) n->Szin = 2;
            }
            // The sentinel is red in rounds 3, 10 and 17; round 10 can combine that with
            // out-of-range nodes.
            k.Fa().NilT->Szin = kor % 7 == 3 ? Piros : Fekete;
            ASSERT_NO_FATAL_FAILURE(Egyezik(k.Fa()));
        }
        k.Fa().NilT->Szin = Fekete;
        for (TElem* n : csucsok) n->Szin = Fekete;
    }
}

}  // namespace
}  // namespace treeshow::teszt
