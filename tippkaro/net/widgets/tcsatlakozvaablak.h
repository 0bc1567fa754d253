#pragma once

#include <QDialog>
#include <array>

#include "tippkaro/net/tcsatlakozvanezet.h"
#include "tippkaro/net/tklienslobbi.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace tippkaro {

// The client lobby window "Csatlakozva": the seats as the host reports them, the ready button,
// the rules and the lobby chat. Every event goes to the joining logic.
class TCsatlakozvaAblak final : public QDialog, public TCsatlakozvaNezet {
    Q_OBJECT
public:
    static constexpr int SugoTema = 6;

    TCsatlakozvaAblak(TKliensLobbi& lobbi, QWidget* foAblak);
    ~TCsatlakozvaAblak() override;

    void Megjelenit() override;
    void Elrejt() override;
    void SorMutat(int szek, const TCsatlakozvaSor& sor) override;
    void KeszFelirat(std::string_view felirat) override;
    void ChatHozzaad(std::string_view sor) override;
    void ChatTorol() override;

signals:
    // F1: the help topic of this window.
    void Sugo(int tema);

protected:
    void closeEvent(QCloseEvent* esemeny) override;
    void reject() override;

private:
    struct TSor {
        QLabel* cimke;
        QLabel* tipus;
        QLabel* nev;
        QCheckBox* kesz;
    };

    void ChatUzenEnter();

    TKliensLobbi& lobbi_;
    std::array<TSor, 5> sorok_{};
    QPushButton* szabalyokGomb_;
    QPushButton* keszGomb_;
    QPushButton* kilepesGomb_;
    QListWidget* chat_;
    QLineEdit* chatUzen_;
};

}  // namespace tippkaro
