/*
 * Checks the score sheet's CSV by reading it back, and the wording that explains the dealer's
 * forbidden bid. Sorok cuts the text into lines and Mezok cuts each line into fields, undoing the
 * quoting that Csv applied. The round trip then rebuilds each deal from its fields and compares it
 * with the stored one.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tippkaro/game/pontozolap.h"
#include "tippkaro/game/tiltotttipp.h"

namespace tippkaro {
namespace {

// The fields of one CSV line, quotes undone.
std::vector<std::string> Mezok(const std::string& sor) {
    // Starts with one empty field, so an empty line still yields one field and n separators yield
    // n + 1.
    std::vector<std::string> mezok(1);
    bool idezetben = false;
    for (std::size_t i = 0; i < sor.size(); ++i) {
        const char c = sor[i];
        // This must come before the single-quote branch, which would otherwise toggle twice and
        // lose the character. In "a ""b""" the last three quotes are read as one literal quote and
        // then the closing one.
        if (idezetben && c == '"' && i + 1 < sor.size() && sor[i + 1] == '"') {
            mezok.back() += '"';
            ++i;
        } else if (c == '"') {
            idezetben = !idezetben;
        } else if (c == ';' && !idezetben) {
            mezok.emplace_back();
        } else {
            mezok.back() += c;
        }
    }
    return mezok;
}

// Expects "\r\n" at the end of each line, the last one included. It cuts inside quotes too, so the
// names in the test must not hold a line break.
std::vector<std::vector<std::string>> Sorok(const std::string& csv) {
    std::vector<std::vector<std::string>> sorok;
    std::size_t eleje = 0;
    while (eleje < csv.size()) {
        const std::size_t vege = csv.find("\r\n", eleje);
        sorok.push_back(Mezok(csv.substr(eleje, vege - eleje)));
        eleje = vege + 2;
    }
    return sorok;
}

TEST(PontozolapTest, CsvOdaVissza) {
    TPontozolap lap;
    EXPECT_EQ(lap.Csv(),
              "\xEF\xBB\xBF"
              "Leosztás;Lapok;Osztó\r\n");
    // Seats 1, 3 and 5 play; the names need quoting.
    const auto szek = [](const char* nev, int v, int t, int p, int o) {
        return TSzekPontja{nev, v, t, p, o};
    };
    // The totals run on from deal to deal: Anna has 7, then 7 - 2 = 5; Cili has -2, then -2 + 5 =
    // 3.
    lap.Hozzaad({1,
                 1,
                 1,
                 {szek("Anna", 1, 1, 7, 7), std::nullopt, szek("Béla; a \"nagy\"", 0, 0, 5, 5), std::nullopt,
                  szek("Cili", 1, 0, -2, -2)}});
    lap.Hozzaad({2,
                 3,
                 3,
                 {szek("Anna", 2, 1, -2, 5), std::nullopt, szek("Béla; a \"nagy\"", 0, 2, -4, 1),
                  std::nullopt, szek("Cili", 0, 0, 5, 3)}});
    const std::string csv = lap.Csv();
    ASSERT_EQ(csv.rfind("\xEF\xBB\xBF", 0), 0u);
    // Drops the three bytes of the byte order mark, which would otherwise stick to the first
    // heading.
    const auto sorok = Sorok(csv.substr(3));
    ASSERT_EQ(sorok.size(), 1u + lap.Sorok().size());
    const std::vector<std::string> fej{"Leosztás",
                                       "Lapok",
                                       "Osztó",
                                       "Anna vállalás",
                                       "Anna ütés",
                                       "Anna pont",
                                       "Anna összesen",
                                       "Béla; a \"nagy\" vállalás",
                                       "Béla; a \"nagy\" ütés",
                                       "Béla; a \"nagy\" pont",
                                       "Béla; a \"nagy\" összesen",
                                       "Cili vállalás",
                                       "Cili ütés",
                                       "Cili pont",
                                       "Cili összesen"};
    EXPECT_EQ(sorok[0], fej);
    // Read back, every line is the deal it came from.
    for (std::size_t i = 0; i < lap.Sorok().size(); ++i) {
        const TLeosztasEredmeny& sor = lap.Sorok()[i];
        const auto& mezok = sorok[i + 1];
        ASSERT_EQ(mezok.size(), fej.size());
        // Seats 2 and 4 are never filled below and stay empty, as in the original deals.
        TLeosztasEredmeny vissza{std::stoi(mezok[0]), std::stoi(mezok[1]), 0, {}};
        // Columns 0-2 hold the deal, the cards and the dealer; the seats follow in groups of four,
        // starting at 3, 7 and 11.
        int oszlop = 3;
        for (int s : {1, 3, 5}) {
            // The heading is the name plus " vállalás", so cutting off that ending gives the name
            // back. Both lengths are in bytes, which keeps the accented letters right.
            const std::string nev = fej[static_cast<std::size_t>(oszlop)].substr(
                0, fej[static_cast<std::size_t>(oszlop)].size() - std::string(" vállalás").size());
            vissza.Szekek[s - 1] = TSzekPontja{nev, std::stoi(mezok[oszlop]), std::stoi(mezok[oszlop + 1]),
                                               std::stoi(mezok[oszlop + 2]), std::stoi(mezok[oszlop + 3])};
            // The sheet holds the dealer's name and not the seat, so the seat is found by name;
            // this needs different names at the table.
            if (nev == mezok[2]) vissza.Oszto = s;
            oszlop += 4;
        }
        EXPECT_EQ(vissza, sor);
    }
}

// The cases cover the five different endings: -t, -et, -at, -öt and -ot. The second number is just
// printed as the sum that must not come out.
TEST(TiltottTippTest, AzOkSzammalEsRaggal) {
    EXPECT_EQ(TiltottTippOka(2, 3), "Az osztó nem vállalhat 2-t: a vállalások összege nem lehet 3.");
    EXPECT_EQ(TiltottTippOka(1, 5), "Az osztó nem vállalhat 1-et: a vállalások összege nem lehet 5.");
    EXPECT_EQ(TiltottTippOka(3, 4), "Az osztó nem vállalhat 3-at: a vállalások összege nem lehet 4.");
    EXPECT_EQ(TiltottTippOka(5, 9), "Az osztó nem vállalhat 5-öt: a vállalások összege nem lehet 9.");
    EXPECT_EQ(TiltottTippOka(6, 10), "Az osztó nem vállalhat 6-ot: a vállalások összege nem lehet 10.");
    EXPECT_EQ(TiltottTippOka(0, 2), "Az osztó nem vállalhat 0-t: a vállalások összege nem lehet 2.");
}

}  // namespace
}  // namespace tippkaro
