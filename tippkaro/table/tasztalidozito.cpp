/*
 * Runs a one-shot timer through the table's queue; each start and stop raises sorszam_, so a
 * callback holding an older number returns without effect.
 */
#include "tippkaro/table/tasztalidozito.h"

namespace tippkaro {

void TAsztalIdozito::Indit(int ezredmasodperc, std::function<void()> lejart) {
    idozito_.Leallit();
    const unsigned sorszam = ++sorszam_;
    fut_ = true;
    nezet_.Utana([this, sorszam, ezredmasodperc, lejart] {
        if (sorszam != sorszam_) return;
        idozito_.Indit(ezredmasodperc, [this, sorszam, lejart] {
            nezet_.Utana([this, sorszam, lejart] {
                if (sorszam != sorszam_) return;
                // Cleared before lejart runs, so that lejart may start the timer again.
                fut_ = false;
                lejart();
            });
        });
    });
}

void TAsztalIdozito::Leallit() {
    ++sorszam_;
    fut_ = false;
    idozito_.Leallit();
}

}  // namespace tippkaro
