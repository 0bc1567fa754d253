#pragma once

#include <cstddef>
#include <stdexcept>
#include <vector>

#include "tippkaro/game/tveletlenforras.h"

namespace tippkaro::teszt {

// Hands out a scripted sequence of draws, then zeros; records every n it was asked for.
class SorozatVeletlen : public TVeletlenForras {
public:
    explicit SorozatVeletlen(std::vector<int> sorozat = {}) : sorozat_(std::move(sorozat)) {}

    int Veletlen(int n) override {
        kerdesek.push_back(n);
        const int ertek = kovetkezo_ < sorozat_.size() ? sorozat_[kovetkezo_++] : 0;
        if (ertek < 0 || ertek >= n) throw std::out_of_range("scripted draw outside 0 ... n - 1");
        return ertek;
    }

    std::vector<int> kerdesek;

private:
    std::vector<int> sorozat_;
    std::size_t kovetkezo_ = 0;
};

}  // namespace tippkaro::teszt
