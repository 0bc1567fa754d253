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

// Writes a temporary file beside the target and renames it over the target, so a failed save
// never leaves a half-written file in place of a good one. Returns the error text on failure.
std::optional<std::string> savMent(const std::string& utvonal, const std::vector<std::string>& kulcsok);

// The system's reason for errno value `kod`, in Hungarian where we know it.
std::string rendszerHibaOka(int kod);

}  // namespace treeshow
