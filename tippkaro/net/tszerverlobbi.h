#pragma once

#include <string_view>

#include "platform/uzenetek.h"
#include "tippkaro/net/tasztalnezet.h"
#include "tippkaro/net/tfigyelo.h"
#include "tippkaro/net/tidozitogyar.h"
#include "tippkaro/net/tinditasnezet.h"
#include "tippkaro/net/tjatekfolyam.h"
#include "tippkaro/net/tpeldanyallapot.h"
#include "tippkaro/net/tszerverkapcsolatok.h"
#include "tippkaro/net/tszerverkornyezet.h"
#include "tippkaro/net/tszerverlobbiertesito.h"
#include "tippkaro/game/tbeallitasok.h"

namespace tippkaro {

// Hosting a game: the "Játék indítása..." command, the host lobby window's logic, the start of
// the game, chat on the host and aborting a hosted game. The window only forwards to it.
class TSzerverLobbi final : private TSzerverLobbiErtesito {
public:
    TSzerverLobbi(TPeldanyAllapot& allapot, TBeallitasok& beallitasok, platform::UzenetAblakok& uzenetek,
                  TSzerverKornyezet& kornyezet, TAsztalNezet& asztal, TJatekFolyam& jatek, TFigyelo& figyelo,
                  TIdozitoGyar& idozitok);

    // The lobby window registers itself once it exists.
    void NezetBeallit(TInditasNezet* nezet) { nezet_ = nezet; }

    // Main window: "Játék indítása...".
    void InditasClick();
    // The host's own chat line (main window or lobby).
    void ChatKuld(std::string_view szoveg);
    // Enter in the lobby's chat edit; true when the edit is to be emptied.
    bool ChatUzenEnter(std::string_view szoveg);
    // "Játék megszakítása" or closing the main window while a hosted game runs: asks, then ends the
    // game, closes every network seat's connection and stops listening. True when it was aborted.
    bool JatekMegszakitas();
    // Opens the lobby again (after the results window), with seats and connections as they are.
    void LobbiMegnyit();

    // The lobby window.
    // mester: a pro seat is to play at the "Mester" level; it travels as a pro seat.
    void SzekModChange(int szek, int tipus, bool mester = false);
    void JatekosKirugClick(int szek);
    void SzabalyokGombClick();
    void InditGombClick();
    // "Mégse" or the close box; false keeps the window open.
    bool FormClose();

    bool Nyitva() const { return nyitva_; }
    bool InditGombEngedelyezett() const;
    // A network player has logged in and said it is ready.
    bool VanKeszHalozatiJatekos() const;
    // Every seat that is a network seat in the settings but was taken over by a computer during
    // the game becomes a free network seat again, and the clients learn it.
    void AtvettSzekekVissza();

private:
    void SzekValtozott(int szek) override;
    void ChatSor(std::string_view sor) override;
    void BelepesElutasitva(std::string_view nev, std::string_view kulcsszo) override {
        kornyezet_.BelepesElutasitva(nev, kulcsszo);
    }

    void SorFrissit(int szek);
    void InditGombVizsgal();
    void LobbiChatFogad(std::string_view sor);
    void LobbiBezart();
    void SzekTipusTarol(int szek, int tipus, bool mester = false);
    // The host closes a logged-in or logging-in seat's connection itself.
    void Kirug(int szek);
    bool Kerdez(const std::string& cim, const std::string& szoveg);

    TPeldanyAllapot& allapot_;
    TBeallitasok& beallitasok_;
    platform::UzenetAblakok& uzenetek_;
    TSzerverKornyezet& kornyezet_;
    TAsztalNezet& asztal_;
    TJatekFolyam& jatek_;
    TFigyelo& figyelo_;
    TSzerverKapcsolatok kapcsolatok_;
    TInditasNezet* nezet_ = nullptr;
    bool nyitva_ = false;
};

}  // namespace tippkaro
