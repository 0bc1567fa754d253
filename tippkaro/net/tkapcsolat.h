#pragma once

#include <string_view>

namespace tippkaro {

// One network connection as the game logic sees it; the socket layer implements it.
class TKapcsolat {
public:
    virtual ~TKapcsolat() = default;
    // Writes one whole, ready-made message.
    virtual void Kuld(std::string_view uzenet) = 0;
    virtual void Bont() = 0;
};

}  // namespace tippkaro
