#pragma once

#include <cstdint>

#include "platform/uzenetek.h"
#include "viruraro_core/mintak.h"

namespace viruraro {

// The "Kiemelés" dialog without its widgets: one style entry (colour and size) of a point
// symbol or a segment pen, a size list of 1..20 and the sample.
class TSetKepLogika {
public:
    // A size outside 1..20 brings the list's error message; the list then shows "1" while the
    // entry keeps its size until an item is chosen.
    TSetKepLogika(int meret, bool pont, platform::UzenetAblakok& uzenetek);

    std::uint32_t szin = 0;
    int meret;

    const TLista& Lista() const { return lista_; }
    TMinta Minta() const { return {pont_, szin, meret}; }

    void SzinValasztva(std::uint32_t ujSzin) { szin = ujSzin; }
    void ListaValasztas(int index);

private:
    bool pont_;
    TLista lista_;
};

}  // namespace viruraro
