/*
 * The bid dialog is a face over allapot_, which says what the buttons, the reason line and the
 * time bar show. Button presses go in through Kattint, and allapot_ reports changes through
 * Valtozott, on which Frissit redraws the widgets from it. A bid or an expiry comes back through
 * the two lambdas given to allapot_, which hide the dialog and then call the owner's callback if
 * there is one.
 */
#include "tippkaro/table/qt/tutesablak.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace tippkaro {

TUtesAblak::TUtesAblak(QWidget* foAblak, std::function<void()> idoLejart, std::function<void(int)> valasztott,
                       std::function<QPoint(QSize)> hely)
    : QDialog(foAblak, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      foAblak_(foAblak),
      idoLejart_(std::move(idoLejart)),
      valasztott_(std::move(valasztott)),
      hely_(std::move(hely)),
      // The dialog closes before the answer goes on, so a second press cannot reach it.
      allapot_(
          idozito_,
          [this] {
              hide();
              if (idoLejart_) idoLejart_();
          },
          [this](int tipp) {
              hide();
              if (valasztott_) valasztott_(tipp);
          }) {
    setWindowTitle(QStringLiteral("Ütések száma"));
    setFixedSize(Szelesseg, Magassag);
    setWindowModality(Qt::WindowModal);
    auto* kerdes = new QLabel(QStringLiteral("Hány kört ütsz?"), this);
    kerdes->setGeometry(12, 6, 345, 18);
    for (int tipp = 0; tipp < TUtesAblakAllapot::Gombok; ++tipp) {
        auto* gomb = new QPushButton(QString::number(tipp), this);
        gomb->setObjectName(QStringLiteral("Utes%1").arg(tipp));
        gomb->setProperty("tag", tipp);
        // The buttons stand 32 pixels apart and are 29 wide: button 3 covers 108 to 136, and
        // button 4 starts at 140.
        gomb->setGeometry(12 + 32 * tipp, 26, 29, 25);
        gomb->setEnabled(false);
        connect(gomb, &QPushButton::clicked, this, [this, tipp] { allapot_.Kattint(tipp); });
        gombok_[tipp] = gomb;
    }
    tiltasOka_ = new QLabel(this);
    tiltasOka_->setObjectName(QStringLiteral("TiltasOka"));
    tiltasOka_->setGeometry(12, 54, 345, 16);
    idoCsik_ = new QProgressBar(this);
    idoCsik_->setObjectName(QStringLiteral("IdoCsik"));
    idoCsik_->setGeometry(12, 72, 345, 17);
    idoCsik_->setTextVisible(false);
    // Hooked up last, because Frissit uses the buttons, the label and the bar created above.
    allapot_.Valtozott = [this] { Frissit(); };
}

void TUtesAblak::Megjelenit(int lapok, int tiltott, int reakcioIdo, bool visszaszamol) {
    if (hely_) {
        move(hely_(frameGeometry().size()));
    } else if (foAblak_) {
        const QRect fo = foAblak_->window()->frameGeometry();
        move(fo.left() + (fo.width() - frameGeometry().width()) / 2 - 20, fo.top() + 50);
    }
    for (QPushButton* gomb : gombok_) gomb->setEnabled(false);
    // Shown before allapot_ opens, so that a Frissit raised by the opening finds the dialog
    // visible and brings it to the front.
    show();
    allapot_.Megjelenit(lapok, tiltott, reakcioIdo, visszaszamol);
}

void TUtesAblak::Igazit() {
    if (isVisible() && hely_) move(hely_(frameGeometry().size()));
}

void TUtesAblak::Bezar() {
    allapot_.Bezar();
    hide();
}

void TUtesAblak::Frissit() {
    const QString oka = QString::fromStdString(allapot_.TiltasOka());
    for (int tipp = 0; tipp < TUtesAblakAllapot::Gombok; ++tipp) {
        gombok_[tipp]->setEnabled(allapot_.Engedelyezett(tipp));
        // Bids other than the forbidden one get an empty tooltip, which also clears a reason left
        // from an earlier showing.
        gombok_[tipp]->setToolTip(tipp == allapot_.TiltottTipp() ? oka : QString());
    }
    tiltasOka_->setText(oka);
    // The range goes first, since a progress bar ignores a value outside its current range.
    idoCsik_->setRange(0, qMax(0, allapot_.CsikMaximum()));
    idoCsik_->setValue(allapot_.Csik());
    if (isVisible()) {
        raise();
        activateWindow();
    }
}

void TUtesAblak::closeEvent(QCloseEvent* esemeny) {
    // Only the bid or the game flow closes it.
    if (allapot_.Nyitva() && isVisible()) esemeny->ignore();
}

void TUtesAblak::keyPressEvent(QKeyEvent* esemeny) {
    if (esemeny->key() == Qt::Key_F1) {
        emit sugo();
        return;
    }
    // Escape ends in reject(), which is overridden to do nothing, so the dialog stays open.
    QDialog::keyPressEvent(esemeny);
}

}  // namespace tippkaro
