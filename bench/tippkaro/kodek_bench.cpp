/*
 * Builds one message stream in memory, then times how fast it is cut back into messages and
 * parsed, without any socket.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "tippkaro/net/kulcsszavak.h"
#include "tippkaro/net/tuzenet.h"
#include "tippkaro/net/tuzenetvago.h"

namespace tippkaro {
namespace {

// A game's typical traffic in reads of 1400 bytes: messages are cut, parsed and their fields read.
void UzenetVagasEsBontas(benchmark::State& state) {
    std::string folyam;
    int uzenetek = 0;
    // Whole groups of four are appended until the size reaches 65536 bytes, so the stream ends on
    // a message boundary and takes at least 47 reads.
    while (folyam.size() < 64 * 1024) {
        folyam += UzenetEpit(Kulcsszo::LAPDOB, {"3", "7", "Qh"});
        folyam += UzenetEpit(Kulcsszo::VALLALT, {"2", "3"});
        folyam += UzenetEpit(Kulcsszo::CHAT, {SzovegMezo(" * Zénó (Gép) nyeri a kört! (V: 2 T: 1)")});
        folyam += UzenetEpit(Kulcsszo::KORVEGE, {"4"});
        uzenetek += 4;
    }
    constexpr std::size_t olvasas = 1400;
    for (auto _ : state) {
        TUzenetVago vago;
        long long osszeg = 0;
        for (std::size_t i = 0; i < folyam.size(); i += olvasas) {
            vago.Hozzaad(std::string_view(folyam).substr(i, olvasas));
            // One read can complete several messages, so the cutter is drained before the next
            // piece is added.
            while (auto bajtok = vago.Kovetkezo()) {
                const auto uzenet = UzenetBont(*bajtok);
                // The sum depends on the parsed fields, which keeps the parsing from being
                // optimised away.
                osszeg += uzenet->Szek(1).value_or(0) + static_cast<long long>(uzenet->Mezo(2).size());
            }
        }
        benchmark::DoNotOptimize(osszeg);
    }
    state.SetItemsProcessed(state.iterations() * uzenetek);
    state.SetLabel("messages");
}
BENCHMARK(UzenetVagasEsBontas);

}  // namespace
}  // namespace tippkaro
