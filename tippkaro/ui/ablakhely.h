#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

namespace tippkaro {

// Where the main window opens: at the stored left and top edges when enough of it would be seen
// on one of the screens to grab it, otherwise centred on the primary screen.
QPoint AblakHelye(std::optional<int> x, std::optional<int> y, QSize meret, const QList<QRect>& kepernyok,
                  const QRect& elsodleges);

// The main window's size at start: the stored one, kept between the smallest size and the screen;
// without one the smallest size.
QSize AblakMerete(std::optional<int> szelesseg, std::optional<int> magassag, QSize legkisebb,
                  const QRect& kepernyo);

}  // namespace tippkaro
