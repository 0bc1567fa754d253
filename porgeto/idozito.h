#pragma once

namespace porgeto {

// The spin timer as the game sees it; the window drives Forgat on each tick while it runs.
class Idozito {
public:
    virtual ~Idozito() = default;
    virtual void intervallum(int ms) = 0;
    virtual void indit() = 0;
    virtual void leallit() = 0;
};

}  // namespace porgeto
