#pragma once

#include <QDialog>
#include <optional>
#include <vector>

#include "viruraro_core/kereses.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace viruraro {

// "Keresés": a point by identifier or a road by name; the list follows the typed text and
// "Ugrás" (or a double click) closes the dialog with the chosen hit.
class TKeresForm final : public QDialog {
    Q_OBJECT
public:
    TKeresForm(const THalozat& halozat, QWidget* szulo = nullptr);

    std::optional<TKeresTalalat> Valasztott() const { return valasztott_; }
    QLineEdit* SzovegMezo() const { return szoveg_; }
    QListWidget* Lista() const { return lista_; }

private:
    void Frissit();
    void Ugras();

    const THalozat& halozat_;
    std::vector<TKeresTalalat> talalatok_;
    std::optional<TKeresTalalat> valasztott_;
    QLineEdit* szoveg_;
    QListWidget* lista_;
    QLabel* allapot_;
    QPushButton* ugras_;
};

}  // namespace viruraro
