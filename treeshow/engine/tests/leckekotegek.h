#pragma once

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace treeshow::teszt {

// The batches of a long lesson, from a seed: insertions of keys missing from the tree (at most 30 in
// it) or deletions of keys it holds. The benchmark of a long lesson runs the same kind.
class LeckeKotegek {
public:
    struct Koteg {
        bool beszur;
        std::vector<std::string> kulcsok;
    };

    explicit LeckeKotegek(unsigned mag) : Gen(mag), Kint(100) {
        for (int i = 0; i < 100; ++i) Kint[static_cast<std::size_t>(i)] = i;
    }

    // The next batch, of at most `legfeljebb` keys.
    Koteg Kovetkezo(int legfeljebb) {
        const bool beszur =
            Fa.empty() || (Fa.size() < 30 && std::uniform_int_distribution<int>(0, 1)(Gen) == 0);
        std::vector<int>& honnan = beszur ? Kint : Fa;
        std::vector<int>& hova = beszur ? Fa : Kint;
        const int hely = beszur ? 30 - static_cast<int>(Fa.size()) : static_cast<int>(Fa.size());
        const int db = std::uniform_int_distribution<int>(1, std::max(1, std::min(hely, legfeljebb)))(Gen);
        std::shuffle(honnan.begin(), honnan.end(), Gen);
        Koteg koteg{beszur, {}};
        for (int i = 0; i < db; ++i) {
            koteg.kulcsok.push_back(std::to_string(honnan.back()));
            hova.push_back(honnan.back());
            honnan.pop_back();
        }
        return koteg;
    }

private:
    std::mt19937 Gen;
    std::vector<int> Fa;
    std::vector<int> Kint;
};

}  // namespace treeshow::teszt
