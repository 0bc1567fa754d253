#pragma once

#include <QIcon>
#include <QString>

namespace platform {

// The icon installed for the program's desktop entry, "kisprogramok-<program>": from the desktop's
// icon theme, or from <prefix>/share/icons/hicolor beside a program installed where the desktop
// does not look. Empty when the icons are not installed.
QIcon programIkon(const QString& program);

}  // namespace platform
