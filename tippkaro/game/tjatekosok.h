#pragma once

#include <array>
#include <string_view>

#include "tippkaro/game/tjatekos.h"
#include "tippkaro/game/ulesrend.h"

namespace tippkaro {

// The table of seats 1-5.
class TJatekosok {
public:
    static constexpr int Meret = 5;

    TJatekos& operator[](int szek) { return szekek_[szek - 1]; }
    const TJatekos& operator[](int szek) const { return szekek_[szek - 1]; }

    TUlesrend Ulesrend() const;
    int JatekosSzam() const { return JatekosokSzama(Ulesrend()); }
    // The next non-empty seat after szek, after seat 5 seat 1.
    int KovetkezoSzek(int szek) const { return tippkaro::KovetkezoSzek(Ulesrend(), szek); }
    // The lowest seat of the type, 0 when none.
    int ElsoSzekTipussal(int tipus) const;
    bool VanHalozatiSzek() const { return ElsoSzekTipussal(SzekTipus::Halozati) != 0; }

    // Sets the type with the name and ready flag a seat of that type starts with: the own name
    // for type 0, "(Szabad)" for a free network seat, the computer name for types 2 and 3.
    void TipusBeallit(int szek, int tipus, std::string_view sajatNev);

    // The dealer's forbidden bid in a deal of lapok cards.
    int TiltottTipp(int osztoSzek, int lapok) const;

private:
    std::array<TJatekos, Meret> szekek_;
};

}  // namespace tippkaro
