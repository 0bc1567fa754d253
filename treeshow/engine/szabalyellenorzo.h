#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "treeshow/engine/tpffa.h"

namespace treeshow {

// The five red-black properties, in the order the rules panel lists them.
enum class TSzabaly : int { SzinesCsucs, FeketeGyoker, FeketeLevel, PirosGyerekei, FeketeMagassag };
inline constexpr int SzabalyDb = 5;

// The property's text on the rules panel.
std::string_view SzabalySzoveg(TSzabaly szabaly);

// Checks the red-black properties of a tree as it stands between two steps: mid-operation trees
// legitimately break them. Null links count as leaves, as NilT does; a node reached twice (a link
// caught between two steps of a rotation) is not followed again.
class TSzabalyEllenorzo {
public:
    explicit TSzabalyEllenorzo(const TPFFa& fa);

    bool Teljesul(TSzabaly szabaly) const { return Teljesul_[static_cast<std::size_t>(szabaly)]; }
    // The nodes that break a property: a node of neither colour, a red root, both nodes of a red
    // parent-child pair, and the lowest nodes whose two subtrees differ in black height.
    const std::vector<const TElem*>& Hibasak() const { return Hibasak_; }
    bool Hibas(const TElem* n) const;

private:
    struct TTartomany {
        int also = 0;
        int felso = 0;
    };
    TTartomany Bejar(const TElem* n, int melyseg);
    void Jelol(const TElem* n);

    const TPFFa& Fa;
    std::array<bool, SzabalyDb> Teljesul_{true, true, true, true, true};
    std::vector<const TElem*> Hibasak_;
    std::vector<const TElem*> Latott;
};

}  // namespace treeshow
