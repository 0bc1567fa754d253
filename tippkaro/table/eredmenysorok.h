#pragma once

#include <array>
#include <string>
#include <vector>

namespace tippkaro {

// One row of the results window.
struct TEredmenySor {
    std::string Hely;  // "1.", "2.", ...; empty when the total equals the row above
    std::string Nev;
    std::string Pont;
    bool operator==(const TEredmenySor&) const = default;
};

// The rows of the players (seats with a name), best first; places are dense.
std::vector<TEredmenySor> EredmenySorok(const std::array<std::string, 5>& nevek,
                                        const std::array<int, 5>& pontok);

}  // namespace tippkaro
