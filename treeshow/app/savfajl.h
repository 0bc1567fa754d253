#pragma once

#include <optional>
#include <string>
#include <vector>

namespace treeshow {

// Loading and saving ".sav" tree files. Paths are UTF-8; error texts are Hungarian and name the
// file and the reason the system gave.
struct SavBetoltes {
    enum class Eredmeny { Rendben, HibasSor, NemOlvashato };
    Eredmeny eredmeny = Eredmeny::Rendben;
    std::vector<std::string> kulcsok;
    // Only for NemOlvashato.
    std::string hiba;
};

SavBetoltes savBetolt(const std::string& utvonal);

// Saves through the safe saver: a failed save leaves the old file whole. Returns the error text
// on failure.
std::optional<std::string> savMent(const std::string& utvonal, const std::vector<std::string>& kulcsok);

}  // namespace treeshow
