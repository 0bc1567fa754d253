#pragma once

#include <array>

#include "tippkaro/ai/mesterallas.h"
#include "tippkaro/ai/mesterveletlen.h"
#include "tippkaro/ai/tmesterlatkep.h"

namespace tippkaro {

// A rough count of the tricks a hand is good for, as a player would bid it at the start of the
// deal: it stands in for bids not yet made and tells how well a sampled hand fits a bid made.
int TippBecsles(TLapMaszk kez, int aduSzin, int jatekosok, int lapok);

// Deals of the cards the deciding seat cannot see, consistent with everything public: the cards
// played, the suits a seat has shown it lacks and, as far as a sample can fit them, the bids.
class TMesterMinta {
public:
    explicit TMesterMinta(const TMesterLatkep& latkep);

    // The deal as it stands with the unseen cards dealt at random; bids not made yet are 0.
    TMesterAllas Huz(TMesterVeletlen& veletlen) const;

    int Jatekosok() const { return alap_.Jatekosok; }
    int Sajat() const { return sajat_; }
    int Index(int szek) const { return index_[szek - 1]; }
    // The first bidder and leader of the deal.
    int Elso() const { return elso_; }
    // Cards of the deal still in the hands.
    int HatralevoLapok() const { return hatralevo_; }

private:
    // Draws that fit the bids worst are thrown back, up to this many times.
    static constexpr int Probak = 8;

    TMesterAllas alap_;
    int sajat_ = 0;
    int elso_ = 0;
    int hatralevo_ = 0;
    int lapok_ = 0;
    std::array<int, 5> index_{};
    std::array<int, 5> szekek_{};
    TLapMaszk ismeretlen_ = 0;
    std::array<int, 5> kell_{};
    // The suits each player has shown it lacks, as cards it cannot hold.
    std::array<TLapMaszk, 5> nemLehet_{};
    std::array<TLapMaszk, 5> kijatszott_{};
    std::array<int, 5> tippek_{};
    // The most constrained players are dealt first, so that a draw rarely runs dry.
    std::array<int, 5> sorrend_{};

    // The players in table order, their bids and tricks.
    void Ulesek(const TMesterLatkep& latkep);
    // Every card played in the deal, by whom, and the suits shown lacking.
    void Kijatszottak(const TMesterLatkep& latkep);
    // The known hands, the unseen cards and how many each player still holds.
    void Ismeretlenek(const TMesterLatkep& latkep);
    void Kijatszott(int ki, int lap, int hivott);
    bool Oszt(TMesterAllas& allas, TMesterVeletlen& veletlen, bool szinekkel) const;
    int Elteres(const TMesterAllas& allas) const;
};

}  // namespace tippkaro
