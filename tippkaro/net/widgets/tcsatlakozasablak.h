#pragma once

#include <QDialog>

#include "tippkaro/net/tcsatlakozasnezet.h"
#include "tippkaro/net/tklienslobbi.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tippkaro {

// The connect dialog "Csatlakozás": the server address with its recent list, the game password
// and the status line. Every event goes to the joining logic.
class TCsatlakozasAblak final : public QDialog, public TCsatlakozasNezet {
    Q_OBJECT
public:
    static constexpr int SugoTema = 5;

    TCsatlakozasAblak(TKliensLobbi& lobbi, QWidget* foAblak);
    ~TCsatlakozasAblak() override;

    void Megjelenit() override;
    void Elrejt() override;
    void CimekBetolt(const std::vector<std::string>& cimek) override;
    void VezerlokEngedelyez(bool engedelyezett) override;
    void AllapotMutat(std::string_view szoveg) override;

signals:
    // F1: the help topic of this window.
    void Sugo(int tema);

protected:
    void closeEvent(QCloseEvent* esemeny) override;
    void reject() override;

private:
    TKliensLobbi& lobbi_;
    QComboBox* szerverCimek_;
    QLineEdit* jelszo_;
    QLabel* allapot_;
    QPushButton* csatlakozasGomb_;
    QPushButton* megseGomb_;
};

}  // namespace tippkaro
