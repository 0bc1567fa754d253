#pragma once

#include <QDialog>

#include "fokuszolo/tfokuszlogika.h"

class QComboBox;
class QPushButton;

namespace fokuszolo {

// The move dialog "Mozgatás": a step list and four arrow buttons around it, "OK" and "Mégsem".
// Everything it does is in TFokuszLogika. Esc is "Mégsem"; closing by the frame is neither.
class TFokuszForm final : public QDialog {
    Q_OBJECT
public:
    TFokuszForm(viruraro::TRajzLogika& logika, TElozmeny& elozmeny, QWidget* szulo = nullptr);

    const TFokuszLogika& Logika() const { return logika_; }

protected:
    void keyPressEvent(QKeyEvent* esemeny) override;

private:
    void ButtonKezelo();

    TFokuszLogika logika_;
    QComboBox* comboBox1_;
    QPushButton* megsem_;
};

}  // namespace fokuszolo
