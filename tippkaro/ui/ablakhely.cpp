/*
 * Works out the main window's first position and size from stored values that may be absent or no
 * longer suit the screens.
 */
#include "tippkaro/ui/ablakhely.h"

#include <algorithm>

namespace tippkaro {

namespace {
// A title bar's worth: enough to grab the window and pull it back.
constexpr int kMinLathatoSzel = 100;
constexpr int kMinLathatoMag = 30;
}  // namespace

QPoint AblakHelye(std::optional<int> x, std::optional<int> y, QSize meret, const QList<QRect>& kepernyok,
                  const QRect& elsodleges) {
    if (x && y) {
        const QRect ablak(*x, *y, meret.width(), meret.height());
        const QRect fejlec(*x, *y, meret.width(), std::min(meret.height(), kMinLathatoMag));
        for (const QRect& kepernyo : kepernyok) {
            const QRect latszik = fejlec.intersected(kepernyo);
            // Each screen is judged alone. On one starting at 0, a window 680 wide at x -580 shows
            // 100 pixels and stays; at -600 it shows 80 and is centred.
            if (latszik.width() >= std::min(meret.width(), kMinLathatoSzel) &&
                latszik.height() >= fejlec.height()) {
                return ablak.topLeft();
            }
        }
    }
    return elsodleges.topLeft() +
           QPoint((elsodleges.width() - meret.width()) / 2, (elsodleges.height() - meret.height()) / 2);
}

QSize AblakMerete(std::optional<int> szelesseg, std::optional<int> magassag, QSize legkisebb,
                  const QRect& kepernyo) {
    if (!szelesseg || !magassag) return legkisebb;
    // The upper bound is raised to the smallest size first, so on a screen below that size the
    // smallest size wins.
    const QSize legnagyobb = kepernyo.size().expandedTo(legkisebb);
    return QSize(*szelesseg, *magassag).expandedTo(legkisebb).boundedTo(legnagyobb);
}

}  // namespace tippkaro
