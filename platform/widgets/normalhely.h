#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>
#include <optional>

namespace platform {

// Where a main window's client area goes when the window is not maximized: a size of its own
// (the last one the user gave it) shrunk to fit the work area with the window's frame and centred
// on it, or without one the whole work area.
QRect normalHely(std::optional<QSize> meret, const QRect& munkaterulet, const QMargins& keret);

}  // namespace platform
