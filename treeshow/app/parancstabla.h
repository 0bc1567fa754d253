#pragma once

#include <array>
#include <functional>

#include "treeshow/engine/parancsallapot.h"

namespace treeshow {

// Keeps the enabled state and check mark of every command the step driver controls; the window
// mirrors each change onto its menu items and tool buttons.
class ParancsTabla final : public ParancsAllapot {
public:
    static constexpr int kParancsSzam = static_cast<int>(TParancs::MuveletElore) + 1;
    using Figyelo = std::function<void(TParancs)>;

    // Everything starts disabled and unchecked.
    explicit ParancsTabla(Figyelo figyelo = {}) : figyelo_(std::move(figyelo)) {}

    void engedelyez(TParancs parancs, bool be) override;
    void jelol(TParancs parancs, bool be) override;

    bool engedelyezett(TParancs parancs) const { return engedelyezett_[index(parancs)]; }
    bool jelolt(TParancs parancs) const { return jelolt_[index(parancs)]; }

private:
    static std::size_t index(TParancs parancs) { return static_cast<std::size_t>(parancs); }

    Figyelo figyelo_;
    std::array<bool, kParancsSzam> engedelyezett_{};
    std::array<bool, kParancsSzam> jelolt_{};
};

}  // namespace treeshow
