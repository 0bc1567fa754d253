#pragma once

#include "tippkaro/ui/tuzenetdoboz.h"

namespace tippkaro {

// Yes/no question: "Igen" (default) accepts, "Nem", Esc and the close box reject.
class TKerdesAblak final : public TUzenetDoboz {
    Q_OBJECT
public:
    TKerdesAblak(QWidget* tulajdonos, const QString& szoveg, const QString& cim);

    QPushButton* IgenGomb;
    QPushButton* NemGomb;
};

}  // namespace tippkaro
