#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <random>

#include "treeshow/engine/tests/tankonyvifa.h"
#include "treeshow/engine/tests/vezerlokornyezet.h"

namespace treeshow::teszt {
namespace {

std::string Alak(const TPFFa& fa, const TElem* n) {
    if (n == fa.NilT) return ".";
    return "(" + std::to_string(n->Kulcs) + (n->Szin == Piros ? "P " : "F ") + Alak(fa, n->Bal) + " " +
           Alak(fa, n->Jobb) + ")";
}

// Checks one subtree; returns its black height (sentinel not counted).
int Ellenoriz(const TPFFa& fa, const TElem* n, std::vector<int>& kulcsok) {
    if (n == fa.NilT) return 0;
    EXPECT_NE(n->Bal, nullptr);
    EXPECT_NE(n->Jobb, nullptr);
    if (n->Bal == nullptr || n->Jobb == nullptr) return 0;
    const TElem* p = n->Szulo;
    if (p == fa.NilT) {
        EXPECT_EQ(n->PozX, 345);
        EXPECT_EQ(n->Eltolas, 345);
        EXPECT_EQ(n->PozY, 70);
    } else {
        EXPECT_TRUE(n == p->Bal || n == p->Jobb) << "parent link of " << int(n->Kulcs);
        EXPECT_EQ(n->Eltolas, p->Eltolas / 2);
        EXPECT_EQ(n->PozY, p->PozY + 70);
        EXPECT_EQ(n->PozX, n == p->Bal ? p->PozX - n->Eltolas : p->PozX + n->Eltolas);
        EXPECT_FALSE(n->Szin == Piros && p->Szin == Piros) << "red-red at " << int(n->Kulcs);
    }
    const int bal = Ellenoriz(fa, n->Bal, kulcsok);
    kulcsok.push_back(n->Kulcs);
    const int jobb = Ellenoriz(fa, n->Jobb, kulcsok);
    EXPECT_EQ(bal, jobb) << "black heights under " << int(n->Kulcs);
    return bal + (n->Szin == Fekete ? 1 : 0);
}

void Invariansok(const TPFFa& fa, const std::vector<std::string>& adatok) {
    EXPECT_EQ(fa.NilT->Szin, Fekete);
    EXPECT_EQ(fa.Gyoker->Szin, Fekete);
    if (fa.Gyoker != fa.NilT) EXPECT_EQ(fa.Gyoker->Szulo, fa.NilT);
    std::vector<int> kulcsok;
    Ellenoriz(fa, fa.Gyoker, kulcsok);
    EXPECT_TRUE(std::is_sorted(kulcsok.begin(), kulcsok.end()));
    std::vector<int> vart;
    for (const std::string& s : adatok) vart.push_back(std::stoi(s));
    std::sort(vart.begin(), vart.end());
    EXPECT_EQ(kulcsok, vart);
}

std::string KulcsSzoveg(std::mt19937& gen) {
    const bool kicsi = std::uniform_int_distribution<int>(0, 1)(gen) == 0;
    const int k = std::uniform_int_distribution<int>(0, kicsi ? 9 : 99)(gen);
    // Now and then with a leading zero, as a user may type it.
    if (k < 10 && std::uniform_int_distribution<int>(0, 3)(gen) == 0) return "0" + std::to_string(k);
    return std::to_string(k);
}

// Steps one queued operation to its end; now and then applies settings in the middle of it.
void MuveletLepesenkent(VezerloKornyezet& k, std::mt19937& gen) {
    const std::size_t hossz = k.vezerlo.BeszTorlLista().size();
    int biztosito = 0;
    while (k.vezerlo.BeszTorlLista().size() == hossz && ++biztosito < 500) {
        k.vezerlo.LeptetClick();
        if (std::uniform_int_distribution<int>(0, 60)(gen) == 0)
            k.vezerlo.BeallitasokAlkalmaz(k.vezerlo.Szinek(), 0);
    }
    ASSERT_LT(biztosito, 500);
}

TEST(VeletlenSorozat, MindenMuveletUtanInvariansokEsATankonyviFaAlakja) {
    for (unsigned mag = 1; mag <= 80; ++mag) {
        SCOPED_TRACE("seed " + std::to_string(mag));
        std::mt19937 gen(mag);
        VezerloKornyezet k;
        if (mag % 3 == 0) k.vezerlo.FeketeMagassagClick();
        TankonyviFa tankonyvi;
        std::vector<std::string> kezdo(std::uniform_int_distribution<std::size_t>(1, 30)(gen));
        for (std::string& s : kezdo) s = KulcsSzoveg(gen);
        k.vezerlo.UjDokumentum(kezdo);
        for (int kor = 0; kor < 6; ++kor) {
            while (!k.vezerlo.BeszTorlLista().empty()) {
                const std::string fej = k.vezerlo.BeszTorlLista().front();
                const bool torles = k.vezerlo.BeszTorlTag() == TagTorles;
                MuveletLepesenkent(k, gen);
                torles ? tankonyvi.Torol(std::stoi(fej)) : tankonyvi.Beszur(std::stoi(fej));
                Invariansok(k.Fa(), k.vezerlo.AdatLista());
                ASSERT_EQ(Alak(k.Fa(), k.Fa().Gyoker), tankonyvi.Alak())
                    << "after " << (torles ? "-" : "+") << fej;
                if (HasFailure()) return;
            }
            k.vezerlo.LeptetClick();  // ends the run
            const std::vector<std::string>& adatok = k.vezerlo.AdatLista();
            if (kor % 2 == 0 && !adatok.empty()) {
                std::vector<std::string> torlendo = adatok;
                std::shuffle(torlendo.begin(), torlendo.end(), gen);
                torlendo.resize(std::uniform_int_distribution<std::size_t>(1, torlendo.size())(gen));
                k.vezerlo.Torles(torlendo);
            } else if (adatok.size() < 30) {
                std::vector<std::string> uj(
                    std::uniform_int_distribution<std::size_t>(1, 30 - adatok.size())(gen));
                for (std::string& s : uj) s = KulcsSzoveg(gen);
                k.vezerlo.Beszuras(uj);
            }
        }
    }
}

}  // namespace
}  // namespace treeshow::teszt
