#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tippkaro/game/vegeredmeny.h"
#include "tippkaro/net/tasztalnezet.h"
#include "tippkaro/net/tidozito.h"
#include "tippkaro/net/tkapcsolat.h"
#include "tippkaro/net/tpeldanyallapot.h"
#include "tippkaro/net/tuzenet.h"
#include "tippkaro/table/tlepescsik.h"

namespace tippkaro {

// The game as a client follows it: the host's game messages drive the same card table, bid dialog
// and results window as on the host, and the own player's bid and card go back to the host. Dealer,
// turn, cards per deal and scores are derived here from the rules. Before a game only its start (or
// the state of a game to come back into) is taken; in a running game a message that does not fit its
// state leaves it unplayable, so the game ends and the connection with it, naming what was wrong.
class TKliensJatek {
public:
    // What the game changes outside the table: the main window's menus and buttons, the lobby.
    struct TAblak {
        // JATEKINDUL: the lobby closes without ending the connection, the chat input and
        // "Játék megszakítása" are enabled, the menu items of a new game disabled.
        std::function<void()> JatekIndult;
        // The end of the game (results or abort): the menu items enabled again.
        std::function<void()> JatekVeget;
        // The host sent what the game cannot go on from; the table is cleared already. The
        // connection ends and the player reads the text. Without it the connection just ends.
        std::function<void(const std::string& szoveg)> HibasKiszolgalo;
    };

    // Where the game stands between two messages.
    enum class TSzakasz { Nincs, LeosztasraVar, Tippeles, Lapjatek, KorVegere, LeosztasVegere };

    // kapcsolat carries VALLALOK and LAP to the host; lepesIdoMero is the 1 s tick of the bars.
    TKliensJatek(TPeldanyAllapot& peldany, TAsztalNezet& nezet, TKapcsolat& kapcsolat, TIdozito& lepesIdoMero,
                 TAblak ablak = {});

    // One message from the host. False when it is not a game message (the lobby layer's). A game
    // message is handled after the card movements queued before it.
    bool Fogad(const TUzenet& uzenet);
    // REAKCIOIDO: the maximum of the turn-time bars and the bid dialog's countdown (10-120 s).
    void ReakcioIdoBeallit(int masodperc);
    // The seat's name changed (JATEKOS) while the game runs.
    void SzekNevValtozott(int szek);

    // The own player's bid from the bid dialog; a bid out of turn or not allowed is ignored.
    void UtesAblakValasz(int tipp);
    // The bid dialog's countdown ran out: the beginner computer bids for the own player.
    void UtesAblakIdoLejart();
    // A double-click on the hand card in slot hely of seat szek.
    void LapDblClick(int szek, int hely);
    // The connection ended or the player aborted: timers stop and the table is cleared at once.
    void JatekMegszakit();

    bool LapraVar() const { return lapraVar_; }
    bool TippreVar() const { return tippreVar_; }
    TSzakasz Szakasz() const { return szakasz_; }
    int ReakcioIdo() const { return reakcioIdo_; }
    // The ranking for the results window.
    std::vector<THelyezes> Eredmeny() const;

private:
    TPeldanyAllapot& p_;
    TAsztalNezet& nezet_;
    TKapcsolat& kapcsolat_;
    TLepesCsik csik_;
    TAblak ablak_;

    int reakcioIdo_ = 20;
    TSzakasz szakasz_ = TSzakasz::Nincs;
    bool lapraVar_ = false;
    bool tippreVar_ = false;

    // Each returns what was wrong with the message, empty when it fitted.
    std::string Kezel(const TUzenet& uzenet);
    void KliensJatekIndul();
    // JATEKALLAPOT: coming back into a running game at a deal's start, with its counters and scores.
    void KliensVisszater(const TUzenet& uzenet);
    std::string KliensLeosztas(const TUzenet& uzenet);
    std::string KliensHanyatUtsz();
    std::string KliensVallalt(const TUzenet& uzenet);
    std::string KliensLapot();
    std::string KliensLapDob(const TUzenet& uzenet);
    std::string KliensKorVege(const TUzenet& uzenet);
    std::string KliensLeosztasVege();
    std::string KliensJatekVege();
    void HibasUzenet(const std::string& mi);
    void JatekVege();

    void SajatTipp(int tipp);
    void SajatLap(int hely);
    // The own bar ran out while a card is awaited: the beginner level plays for the own player.
    void SajatLapGeppel();

    int Lapok() const { return p_.LeosztottLapok(); }
    int KovetkezoSzek(int szek) const { return p_.Jatekosok.KovetkezoSzek(szek); }
    bool JatszoSzek(int szek) const;

    // A seat's bar at R, counting down; the own seat's plays at 0 when sajatLap is set.
    void CsikIndit(int szek, bool sajatLap);
};

}  // namespace tippkaro
