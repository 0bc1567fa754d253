#pragma once

#include <array>
#include <functional>

#include <QDialog>

#include "tippkaro/table/qt/tqtegyszeriidozito.h"
#include "tippkaro/table/tutesablakallapot.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace tippkaro {

// "Ütések száma": the own player's bid. It has no close box; it closes when the bid is given or
// when the game flow closes it.
class TUtesAblak : public QDialog {
    Q_OBJECT
public:
    // Compact, so that it finds room on the table beside the bids and the own hand.
    static constexpr int Szelesseg = 372;
    static constexpr int Magassag = 95;

    // foAblak: the main window the dialog blocks while it is open; hely gives, at each showing,
    // where its top-left corner goes on the screen (none: over the main window's top).
    // valasztott receives the pressed bid, idoLejart reports that the bar ran out; the dialog has
    // closed itself before either.
    TUtesAblak(QWidget* foAblak, std::function<void()> idoLejart, std::function<void(int)> valasztott,
               std::function<QPoint(QSize keret)> hely = {});

    void Megjelenit(int lapok, int tiltott, int reakcioIdo, bool visszaszamol);
    void Bezar();
    // While shown, back to its place when the table under it changed size.
    void Igazit();

    const TUtesAblakAllapot& Allapot() const { return allapot_; }
    QPushButton* Gomb(int tipp) const { return gombok_[tipp]; }
    QProgressBar* IdoCsik() const { return idoCsik_; }
    QLabel* TiltasOka() const { return tiltasOka_; }

signals:
    // F1: the help topic of the dialog.
    void sugo();

protected:
    void closeEvent(QCloseEvent* esemeny) override;
    void keyPressEvent(QKeyEvent* esemeny) override;
    void reject() override {}

private:
    void Frissit();

    QWidget* foAblak_;
    TQtEgyszeriIdozito idozito_;
    std::function<void()> idoLejart_;
    std::function<void(int)> valasztott_;
    std::function<QPoint(QSize)> hely_;
    TUtesAblakAllapot allapot_;
    std::array<QPushButton*, TUtesAblakAllapot::Gombok> gombok_{};
    QProgressBar* idoCsik_;
    QLabel* tiltasOka_;
};

}  // namespace tippkaro
