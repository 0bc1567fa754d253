/*
 * Runs seeded random sessions on the step-by-step driver and on a plain reference tree, and
 * compares the two after each operation. A session queues up to 30 keys, steps the queue empty,
 * then queues a deletion or an insertion, for six rounds. The queue head and its tag are read
 * before stepping, since the reference tree must repeat the operation that the driver is about to
 * consume. One generator per seed feeds all choices, so a failing seed can be replayed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <random>

#include "treeshow/engine/tests/ellenorzo.h"
#include "treeshow/engine/tests/tankonyvifa.h"
#include "treeshow/engine/tests/vezerlokornyezet.h"

namespace treeshow::teszt {
namespace {

std::string KulcsSzoveg(std::mt19937& gen) {
    const bool kicsi = std::uniform_int_distribution<int>(0, 1)(gen) == 0;
    // Half the keys come from 0 to 9, which makes duplicates frequent among 30 keys; a leading
    // zero gives "07", which std::stoi later reads as 7.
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
    // The size is tested before the counter, so an operation ending on step 499 still passes. The
    // assertion leaves only this helper; the caller's HasFailure check ends the test.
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
                // Here the size is below 30, so the range is never empty: with 28 keys, one or two
                // are added.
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
