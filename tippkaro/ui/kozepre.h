#pragma once

class QWidget;

namespace tippkaro {

// The program's main window: the outermost owner of a widget.
QWidget* FoAblak(QWidget* ablak);

// Puts a window's centre over its main window's centre (the window itself when it has no owner).
void KozepreIgazit(QWidget* ablak);

}  // namespace tippkaro
