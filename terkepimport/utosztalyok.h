#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace terkepimport {

// A highway=* class the import can keep; its "_link" ramps go with it.
struct TUtOsztaly {
    std::string nev;      // the OSM value: "residential"
    std::string felirat;  // what the dialog shows
    bool alap;            // kept unless the user chooses otherwise
};

// Every class the user may choose, the town streets first.
const std::vector<TUtOsztaly>& UtOsztalyok();
std::set<std::string> AlapUtOsztalyok();

// "primary,residential": the chosen classes, or a Hungarian message naming the unknown one.
struct TUtValasztas {
    std::set<std::string> osztalyok;
    std::string hiba;
};
TUtValasztas UtOsztalyokElemzese(std::string_view lista);

// Whether a highway value belongs to the chosen classes ("primary_link" with "primary").
bool UtValasztva(const std::set<std::string>& osztalyok, std::string_view highway);

}  // namespace terkepimport
