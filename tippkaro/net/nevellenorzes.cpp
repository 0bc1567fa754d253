/*
 * Decides from the raw bytes alone, in constant extra space, whether a login name is acceptable.
 */
#include "tippkaro/net/nevellenorzes.h"

#include <algorithm>

#include "tippkaro/game/tbeallitasok.h"

namespace tippkaro {

bool NevMegengedett(std::string_view nyersNev) {
    if (nyersNev.empty() || nyersNev.size() > static_cast<std::size_t>(kMaxNevHossz)) return false;
    if (nyersNev.starts_with(" *")) return false;
    return std::none_of(nyersNev.begin(), nyersNev.end(), [](char c) {
        // Where char is signed, 'á' (0xE1) would be -31 and pass for a control byte.
        const auto b = static_cast<unsigned char>(c);
        return b < 0x20 || b == 0x7f;
    });
}

}  // namespace tippkaro
