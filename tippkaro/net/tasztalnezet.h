#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "tippkaro/game/pontozolap.h"
#include "tippkaro/game/szabalyoslap.h"

namespace tippkaro {

// The columns of the score table.
enum class TPontOszlop { Nev, Vallalt, Teljesitett, OsszPont };

// What the game flow of the host and of a client shows on the card table. Calls arrive in game
// order; card movements are played one after another without blocking the event loop, and every
// later call takes effect only after the movements queued before it have been shown.
class TAsztalNezet {
public:
    virtual ~TAsztalNezet() = default;

    // Card movements. A code "??" is shown as a card back.
    virtual void LapLeoszt(int szek, int hely, std::string_view kod) = 0;
    virtual void AduLeoszt(std::string_view kod) = 0;
    // To the next free trick place; called before the card is added to the trick.
    virtual void LapDob(int szek, int hely, std::string_view kod) = 0;
    virtual void TalonUrit(int nyertes) = 0;
    // Trick piles back to the deck from the dealer on in seat order, then the trump card.
    virtual void AsztalUrit(int osztoSzek) = 0;

    // Fixed pictures and labels.
    virtual void PakliMutat(bool lathato) = 0;
    // Shows the dealer mark at the seat; 0 hides it.
    virtual void OsztoJel(int szek) = 0;
    // The counter over the seat's trick pile; 0 clears it.
    virtual void UtesSzam(int szek, int utesek) = 0;
    // The seat's name plate with its name; the own seat's plate is yellow. An empty name hides it.
    virtual void NevTabla(int szek, std::string_view nev, bool sajat) = 0;
    virtual void PontCella(int szek, TPontOszlop oszlop, std::string_view szoveg) = 0;
    // Status panels 0-2.
    virtual void Allapot(int panel, std::string_view szoveg) = 0;
    virtual void ChatFogad(std::string_view sor) = 0;

    // The seat's turn-time bar, range 0 to the game's reaction time; hidden when not lathato.
    virtual void IdoCsik(int szek, int ertek, bool lathato) = 0;
    virtual void IdoCsikMaximum(int reakcioIdo) = 0;
    // The "Tovább" button of the stepping mode.
    virtual void LeptetGomb(bool lathato, bool engedelyezett) = 0;

    // The own player's bid dialog for a deal of lapok cards with the forbidden bid (-1: none);
    // without visszaszamol its bar stands at 0 and never runs out.
    virtual void UtesAblakMegjelenit(int lapok, int tiltott, bool visszaszamol) = 0;
    virtual void UtesAblakBezar() = 0;
    // The own player is to play a card; tiltasok[h - 1] says why slot h may not be played (Nincs:
    // it may). The turn ends when the own seat's card goes to the trick. A view without a table
    // may ignore it.
    virtual void SajatLapra(const std::array<TLapTiltas, 10>& tiltasok) { (void)tiltasok; }
    virtual void EredmenyMutat() = 0;
    // The score sheet: emptied as a game starts, a line at the end of each deal. A view without
    // one may ignore both.
    virtual void PontozolapUrit() {}
    virtual void PontozolapSor(const TLeosztasEredmeny& sor) { (void)sor; }
    // The table part of the end-of-game reset: score table, plates, deck, "Tovább", panels 1-2.
    virtual void JatekVege() = 0;
    // Aborted game, at once: drops the queued movements and calls (Utana functions included),
    // clears every picture, label, bar, the score table and the chat, closes the bid dialog, shows
    // "Nincs futó játék" in panel 0 and empties panels 1-2.
    virtual void Alaphelyzet() = 0;

    // Runs f once every movement queued so far has been shown; at once when none is pending.
    // Socket messages, timer expiries and clicks pass through here, so that events arriving during
    // an animation are handled after it, in order.
    virtual void Utana(std::function<void()> f) = 0;
};

}  // namespace tippkaro
