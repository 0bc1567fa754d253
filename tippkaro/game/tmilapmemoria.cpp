/*
 * Appends cards up to a fixed limit; clearing empties the slots too, because Lap does not check
 * the count.
 */
#include "tippkaro/game/tmilapmemoria.h"

namespace tippkaro {

void TMILapMemoria::Hozzaad(std::string_view kod) {
    if (darab_ == Meret) return;
    ++darab_;
    lapok_[darab_ - 1].Beallit(kod);
}

void TMILapMemoria::Urit() {
    for (auto& lap : lapok_) lap.Urit();
    darab_ = 0;
}

}  // namespace tippkaro
