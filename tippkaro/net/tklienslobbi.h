#pragma once

#include <string>
#include <string_view>

#include "platform/uzenetek.h"
#include "tippkaro/net/tasztalnezet.h"
#include "tippkaro/net/tcsatlakozasnezet.h"
#include "tippkaro/net/tcsatlakozvanezet.h"
#include "tippkaro/net/tkapcsolat.h"
#include "tippkaro/net/tklienskornyezet.h"
#include "tippkaro/net/tklienssocket.h"
#include "tippkaro/net/tpeldanyallapot.h"
#include "tippkaro/net/tuzenet.h"
#include "tippkaro/net/tuzenetvago.h"
#include "tippkaro/game/tbeallitasok.h"

namespace tippkaro {

// Joining a game: the "Csatlakozás..." command, the connect dialog's and the client lobby's logic,
// the client's side of the login and of the lobby messages, and every way the connection to the
// host ends. Game messages go to the client's game flow. It is also the game flow's connection to
// the host, so that one object outlives every connection attempt.
class TKliensLobbi final : public TKapcsolat, private TKliensSocketEsemenyek {
public:
    TKliensLobbi(TPeldanyAllapot& allapot, TBeallitasok& beallitasok, platform::UzenetAblakok& uzenetek,
                 TKliensKornyezet& kornyezet, TAsztalNezet& asztal, TKliensSocket& socket);

    // The windows and the game flow register themselves once they exist.
    void CsatlakozasNezetBeallit(TCsatlakozasNezet* nezet) { csatlakozasNezet_ = nezet; }
    void LobbiNezetBeallit(TCsatlakozvaNezet* nezet) { lobbiNezet_ = nezet; }
    void JatekBeallit(TKliensJatekKapu* jatek) { jatek_ = jatek; }

    // Main window: "Csatlakozás...".
    void CsatlakozasClick();

    // The connect dialog.
    void CsatlakozasGombClick(const std::string& cim, const std::string& jelszo);
    // "Mégse" or the close box: the dialog closes, a connection attempt goes on.
    void CsatlakozasFormClose();

    // The client lobby.
    void KeszGombClick();
    void SzabalyokGombClick();
    // Enter in the lobby's chat edit; true when the edit is to be emptied.
    bool ChatUzenEnter(std::string_view szoveg);
    // "Kilépés" or the close box.
    void LobbiFormClose();

    // The game flow's JatekIndult: the lobby closes without ending the connection.
    void JatekIndult();
    // The results window closed: back to the lobby.
    void KliensUjJatekraVar();
    // The own chat line (main window or lobby): goes to the host, shown when it comes back.
    void ChatKuld(std::string_view szoveg);
    // "Játék megszakítása" or closing the main window while a joined game runs: asks, then ends the
    // game and the connection. True when it was ended.
    bool JatekMegszakitas();

    bool CsatlakozasNyitva() const { return csatlakozasNyitva_; }
    bool LobbiNyitva() const { return lobbiNyitva_; }
    bool SajatKesz() const { return sajatKesz_; }
    // The host part of the address of the current connection.
    const std::string& Gep() const { return gep_; }

    // TKapcsolat: the game flow's bid and card.
    void Kuld(std::string_view uzenet) override;
    void Bont() override;
    // The client's game found the host's message unplayable and has cleared the table: the
    // connection ends and the player reads why.
    void HibasKiszolgalo(const std::string& szoveg);

private:
    void KliensAdat(std::string_view bajtok) override;
    void KliensLezarult() override;
    void KliensHiba() override;

    void Feldolgoz(const TUzenet& uzenet);
    void Bejelentkezes(const TUzenet& uzenet);
    void LobbiUzenet(const TUzenet& uzenet);
    // Connection ended: the boxes and states of each window.
    void Megszunt(const std::string& cim, const std::string& szoveg, bool csatlakozasAllapot);
    void KapcsolatBont();

    void LobbiMegjelenit();
    void VezerloBetolt();
    void SorFrissit(int szek);
    void ChatFogad(std::string_view sor);
    void Alaphelyzetbe();

    TPeldanyAllapot& allapot_;
    TBeallitasok& beallitasok_;
    platform::UzenetAblakok& uzenetek_;
    TKliensKornyezet& kornyezet_;
    TAsztalNezet& asztal_;
    TKliensSocket& socket_;
    TCsatlakozasNezet* csatlakozasNezet_ = nullptr;
    TCsatlakozvaNezet* lobbiNezet_ = nullptr;
    TKliensJatekKapu* jatek_ = nullptr;

    TUzenetVago vago_;
    std::string gep_;
    std::string jelszo_;
    bool csatlakozasNyitva_ = false;
    bool lobbiNyitva_ = false;
    bool sajatKesz_ = false;
    // KAPCS_OK has come on the current connection.
    bool bejelentkezve_ = false;
};

}  // namespace tippkaro
