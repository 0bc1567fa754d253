#pragma once

#include <string>
#include <string_view>

namespace viruraro {

struct TSorOszlop {
    int sor = 0, oszlop = 0;
    bool operator==(const TSorOszlop&) const = default;
};

// The trailing run of digits and "_" of a control's name: "mp1_1" gives "1_1".
std::string NevbolKod(std::string_view nev);
// Row and column from a control's name: "Image1_2" gives (1, 2), "Panel2" (2, 0).
TSorOszlop NevbolSorOszlop(std::string_view nev);
// Removes every "&" (menu accelerator marks).
std::string EsJelTorles(std::string_view szoveg);
// Removes leading and trailing spaces and control characters.
std::string_view Levag(std::string_view szoveg);

}  // namespace viruraro
