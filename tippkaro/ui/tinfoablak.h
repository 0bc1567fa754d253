#pragma once

#include "tippkaro/ui/tuzenetdoboz.h"

namespace tippkaro {

// Information box: the text and one "OK" button.
class TInfoAblak final : public TUzenetDoboz {
    Q_OBJECT
public:
    TInfoAblak(QWidget* tulajdonos, const QString& szoveg, const QString& cim,
               QStyle::StandardPixmap kep = QStyle::SP_MessageBoxInformation);

    QPushButton* OKGomb;
};

}  // namespace tippkaro
