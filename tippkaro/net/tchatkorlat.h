#pragma once

#include <array>
#include <chrono>
#include <string>
#include <string_view>

#include "tippkaro/game/idozitesek.h"

namespace tippkaro {

// The chat edits take this many characters (Windows-1250 bytes on the wire).
inline constexpr int ChatSorMaxHossz = 500;

// The chat line of a network seat as the host passes it on: under the sender's name whatever the
// client wrote before its text, the text cut to what a chat edit takes. nyersSor is the raw
// field, nev the sender's name (UTF-8); the result is UTF-8.
std::string KorlatozottChatSor(std::string_view nyersSor, const std::string& nev);

// How often each seat may chat: a burst of Keret lines, then one line per Potlas. The host drops
// the lines beyond that, so one sender cannot make it copy lines to every seat without end.
class TChatKorlat {
public:
    using Ora = std::chrono::steady_clock;
    static constexpr int Keret = 10;
    static constexpr std::chrono::milliseconds Potlas = Idozitesek::ChatPotlas;

    enum class TDontes { Enged, ElsoEldobott, Eldobott };

    // A line of seat szek arrived at most. ElsoEldobott is the first line dropped since the seat's
    // last allowed one: the sender is told once.
    TDontes Sor(int szek, Ora::time_point most);
    // A new player sits on the seat: a full allowance.
    void Uj(int szek) { vodrok_[szek - 1] = {}; }

private:
    struct TVodor {
        int Maradt = Keret;
        Ora::time_point Potolva{};
        bool Kezdve = false;
        bool Eldobva = false;
    };
    std::array<TVodor, 5> vodrok_{};
};

}  // namespace tippkaro
