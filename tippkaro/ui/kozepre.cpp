/*
 * Climbs to a widget's outermost parent and centres a window over it by frame geometry, so title
 * bars and borders count; a window without a parent stays where it is.
 */
#include "tippkaro/ui/kozepre.h"

#include <QWidget>

namespace tippkaro {

QWidget* FoAblak(QWidget* ablak) {
    while (ablak && ablak->parentWidget()) ablak = ablak->parentWidget();
    return ablak;
}

void KozepreIgazit(QWidget* ablak) {
    const QWidget* fo = FoAblak(ablak->parentWidget());
    if (!fo) return;
    QRect hely = ablak->frameGeometry();
    hely.moveCenter(fo->frameGeometry().center());
    ablak->move(hely.topLeft());
}

}  // namespace tippkaro
