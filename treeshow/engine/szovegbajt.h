#pragma once

#include <cstddef>
#include <string>

namespace treeshow {

// Memory a text holds outside the object (none while it fits the object itself): the history
// counts its snapshots and records by this.
inline std::size_t SzovegBajt(const std::string& s) {
    return s.capacity() > std::string().capacity() ? s.capacity() + 1 : 0;
}

}  // namespace treeshow
