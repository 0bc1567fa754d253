#pragma once

#include <string>

namespace treeshow {

// The watch grid: five rows of two columns (name, value). Row 0 is the heading.
class WatchTabla {
public:
    virtual ~WatchTabla() = default;
    virtual void cella(int sor, int oszlop, const std::string& szoveg) = 0;
};

}  // namespace treeshow
