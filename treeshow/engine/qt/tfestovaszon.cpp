/*
 * Prepares a borrowed painter on construction, so drawing starts without antialiasing and with the
 * font pending.
 */
#include "treeshow/engine/qt/tfestovaszon.h"

namespace treeshow {

TFestoVaszon::TFestoVaszon(QPainter& festo, int szelesseg, int magassag)
    : Festo(festo), Szelesseg(szelesseg), Magassag(magassag), Rajz(festo.device()) {
    Rajz.UjFesto(Festo);
}

}  // namespace treeshow
