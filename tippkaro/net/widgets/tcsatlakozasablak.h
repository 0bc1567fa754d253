#pragma once

#include "tippkaro/net/tcsatlakozasnezet.h"
#include "tippkaro/net/tklienslobbi.h"
#include "tippkaro/net/widgets/tlobbikeret.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tippkaro {

// The connect dialog "Csatlakozás": the server address with its recent list, the game password
// and the status line. Every event goes to the joining logic.
class TCsatlakozasAblak final : public TLobbiKeret, public TCsatlakozasNezet {
    Q_OBJECT
public:
    static constexpr int SugoTema = 5;

    TCsatlakozasAblak(TKliensLobbi& lobbi, QWidget* foAblak);
    ~TCsatlakozasAblak() override;

    void Megjelenit() override;
    void Elrejt() override { hide(); }
    void CimekBetolt(const std::vector<std::string>& cimek) override;
    void VezerlokEngedelyez(bool engedelyezett) override;
    void AllapotMutat(std::string_view szoveg) override;

private:
    void BezarasKeres() override { lobbi_.CsatlakozasFormClose(); }

    TKliensLobbi& lobbi_;
    QComboBox* szerverCimek_;
    QLineEdit* jelszo_;
    QLabel* allapot_;
    QPushButton* csatlakozasGomb_;
    QPushButton* megseGomb_;
};

}  // namespace tippkaro
