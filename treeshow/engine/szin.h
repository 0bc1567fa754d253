#pragma once

#include <cstdint>

namespace treeshow {

// RGB colour, 8 bits per component.
struct TSzin {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    friend constexpr bool operator==(const TSzin&, const TSzin&) = default;
};

namespace szinek {
inline constexpr TSzin Fekete{0, 0, 0};
inline constexpr TSzin Feher{255, 255, 255};
inline constexpr TSzin Piros{255, 0, 0};
inline constexpr TSzin Kek{0, 0, 255};
inline constexpr TSzin Lila{128, 0, 128};
inline constexpr TSzin Szurke{128, 128, 128};
}  // namespace szinek

// Text drawn straight on a background: white on dark, black on light (plain luminance test; the
// default grey keeps white).
constexpr TSzin OlvashatoSzin(TSzin hatter) {
    const int fenyesseg = (299 * hatter.r + 587 * hatter.g + 114 * hatter.b) / 1000;
    return fenyesseg >= 140 ? szinek::Fekete : szinek::Feher;
}

// The five colours that the user sets; a new tree takes them over.
struct TSzinek {
    TSzin HatterSzin = szinek::Szurke;
    TSzin ElSzin = szinek::Fekete;
    TSzin FeketeFeliratSzin = szinek::Feher;
    TSzin PirosFeliratSzin = szinek::Fekete;
    TSzin FeketeMagassagSzin = szinek::Lila;

    friend constexpr bool operator==(const TSzinek&, const TSzinek&) = default;
};

}  // namespace treeshow
