/*
 * Writes the collected deals as one CSV text. The first deal decides which seats get columns, and
 * the later rows follow it so that the fields stay under their headings.
 */
#include "tippkaro/game/pontozolap.h"

namespace tippkaro {
namespace {

// A field is quoted when it holds the separator, a quote or a line break.
std::string Mezo(const std::string& szoveg) {
    if (szoveg.find_first_of(";\"\r\n") == std::string::npos) return szoveg;
    std::string idezett = "\"";
    for (char c : szoveg) {
        // A quote inside the field is doubled: a"b becomes "a""b".
        if (c == '"') idezett += '"';
        idezett += c;
    }
    return idezett + "\"";
}

}  // namespace

std::string TPontozolap::Csv() const {
    std::string csv =
        "\xEF\xBB\xBF"
        "Leosztás;Lapok;Osztó";
    // Without a deal there are no seats to name, and front() must not be called on an empty
    // vector.
    if (sorok_.empty()) return csv + "\r\n";
    const auto& elso = sorok_.front().Szekek;
    for (const auto& szek : elso) {
        if (!szek) continue;
        for (const char* oszlop : {" vállalás", " ütés", " pont", " összesen"})
            csv += ";" + Mezo(szek->Nev + oszlop);
    }
    csv += "\r\n";
    for (const TLeosztasEredmeny& sor : sorok_) {
        // A dealer number outside 1-5 or an empty seat gives an empty name field.
        const auto& oszto = (sor.Oszto >= 1 && sor.Oszto <= 5) ? sor.Szekek[sor.Oszto - 1] : std::nullopt;
        csv += std::to_string(sor.Leosztas) + ";" + std::to_string(sor.Lapok) + ";" +
               Mezo(oszto ? oszto->Nev : "");
        for (std::size_t i = 0; i < elso.size(); ++i) {
            if (!elso[i]) continue;
            // A seat that has left since the first deal gets four zeros.
            const auto& sz = sor.Szekek[i];
            for (int ertek :
                 {sz ? sz->Vallalt : 0, sz ? sz->Teljesitett : 0, sz ? sz->Pont : 0, sz ? sz->OsszPont : 0})
                csv += ";" + std::to_string(ertek);
        }
        csv += "\r\n";
    }
    return csv;
}

}  // namespace tippkaro
