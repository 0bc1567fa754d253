#pragma once

namespace treeshow {

// The animation timer. While started it calls the driver's LeptetClick on every tick.
class Idozito {
public:
    virtual ~Idozito() = default;
    virtual void indit(int ezredmasodperc) = 0;
    virtual void leallit() = 0;
    // Changes the interval, running or not.
    virtual void intervallum(int ezredmasodperc) = 0;
};

}  // namespace treeshow
