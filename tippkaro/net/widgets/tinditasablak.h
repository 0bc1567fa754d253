#pragma once

#include <QDialog>
#include <array>

#include "tippkaro/net/tinditasnezet.h"
#include "tippkaro/net/tszerverlobbi.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace tippkaro {

// The host lobby window "Játék indítása": one row per seat, the rules, start and cancel buttons
// and the lobby chat. Every event goes to the lobby logic, which tells the window what to show.
class TInditasAblak final : public QDialog, public TInditasNezet {
    Q_OBJECT
public:
    static constexpr int SugoTema = 4;

    TInditasAblak(TSzerverLobbi& lobbi, QWidget* foAblak);
    ~TInditasAblak() override;

    void Megjelenit() override;
    void Elrejt() override;
    void SorMutat(int szek, const TInditasSor& sor) override;
    void InditGombEngedelyez(bool engedelyezett) override;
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
        QComboBox* mod;
        QLabel* nev;
        QCheckBox* kesz;
        QPushButton* kirug;
    };

    void ChatUzenEnter();

    TSzerverLobbi& lobbi_;
    std::array<TSor, 5> sorok_{};
    QPushButton* szabalyokGomb_;
    QPushButton* inditGomb_;
    QPushButton* megseGomb_;
    QListWidget* chat_;
    QLineEdit* chatUzen_;
};

}  // namespace tippkaro
