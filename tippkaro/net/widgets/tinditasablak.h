#pragma once

#include <array>

#include "tippkaro/net/tinditasnezet.h"
#include "tippkaro/net/tszerverlobbi.h"
#include "tippkaro/net/widgets/tlobbiablak.h"

class QComboBox;

namespace tippkaro {

// The host lobby window "Játék indítása": one row per seat, the rules, start and cancel buttons
// and the lobby chat. Every event goes to the lobby logic, which tells the window what to show.
class TInditasAblak final : public TLobbiAblak, public TInditasNezet {
    Q_OBJECT
public:
    static constexpr int SugoTema = 4;

    TInditasAblak(TSzerverLobbi& lobbi, QWidget* foAblak);
    ~TInditasAblak() override;

    void Megjelenit() override { KozepenMutat(); }
    void Elrejt() override { hide(); }
    void SorMutat(int szek, const TInditasSor& sor) override;
    void InditGombEngedelyez(bool engedelyezett) override;
    void ChatHozzaad(std::string_view sor) override { ChatSor(sor); }
    void ChatTorol() override { ChatUrit(); }

private:
    struct TSor {
        QComboBox* mod;
        QPushButton* kirug;
    };

    void BezarasKeres() override { lobbi_.FormClose(); }
    bool ChatKuld(const std::string& szoveg) override { return lobbi_.ChatUzenEnter(szoveg); }

    TSzerverLobbi& lobbi_;
    std::array<TSor, 5> sorok_{};
    QPushButton* inditGomb_;
};

}  // namespace tippkaro
