/*
 * Parses bookmark lines into a list and writes that list back to the file together with the lines
 * it could not parse. Loading splits the text with Sorok and offers each line to SorOlvasas; the
 * refused ones go to hibasSorok_. After a load or a successful save, betoltottSorok_ is a snapshot
 * of the lines Szoveg produces. Mentes hands the file's current text to Osszefesules, which uses
 * the snapshot to tell lines written elsewhere from lines deleted here, so the list itself may
 * grow during a save.
 */
#include "viruraro_core/tkonyvjelzok.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

#include "platform/fajlmentes.h"
#include "platform/fajlolvasas.h"

namespace viruraro {

namespace {

constexpr char Elvalaszto = '\t';
constexpr std::string_view Bom = "\xEF\xBB\xBF";

// u8string() yields char8_t text, so the bytes are copied into the std::string the messages are
// built from.
std::string Ut(const std::filesystem::path& p) {
    const auto u8 = p.u8string();
    return std::string(u8.begin(), u8.end());
}

// Judges each sequence by its lead byte, then by its continuation bytes. In "é" (C3 A9) the lead
// asks for 1 more byte, A9 >> 6 is 2, and i moves on by 2. The value 9 marks a byte that cannot
// start a sequence.
bool ErvenyesUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        const std::size_t tovabbi = b < 0x80   ? 0
                                    : b < 0xC2 ? 9
                                    : b < 0xE0 ? 1
                                    : b < 0xF0 ? 2
                                    : b < 0xF5 ? 3
                                               : 9;
        // The size test also keeps s[i + k] inside the view: a lone C3 at the end has 1 byte left
        // and needs 1 more, so 1 <= 1 refuses it.
        if (tovabbi == 9 || s.size() - i <= tovabbi) return false;
        for (std::size_t k = 1; k <= tovabbi; ++k) {
            if ((static_cast<unsigned char>(s[i + k]) >> 6) != 2) return false;
        }
        i += tovabbi + 1;
    }
    return true;
}

// The number must fill the field: "1.5x" and an empty field are refused. from_chars also accepts
// "inf" and "nan", hence the isfinite test. It ignores the locale, so the decimal sign is a point
// on every machine.
std::optional<double> Szam(std::string_view s) {
    double ertek = 0;
    const auto [vege, hiba] = std::from_chars(s.data(), s.data() + s.size(), ertek);
    if (hiba != std::errc() || vege != s.data() + s.size() || !std::isfinite(ertek)) return std::nullopt;
    return ertek;
}

// Without a precision, to_chars gives the shortest text that from_chars reads back as the same
// double, so edges survive a save and a load exactly. That text fits easily in 64 characters.
std::string SzamSzoveg(double ertek) {
    char puffer[64];
    const auto eredmeny = std::to_chars(puffer, puffer + sizeof puffer, ertek);
    return std::string(puffer, eredmeny.ptr);
}

}  // namespace

std::string TKonyvjelzok::NevTisztitas(std::string_view nev) {
    std::string s(nev);
    for (char& c : s) {
        // Without the cast, the bytes of accented letters would be negative where char is signed
        // and would turn into spaces.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
    }
    const auto eleje = s.find_first_not_of(' ');
    if (eleje == std::string::npos) return {};
    return s.substr(eleje, s.find_last_not_of(' ') - eleje + 1);
}

