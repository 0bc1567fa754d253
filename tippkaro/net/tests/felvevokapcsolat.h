#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tippkaro/net/tkapcsolat.h"

namespace tippkaro::teszt {

// Records what the logic writes to a connection.
class FelvevoKapcsolat : public TKapcsolat {
public:
    void Kuld(std::string_view uzenet) override { kuldott.emplace_back(uzenet); }
    void Bont() override { bontva = true; }

    std::vector<std::string> kuldott;
    bool bontva = false;
};

}  // namespace tippkaro::teszt
