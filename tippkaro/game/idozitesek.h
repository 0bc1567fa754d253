#pragma once

#include <chrono>

// The card game's timings.
namespace tippkaro::Idozitesek {

using namespace std::chrono_literals;

// A connection that has not logged in by then is closed.
inline constexpr std::chrono::milliseconds Belepes = 5s;
// The pause before a computer seat plays its card.
inline constexpr std::chrono::milliseconds GepLapSzunet = 500ms;
// How long a full trick stays on the table.
inline constexpr std::chrono::milliseconds KorMutatas = 3s;
// One step of the turn-time bars and of the bid dialog's countdown.
inline constexpr std::chrono::milliseconds CsikLepes = 1s;
// A network seat gets this much beyond its turn-time bar before the computer takes it over.
inline constexpr std::chrono::seconds HalozatiTurelem = 30s;
// The reaction times a host may send.
inline constexpr std::chrono::seconds MinReakcioIdo = 10s;
inline constexpr std::chrono::seconds MaxReakcioIdo = 120s;
// One of the 15 steps of a card movement: a quarter of a second over the steps, rounded.
inline constexpr std::chrono::milliseconds MozgasLepes = 17ms;
// A network seat's chat allowance grows by one line this often.
inline constexpr std::chrono::milliseconds ChatPotlas = 1s;
// The headless host sums up repeated refusals once in this time.
inline constexpr std::chrono::milliseconds ElutasitasOsszegzes = 60s;
// How long a closed connection may take to hand over its last bytes.
inline constexpr std::chrono::milliseconds KiirasiIdo = 5s;
// The headless host lets its last messages leave before it quits.
inline constexpr std::chrono::milliseconds KilepesElottiSzunet = 200ms;

}  // namespace tippkaro::Idozitesek
