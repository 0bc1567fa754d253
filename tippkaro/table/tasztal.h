#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "tippkaro/net/tasztalnezet.h"
#include "tippkaro/net/tidozito.h"
#include "tippkaro/table/eredmenysorok.h"
#include "tippkaro/table/lapmozgas.h"
#include "tippkaro/table/tasztalablak.h"
#include "tippkaro/table/tasztalmodell.h"

namespace tippkaro {

// The card table without a window: holds what every place shows and plays the card movements one
// after another on the timer. Every call is queued behind the movements before it, so the game flow
// may call on at once and the table catches up without blocking the event loop.
class TAsztal : public TAsztalNezet {
public:
    TAsztal(TIdozito& idozito, TAsztalAblak& ablak);

    // Movements end at once, without the timer.
    void Azonnali(bool azonnali) { azonnali_ = azonnali; }
    const TAsztalModell& Modell() const { return modell_; }
    // Nothing is moving and nothing waits in the queue.
    bool Nyugalomban() const { return !mozog_ && sor_.empty(); }
    // Display choices and the last trick, at once.
    void LapokJatekosElott(bool elotte);
    void KezRendezes(bool rendezett);
    // While held, the last completed trick is shown; nothing before the first one.
    void UtolsoUtesMutat(bool mutat);
    // A double-click on the hand picture with the tag, in its turn: a card the rule forbids gets its
    // reason in status panel 0.
    void LapKattintas(int tag);

    void LapLeoszt(int szek, int hely, std::string_view kod) override;
    void AduLeoszt(std::string_view kod) override;
    void LapDob(int szek, int hely, std::string_view kod) override;
    void TalonUrit(int nyertes) override;
    void AsztalUrit(int osztoSzek) override;
    void PakliMutat(bool lathato) override;
    void OsztoJel(int szek) override;
    void UtesSzam(int szek, int utesek) override;
    void NevTabla(int szek, std::string_view nev, bool sajat) override;
    void PontCella(int szek, TPontOszlop oszlop, std::string_view szoveg) override;
    void Allapot(int panel, std::string_view szoveg) override;
    void ChatFogad(std::string_view sor) override;
    void IdoCsik(int szek, int ertek, bool lathato) override;
    void IdoCsikMaximum(int reakcioIdo) override;
    void LeptetGomb(bool lathato, bool engedelyezett) override;
    void UtesAblakMegjelenit(int lapok, int tiltott, bool visszaszamol) override;
    void UtesAblakBezar() override;
    void SajatLapra(const std::array<TLapTiltas, 10>& tiltasok) override;
    void PontozolapUrit() override;
    void PontozolapSor(const TLeosztasEredmeny& sor) override;
    void EredmenyMutat() override;
    void JatekVege() override;
    void Alaphelyzet() override;
    void Utana(std::function<void()> f) override;

private:
    using TFeladat = std::function<void()>;

    void Sorba(TFeladat feladat);
    // Runs queued calls until a movement starts or the queue is empty.
    void Feldolgoz();
    void Mozgat(TPont honnan, TPont hova, std::string_view kod, std::function<void()> vege);
    void Lep();
    void Frissit() { ablak_.Frissit(); }
    std::vector<TEredmenySor> Eredmeny() const;
    // The own turn begins ("Te jössz!", the window asks for attention) or ends.
    void TeJossz();
    void SajatKorVege();
    void UzenetMutat(std::string uzenet);

    TIdozito& idozito_;
    TAsztalAblak& ablak_;
    TAsztalModell modell_;
    std::deque<TFeladat> sor_;
    bool azonnali_ = false;
    bool feldolgoz_ = false;
    bool mozog_ = false;
    std::array<TPont, MozgasLepesek> utvonal_{};
    int lepes_ = 0;
    std::function<void()> mozgasVege_;
    // The final standings, kept when the end-of-game reset empties the score table.
    std::vector<TEredmenySor> utolsoEredmeny_;
};

}  // namespace tippkaro
