/*
 * Rebuilds a network seat's chat line under its sender's name, and decides from a per-seat
 * allowance that refills with time whether a line passes.
 */
#include "tippkaro/net/tchatkorlat.h"

#include <algorithm>

#include "platform/cp1250.h"
#include "tippkaro/net/tuzenet.h"

namespace tippkaro {

std::string KorlatozottChatSor(std::string_view nyersSor, const std::string& nev) {
    const std::string elotag = nev + ": ";
    const std::string nyersElotag = SzovegMezo(elotag);
    // Compared in wire bytes: from Peti, both "Peti: szia" and "szia" come out as "Peti: szia".
    if (nyersSor.starts_with(nyersElotag)) nyersSor.remove_prefix(nyersElotag.size());
    return elotag + platform::cp1250ToUtf8Lossy(nyersSor.substr(0, ChatSorMaxHossz));
}

TChatKorlat::TDontes TChatKorlat::Sor(int szek, Ora::time_point most) {
    TVodor& v = vodrok_[szek - 1];
    if (!v.Kezdve) {
        v.Kezdve = true;
        v.Potolva = most;
    }
    const auto potlasok = (most - v.Potolva) / Potlas;
    if (potlasok > 0) {
        v.Maradt = static_cast<int>(std::min<decltype(potlasok)>(Keret, v.Maradt + potlasok));
        // Moves on by whole refills to keep the remainder: 2.5 Potlas after running empty, two
        // lines are added and the half still counts.
        v.Potolva += potlasok * Potlas;
    }
    if (v.Maradt == Keret) v.Potolva = most;
    if (v.Maradt > 0) {
        --v.Maradt;
        v.Eldobva = false;
        return TDontes::Enged;
    }
    const bool elso = !v.Eldobva;
    v.Eldobva = true;
    return elso ? TDontes::ElsoEldobott : TDontes::Eldobott;
}

}  // namespace tippkaro