std::optional<TKonyvjelzo> TKonyvjelzok::SorOlvasas(std::string_view sor) {
    std::vector<std::string_view> mezok;
    std::size_t kezdet = 0;
    // Empty fields count: "a\t1\t" gives three, the last one empty, so a stray tab at the end of a
    // good line makes six and the line is refused.
    while (true) {
        const auto hely = sor.find(Elvalaszto, kezdet);
        mezok.push_back(
            sor.substr(kezdet, hely == std::string_view::npos ? std::string_view::npos : hely - kezdet));
        if (hely == std::string_view::npos) break;
        kezdet = hely + 1;
    }
    if (mezok.size() != 5 || !ErvenyesUtf8(mezok[0])) return std::nullopt;
    TKonyvjelzo k;
    k.nev = NevTisztitas(mezok[0]);
    // A name that cleaning would alter is refused, not corrected, so the line stays in the file as
    // its writer left it.
    if (k.nev.empty() || k.nev != mezok[0]) return std::nullopt;
    const auto bal = Szam(mezok[1]), jobb = Szam(mezok[2]), lent = Szam(mezok[3]), fent = Szam(mezok[4]);
    // Equal edges are refused as well, so an accepted rectangle has a positive width and height.
    if (!bal || !jobb || !lent || !fent || !(*bal < *jobb) || !(*lent < *fent)) return std::nullopt;
    k.terulet = {*bal, *jobb, *lent, *fent};
    return k;
}

// Nothing is checked here: the name must already have gone through NevTisztitas, or a tab in it
// would give the line a sixth field.
std::string TKonyvjelzok::SorIras(const TKonyvjelzo& k) {
    return k.nev + Elvalaszto + SzamSzoveg(k.terulet.bal) + Elvalaszto + SzamSzoveg(k.terulet.jobb) +
           Elvalaszto + SzamSzoveg(k.terulet.lent) + Elvalaszto + SzamSzoveg(k.terulet.fent);
}

std::optional<std::string> TKonyvjelzok::Betoltes(const std::filesystem::path& mappa) {
    std::error_code hiba;
    // Absolute, so that messages and the list name the file wherever the program started.
    fajl_ = std::filesystem::absolute(mappa / FajlNev, hiba).lexically_normal();
    if (hiba) fajl_ = mappa / FajlNev;
    // Cleared before the read, so a load that fails leaves no bookmarks of the previous folder
    // behind.
    lista_.clear();
    hibasSorok_.clear();
    betoltottSorok_.clear();
    const platform::OlvasottFajl fajl = platform::fajlOlvasas(fajl_, LegfeljebbBajt);
    // A file that is there but does not read is never overwritten with the new list alone.
    felulirhato_ = fajl.allapot != platform::OlvasottFajl::Allapot::Hiba;
    if (!felulirhato_) {
        return "A(z) \"" + Ut(fajl_) + "\" könyvjelzőfájl nem olvasható; a könyvjelzők listája üres.\n" +
               fajl.ok;
    }
    return BetoltesSzovegbol(fajl.tartalom, fajl_);
}

// The returned views point into szoveg, which must outlive them. "a\r\n\nb" gives "a" and "b"; the
// last line needs no line end.
std::vector<std::string_view> TKonyvjelzok::Sorok(std::string_view szoveg) {
    std::vector<std::string_view> sorok;
    if (szoveg.starts_with(Bom)) szoveg.remove_prefix(Bom.size());
    while (!szoveg.empty()) {
        const auto vege = szoveg.find('\n');
        std::string_view sor = szoveg.substr(0, vege);
        szoveg.remove_prefix(vege == std::string_view::npos ? szoveg.size() : vege + 1);
        if (!sor.empty() && sor.back() == '\r') sor.remove_suffix(1);
        if (!sor.empty()) sorok.push_back(sor);
    }
    return sorok;
}

std::optional<std::string> TKonyvjelzok::BetoltesSzovegbol(std::string_view szoveg,
                                                           const std::filesystem::path& fajl) {
    fajl_ = fajl;
    lista_.clear();
    hibasSorok_.clear();
    int rosszak = 0;
    for (const std::string_view sor : Sorok(szoveg)) {
        // A second line of the same name is kept as it is, not merged into the first.
        if (auto k = SorOlvasas(sor); k && !Keres(k->nev)) {
            lista_.push_back(std::move(*k));
        } else {
            hibasSorok_.emplace_back(sor);
            ++rosszak;
        }
    }
    // Taken from Szoveg, not from the raw text, because Osszefesules looks up the output of
    // SorIras in it.
    betoltottSorok_ = SorHalmaz(Szoveg());
    if (rosszak == 0) return std::nullopt;
    return "A(z) \"" + Ut(fajl_) + "\" könyvjelzőfájl " + std::to_string(rosszak) +
           " hibás sorát a program nem vette figyelembe (a fájlban megmaradnak).";
}

