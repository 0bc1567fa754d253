#pragma once

#include <array>

#include "tippkaro/net/tcsatlakozvanezet.h"
#include "tippkaro/net/tklienslobbi.h"
#include "tippkaro/net/widgets/tlobbiablak.h"

namespace tippkaro {

// The client lobby window "Csatlakozva": the seats as the host reports them, the ready button,
// the rules and the lobby chat. Every event goes to the joining logic.
class TCsatlakozvaAblak final : public TLobbiAblak, public TCsatlakozvaNezet {
    Q_OBJECT
public:
    static constexpr int SugoTema = 6;

    TCsatlakozvaAblak(TKliensLobbi& lobbi, QWidget* foAblak);
    ~TCsatlakozvaAblak() override;

    void Megjelenit() override;
    void Elrejt() override { hide(); }
    void SorMutat(int szek, const TCsatlakozvaSor& sor) override;
    void KeszFelirat(std::string_view felirat) override;
    void ChatHozzaad(std::string_view sor) override { ChatSor(sor); }
    void ChatTorol() override { ChatUrit(); }

private:
    void BezarasKeres() override { lobbi_.LobbiFormClose(); }
    bool ChatKuld(const std::string& szoveg) override { return lobbi_.ChatUzenEnter(szoveg); }

    TKliensLobbi& lobbi_;
    std::array<QLabel*, 5> tipusok_{};
    QPushButton* keszGomb_;
};

}  // namespace tippkaro
