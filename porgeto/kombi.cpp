/*
 * Does the index arithmetic of a computed number list, with -1 as the mark for no selection.
 */
#include "porgeto/kombi.h"

#include <charconv>

namespace porgeto {

std::optional<std::int64_t> Kombi::kijeloltErtek() const {
    if (kijelolt_ < 0) return std::nullopt;
    return tol_ + kijelolt_ * lepes_;
}

void Kombi::kijelol(std::int64_t index) { kijelolt_ = index >= 0 && index < darab_ ? index : -1; }

void KombiFeltolt(Kombi& lista, std::int64_t tol, const std::string& kijelolt, std::int64_t lepes, std::int64_t ig) {
    lista.tol_ = tol;
    lista.lepes_ = lepes;
    // Both ends count: 100 to 1000 by 100 gives 900 / 100 + 1 = 10 items.
    lista.darab_ = ig < tol ? 0 : (ig - tol) / lepes + 1;
    lista.kijelolt_ = -1;

    // Only the canonical decimal text of a listed number matches, as a text comparison would.
    std::int64_t ertek = 0;
    const auto* vege = kijelolt.data() + kijelolt.size();
    const auto [p, hiba] = std::from_chars(kijelolt.data(), vege, ertek);
    // Converting back rejects "05", which parses as 5 but is not the text of the item.
    if (hiba != std::errc{} || p != vege || std::to_string(ertek) != kijelolt) return;
    // Rejects numbers between two items, such as 150 in steps of 100 from 100.
    if (ertek < tol || ertek > ig || (ertek - tol) % lepes != 0) return;
    lista.kijelolt_ = (ertek - tol) / lepes;
}

}  // namespace porgeto
