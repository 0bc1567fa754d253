#pragma once

#include <array>
#include <functional>
#include <vector>

#include <QDialog>

#include "tippkaro/table/eredmenysorok.h"

class QLabel;
class QPushButton;

namespace tippkaro {

// "Eredményhirdetés": the final standings. Closing it reports through bezarva.
class TEredmenyAblak : public QDialog {
    Q_OBJECT
public:
    static constexpr int Sorok = 5;

    TEredmenyAblak(QWidget* foAblak, std::function<void()> bezarva);

    void Mutat(const std::vector<TEredmenySor>& sorok);

    QLabel* Cimke(int sor, int oszlop) const { return cimkek_[sor][oszlop]; }
    QPushButton* OkGomb() const { return ok_; }
    QPushButton* PontozolapGomb() const { return pontozolap_; }

protected:
    void keyPressEvent(QKeyEvent* esemeny) override;

signals:
    // F1: the help topic of the dialog.
    void sugo();
    // "Pontozólap": the game's score sheet.
    void pontozolapKeres();

private:
    QWidget* foAblak_;
    std::function<void()> bezarva_;
    std::array<std::array<QLabel*, 3>, Sorok> cimkek_{};
    QPushButton* ok_;
    QPushButton* pontozolap_;
};

}  // namespace tippkaro
