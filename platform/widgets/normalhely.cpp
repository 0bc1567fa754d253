/*
 * Takes the frame off the work area, then bounds and centres the wanted size in what is left.
 */
#include "platform/widgets/normalhely.h"

namespace platform {

QRect normalHely(std::optional<QSize> meret, const QRect& munkaterulet, const QMargins& keret) {
    const QRect belul = munkaterulet.marginsRemoved(keret);
    // An empty size, such as QSize() with its -1 by -1, counts as none.
    if (!meret || meret->isEmpty()) return belul;
    QRect hely(QPoint(), meret->boundedTo(belul.size()));
    hely.moveCenter(belul.center());
    return hely;
}

}  // namespace platform
