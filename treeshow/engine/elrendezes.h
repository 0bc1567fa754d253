#pragma once

#include <cstdint>

namespace treeshow {

// How the tree places its nodes. Felezo: the classic rule, each level halves its parent's offset
// (from depth 5 on, siblings overlap). Sorrend: a node's column is its in-order slot among the
// keys of the run and its row its depth, so no two circles of a tree of up to 30 keys overlap.
enum class TElrendezes : std::uint8_t { Felezo, Sorrend };

}  // namespace treeshow
