#include "tippkaro/game/tmilapmemoria.h"

namespace tippkaro {

void TMILapMemoria::Hozzaad(std::string_view kod) {
    ++darab_;
    lapok_[darab_ - 1].Beallit(kod);
}

void TMILapMemoria::Urit() {
    for (auto& lap : lapok_) lap.Urit();
    darab_ = 0;
}

}  // namespace tippkaro
