#pragma once

#include <string>

namespace treeshow {

// The five-panel status bar: 0 node count, 1 black height, 2 minimum, 3 maximum, 4 modified mark.
class AllapotSor {
public:
    virtual ~AllapotSor() = default;
    virtual void panel(int index, const std::string& szoveg) = 0;
};

}  // namespace treeshow
