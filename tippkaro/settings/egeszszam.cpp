/*
 * Trims spaces and tabs, then accepts the text only if from_chars consumes all of it.
 */
#include "tippkaro/settings/egeszszam.h"

#include <charconv>

namespace tippkaro {

std::optional<int> EgeszSzam(std::string_view szoveg) {
    const auto eleje = szoveg.find_first_not_of(" \t");
    if (eleje == std::string_view::npos) return std::nullopt;
    szoveg = szoveg.substr(eleje, szoveg.find_last_not_of(" \t") - eleje + 1);
    // from_chars knows a minus sign but no plus, so the plus is removed here and "+-5" has to be
    // refused separately.
    const bool plusz = szoveg.front() == '+';
    if (plusz) szoveg.remove_prefix(1);
    if (szoveg.empty() || (plusz && szoveg.front() == '-')) return std::nullopt;
    int ertek = 0;
    const auto [vege, hiba] = std::from_chars(szoveg.data(), szoveg.data() + szoveg.size(), ertek);
    // "12a" stops at the letter, before the end.
    if (hiba != std::errc{} || vege != szoveg.data() + szoveg.size()) return std::nullopt;
    return ertek;
}

}  // namespace tippkaro
