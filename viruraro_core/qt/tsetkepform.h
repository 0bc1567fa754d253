#pragma once

#include <QDialog>

#include "viruraro_core/tsetkeplogika.h"

class QComboBox;
class QPushButton;
class QToolButton;

namespace viruraro {

class TMintaKep;

// "Kiemelés": one colour and one size of a point symbol or a segment pen. The logic holds the
// entry; the dialog shows it and passes the choices on.
class TSetKepForm final : public QDialog {
    Q_OBJECT
public:
    TSetKepForm(TSetKepLogika& logika, QWidget* szulo = nullptr);

    TMintaKep* Image1;
    QToolButton* SpeedButton1;
    QComboBox* ComboBox1;
    QPushButton* Ok;
    QPushButton* Megsem;

private:
    void Frissit();

    TSetKepLogika& logika_;
};

}  // namespace viruraro
