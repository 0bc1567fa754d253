#pragma once

#include <QDialog>

#include "treeshow/app/ujfalogika.h"

class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace treeshow {

// "Új piros-fekete fa készítése": a key list typed by hand or drawn at random.
class TUjPFFaForm final : public QDialog {
    Q_OBJECT
public:
    TUjPFFaForm(platform::UzenetAblakok& uzenetek, QWidget* szulo);

    // Resets the dialog and shows it modally; the key list when closed with OK.
    std::optional<std::vector<std::string>> kerdez();

    UjFaLogika& logika() { return logika_; }
    QLineEdit* Bevitel;
    QListWidget* AdatLista;
    QRadioButton* UjFa;
    QRadioButton* General;
    QPushButton* Hozzaad;
    QPushButton* Torol;
    QPushButton* Ok;
    QPushButton* Megse;

    void HozzaadClick();
    void TorolClick();
    void OkClick();

private:
    void frissit();

    UjFaLogika logika_;
};

}  // namespace treeshow
