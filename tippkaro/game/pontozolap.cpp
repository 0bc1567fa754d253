#include "tippkaro/game/pontozolap.h"

namespace tippkaro {
namespace {

// A field is quoted when it holds the separator, a quote or a line break.
std::string Mezo(const std::string& szoveg) {
    if (szoveg.find_first_of(";\"\r\n") == std::string::npos) return szoveg;
    std::string idezett = "\"";
    for (char c : szoveg) {
        if (c == '"') idezett += '"';
        idezett += c;
    }
    return idezett + "\"";
}

}  // namespace

const TSzekPontja* TLeosztasEredmeny::OsztoPontja() const {
    if (Oszto < 1 || Oszto > 5 || !Szekek[Oszto - 1]) return nullptr;
    return &*Szekek[Oszto - 1];
}

std::vector<int> TPontozolap::Oszlopok() const {
    std::vector<int> szekek;
    if (sorok_.empty()) return szekek;
    for (int szek = 1; szek <= 5; ++szek) {
        if (sorok_.front().Szekek[szek - 1]) szekek.push_back(szek);
    }
    return szekek;
}

std::string TPontozolap::Csv() const {
    std::string csv =
        "\xEF\xBB\xBF"
        "Leosztás;Lapok;Osztó";
    const std::vector<int> oszlopok = Oszlopok();
    for (int szek : oszlopok) {
        for (const char* oszlop : {" vállalás", " ütés", " pont", " összesen"})
            csv += ";" + Mezo(sorok_.front().Szekek[szek - 1]->Nev + oszlop);
    }
    csv += "\r\n";
    for (const TLeosztasEredmeny& sor : sorok_) {
        const TSzekPontja* oszto = sor.OsztoPontja();
        csv += std::to_string(sor.Leosztas) + ";" + std::to_string(sor.Lapok) + ";" +
               Mezo(oszto ? oszto->Nev : "");
        for (int szek : oszlopok) {
            const auto& sz = sor.Szekek[szek - 1];
            for (int ertek :
                 {sz ? sz->Vallalt : 0, sz ? sz->Teljesitett : 0, sz ? sz->Pont : 0, sz ? sz->OsszPont : 0})
                csv += ";" + std::to_string(ertek);
        }
        csv += "\r\n";
    }
    return csv;
}

}  // namespace tippkaro
