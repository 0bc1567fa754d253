#pragma once

class QCoreApplication;

namespace platform {

// Makes Hungarian the default locale and loads Qt's own Hungarian texts (file dialogs, edit menus,
// standard buttons) from the Qt translations folder; every program calls it right after creating
// its application object.
// False when the translations are not installed: the program then runs with Qt's English texts.
bool magyarQt(QCoreApplication& alkalmazas);

}  // namespace platform
