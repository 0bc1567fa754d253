#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace treeshow {

// A value that the snapshots of the step history share while it stays the same (null: none).
template <class T>
using TKozos = std::shared_ptr<const T>;

// `ertek` as a shared value: `elozo` itself when it holds the same.
template <class T>
TKozos<T> Kozos(const T& ertek, const TKozos<T>& elozo) {
    if (elozo && *elozo == ertek) return elozo;
    return std::make_shared<const T>(ertek);
}

template <class T>
bool Egyforma(const TKozos<T>& a, const TKozos<T>& b) {
    return a == b || (a && b && *a == *b);
}

// Memory a text holds outside the object (none while it fits the object itself): the history
// counts its snapshots and records by this.
inline std::size_t SzovegBajt(const std::string& s) {
    return s.capacity() > std::string().capacity() ? s.capacity() + 1 : 0;
}

// Memory of a shared text: its block and what the text holds beside.
inline std::size_t KozosBajt(const TKozos<std::string>& s) {
    return s ? 2 * sizeof(void*) + sizeof(std::string) + SzovegBajt(*s) : 0;
}

}  // namespace treeshow
