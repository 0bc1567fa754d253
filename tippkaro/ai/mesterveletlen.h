#pragma once

#include <cstdint>

namespace tippkaro {

// A small, fast generator (splitmix64) so that a decision depends only on its seed.
class TMesterVeletlen {
public:
    explicit TMesterVeletlen(std::uint64_t mag) : allapot_(mag) {}

    std::uint64_t Kovetkezo() {
        std::uint64_t z = (allapot_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform in 0 ... n - 1 (n >= 1).
    int Alatt(int n) { return static_cast<int>(((Kovetkezo() >> 32) * static_cast<std::uint64_t>(n)) >> 32); }

private:
    std::uint64_t allapot_;
};

}  // namespace tippkaro
