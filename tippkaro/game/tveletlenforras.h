#pragma once

namespace tippkaro {

// The instance's uniform random source; the program seeds it once from the clock, tests script it.
class TVeletlenForras {
public:
    virtual ~TVeletlenForras() = default;
    // A uniform integer in 0 ... n - 1 (n >= 1).
    virtual int Veletlen(int n) = 0;
};

}  // namespace tippkaro
