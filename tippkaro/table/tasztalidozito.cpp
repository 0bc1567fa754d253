/*
 * Each start or stop changes sorszam_, and both queued steps compare it with the number they
 * captured, so a start or expiry overtaken by a later call does nothing.
 */
#include "tippkaro/table/tasztalidozito.h"

namespace tippkaro {

void TAsztalIdozito::Indit(std::chrono::milliseconds ido, std::function<void()> lejart) {
    idozito_.Leallit();
    const unsigned sorszam = ++sorszam_;
    fut_ = true;
    nezet_.Utana([this, sorszam, ido, lejart] {
        if (sorszam != sorszam_) return;
        idozito_.Indit(ido, [this, sorszam, lejart] {
            nezet_.Utana([this, sorszam, lejart] {
                if (sorszam != sorszam_) return;
                // Cleared before lejart runs, which may start the timer again.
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
