#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace tippkaro {

inline constexpr const char* kVerzio = "0.97";

// "Névjegy": the program's name, a picture of cards and the version on black.
class TNevjegyAblak final : public QDialog {
    Q_OBJECT
public:
    explicit TNevjegyAblak(QWidget* szulo);

    QLabel* Nev;
    QLabel* Kep;
    QLabel* Verzio;
    QPushButton* OKGomb;

protected:
    void showEvent(QShowEvent* esemeny) override;
};

}  // namespace tippkaro
