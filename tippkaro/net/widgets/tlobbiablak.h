#pragma once

#include <QString>
#include <array>
#include <string>
#include <string_view>

#include "tippkaro/net/widgets/tlobbikeret.h"

class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QListWidget;

namespace tippkaro {

// The host's and the client's lobby: five seat rows, a row of buttons and the lobby chat. The
// window adds its own column 1 (the seat's type) and anything after column 3.
class TLobbiAblak : public TLobbiKeret {
    Q_OBJECT
protected:
    // keszTipp: the tooltip of the ready boxes without the seat number.
    TLobbiAblak(QWidget* foAblak, const QString& nev, const QString& cim, int sugoTema,
                const QString& keszTipp);

    // A chat line typed by the user; true when the logic took it (the input is emptied then).
    virtual bool ChatKuld(const std::string& szoveg) = 0;

    // The seat grid, the buttons (bal on the left, the rest on the right) and the chat; called
    // once, at the end of the window's constructor.
    void Elrendez(QPushButton* bal, std::initializer_list<QPushButton*> jobb);
    void SzekMutat(int szek, std::string_view nev, bool kesz, bool sajat);
    void ChatSor(std::string_view sor);
    void ChatUrit();
    QLineEdit* ChatUzen() const { return chatUzen_; }

    QGridLayout* racs_;

private:
    struct TSzekSor {
        QLabel* cimke;
        QLabel* nev;
        QCheckBox* kesz;
    };

    std::array<TSzekSor, 5> szekek_{};
    QListWidget* chat_ = nullptr;
    QLineEdit* chatUzen_ = nullptr;
};

}  // namespace tippkaro
