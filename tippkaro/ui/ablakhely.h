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

}  // namespace tippkaro
