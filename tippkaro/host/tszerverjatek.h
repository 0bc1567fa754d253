#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "tippkaro/game/vegeredmeny.h"
#include "tippkaro/net/tasztalnezet.h"
#include "tippkaro/net/tidozito.h"
#include "tippkaro/net/tjatekfolyam.h"
#include "tippkaro/net/tpeldanyallapot.h"
#include "tippkaro/game/tbeallitasok.h"
#include "tippkaro/table/tasztalidozito.h"
#include "tippkaro/table/tlepescsik.h"

namespace tippkaro {

// The host's game: deals, asks every seat for its bid and its cards, decides the tricks, scores
// the deals and ends the game. It advances on answers (the own player's dialog and double-clicks,
// network messages, computer players) and on its two timers; every outside event is handled only
// after the card movements queued before it.
class TSzerverJatek : public TJatekFolyam {
public:
    // What a network seat's answer is awaited for.
    enum class TVarakozas { Semmi = 0, Tipp = 1, Lap = 2 };

    // idoMero is the answer, computer-card and trick-display timer, lepesIdoMero the 1 s tick of
    // the turn-time bars; ujJatekraVar shows the host lobby again after the results window.
    TSzerverJatek(TPeldanyAllapot& peldany, const TBeallitasok& beallitasok, TAsztalNezet& nezet,
                  TIdozito& idoMero, TIdozito& lepesIdoMero, std::function<void()> ujJatekraVar);

    void SzerverJatekIndul() override;
    void HalozatiValasz(int szek, const TUzenet& uzenet) override;
    void AtvettSzekValaszol(int szek) override;
    void JatekMegszakit() override;
    void LeosztasElott(std::function<void()> f) override { leosztasElott_ = std::move(f); }

    // The own player's bid from the bid dialog; a bid out of turn or not allowed is ignored.
    void UtesAblakValasz(int tipp);
    // The bid dialog's countdown ran out: the beginner computer bids for the own player.
    void UtesAblakIdoLejart();
    // A double-click on the hand card in slot hely of seat szek.
    void LapDblClick(int szek, int hely);
    // "Tovább" in stepping mode.
    void LeptetGombClick();
    // The results window was closed.
    void SzerverUjJatekraVar();

    bool LapraVar() const { return lapraVar_; }
    TVarakozas VarakozasTipus() const { return varakozas_; }
    // The reaction time of the running game in seconds.
    int ReakcioIdo() const { return reakcioIdo_; }
    // The ranking for the results window.
    std::vector<THelyezes> Eredmeny() const;

private:
    enum class TLeptetes { Semmi, GepLap, KorVege };

    TPeldanyAllapot& p_;
    const TBeallitasok& beallitasok_;
    TAsztalNezet& nezet_;
    TAsztalIdozito idoMero_;
    TLepesCsik csik_;
    std::function<void()> ujJatekraVar_;
    std::function<void()> leosztasElott_;

    int reakcioIdo_ = 20;
    TVarakozas varakozas_ = TVarakozas::Semmi;
    bool lapraVar_ = false;
    bool tippreVar_ = false;
    bool utesAblakNyitva_ = false;
    TLeptetes leptetes_ = TLeptetes::Semmi;
    // The pro seats that play at the "Mester" level in this game.
    std::array<bool, 5> mester_{};

    void SzerverLeosztasIndul();
    void SzerverUtesKeres();
    void SzerverUtesIdoLejar();
    void SzerverUtesValasz();
    void SzerverLapKeres();
    void SzerverGepLap();
    void SzerverLapIdoLejar();
    void SzerverLapValasz();
    void SzerverKorVege();
    void SzerverLeosztasVege();
    void SzerverJatekVege();
    // The own bar ran out: the beginner level plays for the own player.
    void SajatLapGeppel();
    void GepAtvetel();
    void JatekVege();

    void HalozatiTipp(int szek, const TUzenet& uzenet);
    void HalozatiLap(int szek, const TUzenet& uzenet);
    void SajatTipp(int tipp);
    void SajatLap(int hely);
    // The pro computer answers at once for the awaited seat s.
    void GepValaszol(int szek, TVarakozas mire);
    void TippetRogzit(int szek, int tipp);
    // The bid and the card of the computer seat szek at its level.
    int GepiTipp(int szek, int tiltott);
    int GepiLap(int szek);
    std::uint64_t MesterMag();
    // LAPDOB, the movement to the trick, the trick and the hand.
    void LapotJatszik(int szek, int hely);

    int Lapok() const { return p_.LeosztottLapok(); }
    int KovetkezoSzek(int szek) const { return p_.Jatekosok.KovetkezoSzek(szek); }

    void LeptetGombVar(TLeptetes mire);
    // A message without fields to every network seat.
    void Kozvetit(std::string_view kulcsszo);
    void RendszerSor(const std::string& sor);
};

}  // namespace tippkaro
