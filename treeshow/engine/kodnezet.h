#pragma once

#include "treeshow/engine/listazasok.h"

namespace treeshow {

// The one-column pseudo-code grid. Row 0 is its fixed heading row.
class KodNezet {
public:
    virtual ~KodNezet() = default;
    // Row count becomes the listing's row count, the rows are written in order.
    virtual void listaMutat(Listazas lista) = 0;
    // Row n becomes the only highlighted cell; row 0 (the heading) leaves no code line highlighted.
    virtual void sorKijelol(int n) = 0;
    // Every cell emptied, no highlight, two rows.
    virtual void urit() = 0;
};

}  // namespace treeshow
