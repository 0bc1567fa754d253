#pragma once

#include <string>
#include <string_view>

namespace tippkaro {

// One card: rank character then suit character ("Ts", "2c"); "??" is a card the viewer may not
// see, an empty code an empty slot.
class TLap {
public:
    static constexpr int UresSzin = 5;
    static constexpr int RejtettSzin = 4;
    static constexpr int UresErtek = 14;
    static constexpr int RejtettErtek = 13;

    TLap() = default;
    explicit TLap(std::string_view kod) { Beallit(kod); }

    // A longer text keeps its first two characters.
    void Beallit(std::string_view kod) { kod_.assign(kod.substr(0, 2)); }
    void Urit() { kod_.clear(); }

    const std::string& Kod() const { return kod_; }
    bool Ures() const { return kod_.empty(); }

    // Suit index 0-3 (c, d, h, s); 4 for an unknown suit, 5 for an empty slot.
    int Szin() const;
    // Rank index 0-12 ("2" ... "A"); 13 for an unknown rank, 14 for an empty slot.
    int Ertek() const;

private:
    std::string kod_;
};

// The card codes of the real cards, as their index in these tables.
inline constexpr std::string_view ErtekJelek = "23456789TJQKA";
inline constexpr std::string_view SzinJelek = "cdhs";

}  // namespace tippkaro
