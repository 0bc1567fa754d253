#pragma once

class QDialog;
class QDialogButtonBox;

namespace platform {

// "OK" and "Mégse" for a dialog, accepting and rejecting it, whether or not Qt's translations are
// installed.
QDialogButtonBox* okMegseGombok(QDialog& dialogus);

}  // namespace platform
