/*
 * Searches points and edges for a typed text and computes the view that shows a hit. Kereses trims
 * the text in Windows-1250 and makes three passes in order of rank: equal identifiers, identifiers
 * that begin with it, then road names, where both sides go through KeresoAlak first. TalalatNezet
 * starts from the current width, or a tenth of the whole network, and widens it until the hit
 * fits.
 */
#include "viruraro_core/kereses.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/cp1250.h"
#include "viruraro_core/nevek.h"

namespace viruraro {

namespace {

constexpr int TalalatNagyitas = 10;  // from the whole network, a hit is shown this much closer

// The base letter of every Windows-1250 letter; other bytes stay as they are.
constexpr std::array<char, 256> AlapBetuk() {
    std::array<char, 256> t{};
    for (int i = 0; i < 256; ++i) t[i] = static_cast<char>(i);
    for (int i = 'A'; i <= 'Z'; ++i) t[i] = static_cast<char>(i - 'A' + 'a');
    const std::pair<int, char> ekezetes[] = {
        {0x8A, 's'}, {0x8C, 's'}, {0x8D, 't'}, {0x8E, 'z'}, {0x8F, 'z'}, {0x9A, 's'}, {0x9C, 's'},
        {0x9D, 't'}, {0x9E, 'z'}, {0x9F, 'z'}, {0xA3, 'l'}, {0xA5, 'a'}, {0xAA, 's'}, {0xAF, 'z'},
        {0xB3, 'l'}, {0xB9, 'a'}, {0xBA, 's'}, {0xBC, 'l'}, {0xBE, 'l'}, {0xBF, 'z'}};
    for (const auto& [b, c] : ekezetes) t[b] = c;
    // 0xC0-0xDE are capitals, 0xE0-0xFE the same letters in lower case; 0xD7 and 0xF7 are signs.
    constexpr const char* felso = "raaaalccceeeeiiddnnoooo*ruuuuyt";
    // felso has one letter for each offset from 0xC0, with "*" holding the place of the signs at
    // 0x17. Offset 1 sends both 0xC1 and 0xE1 to 'a'; 0xDF and 0xFF keep their own value.
    for (int i = 0; i < 0x1F; ++i) {
        if (i == 0x17) continue;
        t[0xC0 + i] = felso[i];
        t[0xE0 + i] = felso[i];
    }
    return t;
}

constexpr auto AlapBetu = AlapBetuk();

std::string Utf8(std::string_view cp1250) {
    return platform::cp1250ToUtf8Lossy(cp1250);
}

double Korlatban(double v, double also, double felso) {
    return std::max(also, std::min(v, felso));
}

}  // namespace

std::string KeresoAlak(std::string_view cp1250) {
    std::string alak(cp1250.size(), '\0');
    // Without the unsigned cast, bytes from 0x80 up could be negative and index before the table.
    std::transform(cp1250.begin(), cp1250.end(), alak.begin(),
                   [](char c) { return AlapBetu[static_cast<unsigned char>(c)]; });
    return alak;
}

std::vector<TKeresTalalat> Kereses(const THalozat& h, std::string_view szoveg) {
    std::vector<TKeresTalalat> talalatok;
    const auto kodolt = platform::utf8ToCp1250(szoveg);
    if (!kodolt) return talalatok;  // a letter no map file can hold
    // kulcs is a view into kodolt, which must outlive the passes below.
    const std::string_view kulcs = Levag(*kodolt);
    // An empty key would be a prefix of every identifier and part of every road name.
    if (kulcs.empty()) return talalatok;

    const auto pontTalalat = [&](int i) {
        talalatok.push_back({TKeresTalalat::Pont, i, 0,
                             "Pont: " + Utf8(Levag(h.PontAzon(i))) + "  X:" + std::to_string(h.PontX(i)) +
                                 "  Y:" + std::to_string(h.PontY(i))});
    };
    for (int i = 1; i <= h.PontSzam() && talalatok.size() < MaxTalalat; ++i) {
        if (Levag(h.PontAzon(i)) == kulcs) pontTalalat(i);
    }
    for (int i = 1; i <= h.PontSzam() && talalatok.size() < MaxTalalat; ++i) {
        const std::string_view azon = Levag(h.PontAzon(i));
        // Equal identifiers were listed by the first pass and must not appear twice: for "12" this
        // one adds "123". Identifiers are compared without folding, so case and accents count.
        if (azon != kulcs && azon.starts_with(kulcs)) pontTalalat(i);
    }

    const std::string nevKulcs = KeresoAlak(kulcs);
    for (int i = 1; i <= h.PontSzam() && talalatok.size() < MaxTalalat; ++i) {
        // The edges starting at point i occupy ElsoEl(i) up to ElsoEl(i + 1) - 1, so ElsoEl is
        // also read at PontSzam() + 1.
        for (int j = h.ElsoEl(i); j < h.ElsoEl(i + 1) && talalatok.size() < MaxTalalat; ++j) {
            const std::string_view nev = Levag(h.UtNev(j));
            if (KeresoAlak(nev).find(nevKulcs) == std::string::npos) continue;
            talalatok.push_back({TKeresTalalat::El, i, h.VegPont(j),
                                 "Út: " + Utf8(nev) + "  " + Utf8(Levag(h.PontAzon(i))) + " → " +
                                     Utf8(Levag(h.PontAzon(h.VegPont(j))))});
        }
    }
    return talalatok;
}

TNezet TalalatNezet(const THalozat& h, const TNezet& n, const TKeresTalalat& t) {
    // A point hit uses the same point for both ends, which gives a box of zero size centred on it.
    const int masik = t.fajta == TKeresTalalat::El ? t.veg : t.kezdo;
    const double x1 = std::min(h.AlapX(t.kezdo), h.AlapX(masik));
    const double x2 = std::max(h.AlapX(t.kezdo), h.AlapX(masik));
    const double y1 = std::min(h.AlapY(t.kezdo), h.AlapY(masik));
    const double y2 = std::max(h.AlapY(t.kezdo), h.AlapY(masik));
    const double arany = static_cast<double>(n.H) / n.W;
    double szelesseg = n.KezdoNezet() ? static_cast<double>(n.W) / TalalatNagyitas : n.Jobb - n.Bal;
    // Room for the whole edge with a margin on each side.
    szelesseg = std::max({szelesseg, (x2 - x1) * 1.25 + 10, ((y2 - y1) * 1.25 + 10) / arany});
    TNezet uj = n;
    if (szelesseg >= n.W) {
        uj.Kezdokep();
        return uj;
    }
    const int w = std::max(10, static_cast<int>(Kerekit(szelesseg)));
    const int m = static_cast<int>(Kerekit(arany * w));
    // Limited before the cast, because converting a double outside the range of int is undefined;
    // 1e9 also leaves headroom for adding the width.
    int bal = static_cast<int>(Kerekit(Korlatban((x1 + x2) / 2 - w / 2.0, -1e9, 1e9)));
    int lent = static_cast<int>(Kerekit(Korlatban((y1 + y2) / 2 - m / 2.0, -1e9, 1e9)));
    int jobb = bal + w;
    int fent = lent + m;
    n.NezetKorlatoz(bal, jobb, fent, lent);
    uj.Terulet(bal, jobb, lent, fent);
    return uj;
}

}  // namespace viruraro
