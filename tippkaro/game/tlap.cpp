/*
 * Derives suit and rank from the stored code on each call, by position in the index tables.
 */
#include "tippkaro/game/tlap.h"

namespace tippkaro {

int TLap::Szin() const {
    if (kod_.empty()) return UresSzin;
    // Only the suit needs a second character; a one-character code can still have a rank.
    if (kod_.size() < 2) return RejtettSzin;
    const auto hely = SzinJelek.find(kod_[1]);
    return hely == std::string_view::npos ? RejtettSzin : static_cast<int>(hely);
}

int TLap::Ertek() const {
    if (kod_.empty()) return UresErtek;
    const auto hely = ErtekJelek.find(kod_[0]);
    return hely == std::string_view::npos ? RejtettErtek : static_cast<int>(hely);
}

}  // namespace tippkaro
