#pragma once

#include <QDialog>
#include <QStyle>

class QHBoxLayout;
class QLabel;
class QPushButton;

namespace tippkaro {

// The common frame of the program's information and question boxes: a 48 x 48 picture at the
// left, the text in a word-wrapping label, the buttons below; a 310 x 111 client area that grows
// downwards only when the text needs more; centred over the main window when shown.
class TUzenetDoboz : public QDialog {
    Q_OBJECT
public:
    QLabel* Kep;
    QLabel* Szoveg;

protected:
    TUzenetDoboz(QWidget* tulajdonos, const QString& szoveg, const QString& cim, QStyle::StandardPixmap kep);

    // A bold button; the default one takes Enter.
    QPushButton* Gomb(const QString& felirat, bool alapertelmezett);
    void MeretBeallit();
    void showEvent(QShowEvent* esemeny) override;

private:
    QHBoxLayout* gombok_;
};

}  // namespace tippkaro
