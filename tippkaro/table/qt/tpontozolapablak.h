#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include <QWidget>

#include "tippkaro/game/pontozolap.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace tippkaro {

// "Pontozólap": every deal of the game with its cards, dealer, and each player's bid, tricks,
// points and running total; it can be saved as CSV. A window of its own, so that it stays usable
// while the results window blocks the table.
class TPontozolapAblak : public QWidget {
    Q_OBJECT
public:
    TPontozolapAblak();

    // Shows the sheet as it stands, over the given window.
    void Mutat(const TPontozolap& lap, const QWidget* fole);
    // The sheet changed (a deal ended, a game started); refreshed only while shown.
    void Frissit(const TPontozolap& lap);

    // Where to save; none: the player gave up. The usual one asks with a file dialog.
    std::function<std::optional<std::filesystem::path>()> FajlValaszto;
    // A failed save's message. The usual one shows a message box.
    std::function<void(const std::string& szoveg)> Hiba;

    QTableWidget* Tabla() const { return tabla_; }
    QPushButton* MentesGomb() const { return mentes_; }

private:
    void Kitolt();
    void Ment();

    TPontozolap lap_;
    QLabel* magyarazat_;
    QTableWidget* tabla_;
    QPushButton* mentes_;
};

}  // namespace tippkaro
