/*
 * Lets a button press race the countdown for one answer per showing. Kattint and Tick both go
 * through Lezar, which stops the timer and disables the buttons before the callback runs, so the
 * loser finds nothing left to do.
 */
#include "tippkaro/table/tutesablakallapot.h"

#include "tippkaro/game/idozitesek.h"
#include "tippkaro/game/tiltotttipp.h"

namespace tippkaro {

TUtesAblakAllapot::TUtesAblakAllapot(TIdozito& idozito, std::function<void()> idoLejart,
                                     std::function<void(int)> valasztott)
    : idozito_(idozito), idoLejart_(std::move(idoLejart)), valasztott_(std::move(valasztott)) {}

void TUtesAblakAllapot::Megjelenit(int lapok, int tiltott, int reakcioIdo, bool visszaszamol) {
    idozito_.Leallit();
    nyitva_ = true;
    // With lapok 3 and tiltott 2, buttons 0, 1 and 3 are enabled.
    for (int gomb = 0; gomb < Gombok; ++gomb) engedelyezett_[gomb] = gomb <= lapok && gomb != tiltott;
    tiltott_ = tiltott;
    // A tiltott out of range, such as -1, leaves the reason empty, which TiltottTipp reads as
    // nothing forbidden.
    tiltasOka_ = (tiltott >= 0 && tiltott <= lapok) ? TiltottTippOka(tiltott, lapok) : std::string();
    csikMaximum_ = reakcioIdo;
    csik_ = visszaszamol ? reakcioIdo : 0;
    if (visszaszamol) idozito_.Indit(Idozitesek::CsikLepes, [this] { Tick(); });
    Ertesit();
}

void TUtesAblakAllapot::Tick() {
    if (csik_ > 0) --csik_;
    if (csik_ > 0) {
        idozito_.Indit(Idozitesek::CsikLepes, [this] { Tick(); });
        Ertesit();
        return;
    }
    Lezar();
    idoLejart_();
}

void TUtesAblakAllapot::Kattint(int tipp) {
    if (!nyitva_ || !Engedelyezett(tipp)) return;
    Lezar();
    valasztott_(tipp);
}

void TUtesAblakAllapot::Lezar() {
    idozito_.Leallit();
    engedelyezett_.fill(false);
    Ertesit();
}

void TUtesAblakAllapot::Bezar() {
    idozito_.Leallit();
    nyitva_ = false;
    engedelyezett_.fill(false);
    Ertesit();
}

}  // namespace tippkaro
