/*
 * Takes control names apart from their end and strips unwanted characters from text. Levag returns
 * a view into the caller's text, valid only as long as that text lives, while NevbolKod and
 * EsJelTorles return copies.
 */
#include "viruraro_core/nevek.h"

namespace viruraro {

namespace {

bool Szamjegy(char c) {
    return c >= '0' && c <= '9';
}

// The number of the trailing digit run (0 when empty) and where that run starts.
int VegiSzam(std::string_view s, std::size_t& kezdet) {
    kezdet = s.size();
    while (kezdet > 0 && Szamjegy(s[kezdet - 1])) --kezdet;
    int szam = 0;
    // Stopping at 100000 keeps a long run of digits from overflowing; the result is at most
    // 999999.
    for (std::size_t i = kezdet; i < s.size() && szam < 100000; ++i) szam = szam * 10 + (s[i] - '0');
    return szam;
}

}  // namespace

std::string NevbolKod(std::string_view nev) {
    std::size_t kezdet = nev.size();
    while (kezdet > 0 && (Szamjegy(nev[kezdet - 1]) || nev[kezdet - 1] == '_')) --kezdet;
    return std::string(nev.substr(kezdet));
}

TSorOszlop NevbolSorOszlop(std::string_view nev) {
    std::size_t kezdet;
    const int oszlop = VegiSzam(nev, kezdet);
    // Skips one character before the digits, whatever it is. "Image1_2" leaves "Image1", so 1 is
    // the row and 2 the column; "Panel2" leaves "Pane", so 2 becomes the row.
    const std::string_view maradek = nev.substr(0, kezdet > 0 ? kezdet - 1 : 0);
    if (!maradek.empty() && Szamjegy(maradek.back())) return {VegiSzam(maradek, kezdet), oszlop};
    return {oszlop, 0};
}

std::string EsJelTorles(std::string_view szoveg) {
    std::string ki;
    for (char c : szoveg) {
        if (c != '&') ki += c;
    }
    return ki;
}

std::string_view Levag(std::string_view szoveg) {
    while (!szoveg.empty() && static_cast<unsigned char>(szoveg.front()) <= ' ') szoveg.remove_prefix(1);
    while (!szoveg.empty() && static_cast<unsigned char>(szoveg.back()) <= ' ') szoveg.remove_suffix(1);
    return szoveg;
}

}  // namespace viruraro