std::set<std::string> TKonyvjelzok::SorHalmaz(std::string_view szoveg) {
    std::set<std::string> halmaz;
    for (const std::string_view sor : Sorok(szoveg)) halmaz.emplace(sor);
    return halmaz;
}

// Example: A and B were loaded, B was deleted here, and the file now holds A, B and C. A and B are
// in the snapshot and are skipped, C is appended, and B stays deleted.
void TKonyvjelzok::Osszefesules(std::string_view most) {
    for (const std::string_view sor : Sorok(most)) {
        // A line that was there at the last load or save is either still in the list or was
        // deleted here; only the lines another program wrote since then are taken over.
        if (betoltottSorok_.contains(std::string(sor))) continue;
        auto k = SorOlvasas(sor);
        if (!k) {
            // After a failed save such a line is in hibasSorok_ but not yet in the snapshot, so
            // the next save meets it again; this search keeps it from being added twice.
            if (std::find(hibasSorok_.begin(), hibasSorok_.end(), sor) == hibasSorok_.end()) {
                hibasSorok_.emplace_back(sor);
            }
            continue;
        }
        const auto i = Keres(k->nev);
        // A bookmark changed on both sides keeps this program's view.
        if (!i) {
            lista_.push_back(std::move(*k));
        } else if (betoltottSorok_.contains(SorIras(lista_[*i]))) {
            lista_[*i] = std::move(*k);
        }
    }
}

std::string TKonyvjelzok::Szoveg() const {
    std::string szoveg;
    for (const auto& k : lista_) szoveg += SorIras(k) + "\n";
    // A kept line keeps a carriage return at its end: the next read takes one off every line.
    for (const auto& s : hibasSorok_) szoveg += s + (s.ends_with('\r') ? "\r\n" : "\n");
    // A kept line that begins with a byte order mark would lose it to the next read.
    if (szoveg.starts_with(Bom)) szoveg.insert(0, Bom);
    return szoveg;
}

std::optional<std::string> TKonyvjelzok::Mentes() {
    if (!felulirhato_) {
        return "A(z) \"" + Ut(fajl_) +
               "\" könyvjelzőfájl nem olvasható, ezért a program nem írja felül. A könyvjelzők a program "
               "bezárásáig megmaradnak.";
    }
    const auto hiba = platform::fajlFrissites(fajl_, LegfeljebbBajt, [this](std::string_view most) {
        Osszefesules(most);
        return Szoveg();
    });
    if (hiba)
        return "A könyvjelzők nem menthetők.\n" + *hiba + "\nA könyvjelzők a program bezárásáig megmaradnak.";
    // Only after a successful write: until then the snapshot has to go on describing the file, not
    // the list.
    betoltottSorok_ = SorHalmaz(Szoveg());
    return std::nullopt;
}

// Compares bytes, so case matters. Loading, merging and Beallit look a name up here before adding
// it, which keeps names unique.
std::optional<std::size_t> TKonyvjelzok::Keres(std::string_view nev) const {
    for (std::size_t i = 0; i < lista_.size(); ++i) {
        if (lista_[i].nev == nev) return i;
    }
    return std::nullopt;
}

void TKonyvjelzok::Beallit(TKonyvjelzo konyvjelzo) {
    if (auto i = Keres(konyvjelzo.nev)) {
        lista_[*i] = std::move(konyvjelzo);
    } else {
        lista_.push_back(std::move(konyvjelzo));
    }
}

// An index past the end is ignored; later bookmarks move down by one. The deleted line stays in
// the snapshot, which stops the next merge from bringing it back.
void TKonyvjelzok::Torles(std::size_t index) {
    if (index < lista_.size()) lista_.erase(lista_.begin() + static_cast<std::ptrdiff_t>(index));
}

}  // namespace viruraro
