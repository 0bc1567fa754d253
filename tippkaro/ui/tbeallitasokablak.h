#pragma once

#include <QDialog>

#include "tippkaro/settings/tbeallitasoklogika.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

namespace tippkaro {

// "Beállítások": the player's name, the host's port, password and reaction time, and clearing the
// list of servers. Every way of closing it runs the checks; it stays open while one fails.
class TBeallitasokAblak final : public QDialog {
    Q_OBJECT
public:
    static constexpr int kSugoTema = 2;

    TBeallitasokAblak(platform::UzenetAblakok& uzenetek, TBeallitasok& beallitasok, TIniFajl& ini,
                      TJelszoTarolo& jelszo, QWidget* szulo);

    // Modal, from the menu.
    void Megnyit();
    // Not modal, with the focus in the name field (the lobbies' question for a name); Bezarult
    // tells when it has closed.
    void NevKerdesre();

    TBeallitasokLogika& logika() { return logika_; }

    QLineEdit* NevMezo;
    QLineEdit* SzerverPort;
    QLineEdit* Jelszo;
    QPushButton* ListaTorol;
    QSlider* ReakcioIdo;
    QLabel* Masodperc;
    QCheckBox* TiltottLapok;
    QCheckBox* LapokJatekosElott;
    QCheckBox* RendezettKez;
    QPushButton* OKGomb;

signals:
    void Bezarult();
    // The dialog closed with its checks passed: the card table takes the display choices.
    void Elfogadva();
    void SugoKeres(int tema);

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent* esemeny) override;
    void keyPressEvent(QKeyEvent* esemeny) override;

private:
    void FormShow();
    void OKGombClick();
    void ListaTorolClick();
    void ReakcioIdoChange(int pozicio);

    TBeallitasokLogika logika_;
};

}  // namespace tippkaro
