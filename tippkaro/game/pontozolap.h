#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace tippkaro {

// One seat's line of a deal on the score sheet.
struct TSzekPontja {
    std::string Nev;
    int Vallalt = 0;
    int Teljesitett = 0;
    int Pont = 0;
    int OsszPont = 0;
    bool operator==(const TSzekPontja&) const = default;
};

// One deal: its number, cards per player, the dealer's seat, and seats 1-5 (none: not in play).
struct TLeosztasEredmeny {
    int Leosztas = 0;
    int Lapok = 0;
    int Oszto = 0;
    std::array<std::optional<TSzekPontja>, 5> Szekek;
    bool operator==(const TLeosztasEredmeny&) const = default;
};

// The score sheet of a game, deal by deal.
class TPontozolap {
public:
    void Urit() { sorok_.clear(); }
    void Hozzaad(TLeosztasEredmeny sor) { sorok_.push_back(std::move(sor)); }
    const std::vector<TLeosztasEredmeny>& Sorok() const { return sorok_; }
    bool Ures() const { return sorok_.empty(); }

    // The sheet as CSV for spreadsheets: UTF-8 with a byte order mark, ";" between fields, a head
    // line, then a line per deal: deal, cards, dealer's name, and for each player of the first deal
    // bid, tricks, points and running total.
    std::string Csv() const;

private:
    std::vector<TLeosztasEredmeny> sorok_;
};

}  // namespace tippkaro
