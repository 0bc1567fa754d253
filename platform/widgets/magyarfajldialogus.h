#pragma once

class QFileDialog;

namespace platform {

// Hungarian labels, sizes and dates on a file dialog, whether or not Qt's translations are
// installed, and no overwrite question of its own: the programs ask their own questions in Hungarian.
void magyarFajlDialogus(QFileDialog& dialogus, bool mentes);

}  // namespace platform
