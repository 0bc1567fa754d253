#pragma once

#include <QDialog>
#include <QString>
#include <string_view>

class QPushButton;

namespace tippkaro {

QString Utf8Szoveg(std::string_view utf8);

// What the windows of hosting and joining share: a fixed-size dialog that keeps the main window
// from input without a nested event loop, opens centred over it, leaves closing to the logic and
// opens its help topic on F1.
class TLobbiKeret : public QDialog {
    Q_OBJECT
signals:
    // F1: the help topic of this window.
    void Sugo(int tema);

protected:
    TLobbiKeret(QWidget* foAblak, const QString& nev, const QString& cim, int sugoTema);

    // Centred over the main window, shown and activated; the focus goes to fokusz when given.
    void KozepenMutat(QWidget* fokusz = nullptr);
    // A button that Enter does not press.
    QPushButton* Gomb(const QString& felirat, const QString& nev, const QString& tipp);
    // The user closes the window: the logic decides and hides it when it lets it close.
    virtual void BezarasKeres() = 0;

    void closeEvent(QCloseEvent* esemeny) override;
    void reject() override;
};

}  // namespace tippkaro
