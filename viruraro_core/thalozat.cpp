#include "viruraro_core/thalozat.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstring>
#include <limits>
#include <vector>

#include "platform/cp1250.h"
#include "platform/fajlolvasas.h"
#include "viruraro_core/tsorolvaso.h"

namespace viruraro {

namespace {

constexpr const char* PontFajl = "pontok.txt";
constexpr const char* ElFajl = "elek.txt";

// A start at or past the end gives an empty field, since substr throws when the start is past the
// end. A line that ends inside the field gives the shorter rest.
std::string_view Mezo(std::string_view sor, std::size_t kezdet, std::size_t hossz) {
    if (kezdet >= sor.size()) return {};
    return sor.substr(kezdet, hossz);
}

// Leading spaces and a sign are allowed; nothing may follow the digits.
std::optional<std::int32_t> EgeszSzam(std::string_view mezo) {
    const char* p = mezo.data();
    const char* const vege = p + mezo.size();
    while (p < vege && *p == ' ') ++p;
    // from_chars reads a minus itself but no plus, and no second sign after one.
    if (p < vege && *p == '+' && (++p == vege || *p == '-')) return std::nullopt;
    std::int32_t ertek = 0;
    const auto [utana, hiba] = std::from_chars(p, vege, ertek);
    if (hiba != std::errc{} || utana != vege) return std::nullopt;
    return ertek;
}

std::string SorHiba(const char* fajl, int sor, const std::string& szoveg) {
    return "Hiba a(z) \"" + std::string(fajl) + "\" fájl " + std::to_string(sor) + ". sorában: " + szoveg;
}

std::string MappaMegjegyzes(const std::filesystem::path& mappa) {
    std::error_code hiba;
    // If the absolute path cannot be formed, the folder is shown as it was given.
    auto teljes = std::filesystem::absolute(mappa, hiba);
    if (hiba) teljes = mappa;
    return "\n(Mappa: " + teljes.lexically_normal().string() + ")";
}

// The largest file taken: a line of a valid file is short, but text after its fields is allowed.
constexpr std::size_t LegnagyobbSor = 1024;

std::optional<std::string> FajlOlvasas(const std::filesystem::path& utvonal, std::size_t sorok,
                                       std::string& tartalom) {
    platform::OlvasottFajl fajl = platform::fajlOlvasas(utvonal, sorok * LegnagyobbSor);
    if (!fajl.rendben())
        return "A(z) \"" + utvonal.filename().string() + "\" fájl nem nyitható meg. " + fajl.ok;
    tartalom = std::move(fajl.tartalom);
    return std::nullopt;
}

}  // namespace

// The tables have a fixed size, so the limits are clamped to it: a request for 20000 points
// becomes 10000, a negative one 0.
THalozat::THalozat(int maxPont, int maxEl)
    : maxPont_(std::clamp(maxPont, 0, MaxPont)), maxEl_(std::clamp(maxEl, 0, MaxEl)) {
    Urit();
}

// Leaves a state the accessors can work with: no points, a scale of 1 and a 2 x 2 extent. The
// entry elsoEl_[1] = 1 closes the forward star for zero points. Warnings are cleared too.
void THalozat::Urit() {
    figyelmeztetesek_.clear();
    pontSzam_ = 0;
    elSzam_ = 0;
    elsoEl_[1] = 1;
    minX_ = minY_ = 0.0;
    maxX_ = maxY_ = 2.0;
    skala_ = 1.0;
}

std::optional<std::string> THalozat::HalozatBetoltes(int W, int H, const std::filesystem::path& mappa) {
    std::string pontok, elek;
    std::optional<std::string> hiba =
        FajlOlvasas(mappa / PontFajl, static_cast<std::size_t>(maxPont_) + 1, pontok);
    if (!hiba) {
        hiba = FajlOlvasas(mappa / ElFajl, static_cast<std::size_t>(maxEl_) + 1, elek);
        if (hiba) {
            // The points are read before the edge file is opened, so a bad point line comes first.
            if (auto pontHiba = HalozatBetoltesSzovegbol(W, H, pontok, "")) hiba = pontHiba;
            Urit();
        } else {
            hiba = HalozatBetoltesSzovegbol(W, H, pontok, elek);
        }
    } else {
        Urit();
    }
    const std::string megjegyzes = MappaMegjegyzes(mappa);
    for (auto& f : figyelmeztetesek_) f += megjegyzes;
    if (hiba) *hiba += megjegyzes;
    return hiba;
}

std::optional<std::string> THalozat::HalozatBetoltesSzovegbol(int W, int H, std::string_view pontok,
                                                              std::string_view elek) {
    figyelmeztetesek_.clear();
    minX_ = minY_ = 2147483647.0;
    maxX_ = maxY_ = -2147483647.0;
    auto hiba = PontokBetoltese(pontok);
    if (!hiba) hiba = ElekBetoltese(elek);
    if (hiba) {
        // A half-read network would leave the view without a scale: show an empty map instead.
        Urit();
        return hiba;
    }
    // Points that all share one x would make the division below a division by zero, so a lone
    // point at x = 500 gets the range 500 to 502.
    if (maxX_ == minX_) maxX_ += 2.0;
    if (maxY_ == minY_) maxY_ += 2.0;
    // Ten pixels are held back in each direction and the smaller ratio wins, so both directions
    // fit undistorted. With W = 810, H = 610 and an extent of 400 x 600 the ratios are 2.0 and
    // 1.0, and the scale is 1.0.
    const double vizszintes = (W - 10) / (maxX_ - minX_);
    const double fuggoleges = (H - 10) / (maxY_ - minY_);
    skala_ = std::min(vizszintes, fuggoleges);
    return std::nullopt;
}

// One point a line: identifier in columns 0-5, x in 6-15, y in 16-25, counted from 0. As x must
// hold a digit, an accepted line is longer than six characters, so a stored identifier is a full
// six bytes, spaces included.
std::optional<std::string> THalozat::PontokBetoltese(std::string_view szoveg) {
    pontSzam_ = 0;
    TSorOlvaso olvaso(szoveg);
    std::string_view sor;
    int n = 0;
    int elsoRossz = 0;  // the first line whose identifier does not follow the previous one
    while (olvaso.Kovetkezo(sor)) {
        // Checked before anything is stored, so the tables are not written past maxPont_.
        if (n == maxPont_) {
            return "A(z) \"" + std::string(PontFajl) + "\" fájlban " + std::to_string(maxPont_) +
                   "-nél több pont van; a betöltés leáll.";
        }
        const auto x = EgeszSzam(Mezo(sor, 6, 10));
        // y is parsed only after a good x, so the message below quotes the first bad field of the
        // line.
        const auto y = x ? EgeszSzam(Mezo(sor, 16, 10)) : std::nullopt;
        if (!x || !y) {
            const auto mezo = Mezo(sor, x ? 16 : 6, 10);
            std::string uzenet = "\"";
            uzenet.append(platform::cp1250ToUtf8Lossy(mezo)).append("\" nem érvényes egész szám.");
            return SorHiba(PontFajl, olvaso.SorSzam(), uzenet);
        }
        ++n;
        pontAzon_[n].Beallit(Mezo(sor, 0, 6));
        pontKulcs_[n] = AzonKulcs(pontAzon_[n].Nezet());
        // An equal key counts as out of order too, since a search could then return either of the
        // two points. Only the first such line is remembered.
        if (n > 1 && elsoRossz == 0 && pontKulcs_[n] <= pontKulcs_[n - 1]) elsoRossz = olvaso.SorSzam();
        pontX_[n] = *x;
        pontY_[n] = *y;
        if (*x < minX_) minX_ = *x;
        if (*x > maxX_) maxX_ = *x;
        if (*y < minY_) minY_ = *y;
        if (*y > maxY_) maxY_ = *y;
    }
    pontSzam_ = static_cast<std::uint16_t>(n);
    if (elsoRossz != 0) {
        // The edges find their points by binary search, so many of them will be missing.
        figyelmeztetesek_.push_back("A(z) \"" + std::string(PontFajl) +
                                    "\" fájl azonosítói nincsenek növekvő sorrendben: az első hibás a(z) " +
                                    std::to_string(elsoRossz) + ". sor (\"" +
                                    platform::cp1250ToUtf8Lossy(pontAzon_[elsoRossz].Nezet()) +
                                    "\"). Az élek egy része ezért nem tölthető be.");
    }
    return std::nullopt;
}

std::optional<std::string> THalozat::ElekBetoltese(std::string_view szoveg) {
    TSorOlvaso olvaso(szoveg);
    std::string_view sor;
    int k = 0;
    int elozo = 0;
    int kihagyott = 0;
    int elsoKihagyott = 0;
    std::string_view elsoKihagyottSor;
    // Identifiers in strictly ascending order (the usual case): the binary search finds exactly
    // the one equal key, so a hash table of the keys gives the same answers faster. Otherwise
    // every lookup is the binary search itself, whose misses the loader must keep.
    bool rendezett = true;
    for (int i = 2; i <= pontSzam_ && rendezett; ++i) rendezett = pontKulcs_[i - 1] < pontKulcs_[i];
    if (rendezett) KulcsTablaEpites();
    const auto kulcsKeres = [&](std::uint64_t kulcs) -> TKeresEredmeny {
        if (!rendezett) return KulcsKeres(kulcs);
        // The key sits in the slot: one load decides, the point's own key is not read.
        for (std::size_t h = TablaHely(kulcs);; h = (h + 1) & (kulcsTabla_.size() - 1)) {
            const TKulcsHely& hely = kulcsTabla_[h];
            if (hely.kulcs == kulcs) return {hely.index != 0, hely.index};
            if (hely.index == 0) return {};
        }
    };
    // The key of the six bytes at p, when eight can be read there (see AzonKulcs).
    const auto teljesKulcs = [](const char* p) {
        std::uint64_t szo;
        std::memcpy(&szo, p, 8);
        if constexpr (std::endian::native == std::endian::little) szo = __builtin_bswap64(szo);
        return (szo >> 16) << 8 | 6;
    };
    const char* const vege = szoveg.data() + szoveg.size();
    std::uint64_t elozoKezdoKulcs = 0;
    TKeresEredmeny elozoKezdo;
    const auto keres = [&](std::string_view sor, std::size_t kezdet, bool kezdoAzon) {
        const bool egesz = sor.size() >= kezdet + 6 && sor.data() + kezdet + 8 <= vege;
        const std::uint64_t kulcs =
            egesz ? teljesKulcs(sor.data() + kezdet) : AzonKulcs(Mezo(sor, kezdet, 6));
        if (!kezdoAzon) return kulcsKeres(kulcs);
        // A point's outgoing edges follow one another: its start needs one lookup.
        if (kulcs != elozoKezdoKulcs || kulcs == 0) {
            elozoKezdoKulcs = kulcs;
            elozoKezdo = kulcsKeres(kulcs);
        }
        return elozoKezdo;
    };
    while (olvaso.Kovetkezo(sor)) {
        const auto kezdo = keres(sor, 0, true);
        const auto veg = keres(sor, 6, false);
        if (!kezdo.talalt || !veg.talalt) {
            // An empty line holds no edge; anything else that is dropped is reported.
            if (!sor.empty()) {
                if (kihagyott++ == 0) {
                    elsoKihagyott = olvaso.SorSzam();
                    elsoKihagyottSor = sor;
                }
            }
            continue;
        }
        if (k == maxEl_) {
            return "A(z) \"" + std::string(ElFajl) + "\" fájlban " + std::to_string(maxEl_) +
                   "-nél több él van; a betöltés leáll.";
        }
        ++k;
        const int s = kezdo.index;
        for (int p = elozo + 1; p <= s; ++p) elsoEl_[p] = static_cast<std::uint16_t>(k);
        vegPont_[k] = veg.index;
        utNev_[k].Beallit(Mezo(sor, 12, 13));
        elozo = s;
    }
    for (int p = elozo + 1; p <= pontSzam_ + 1; ++p) elsoEl_[p] = static_cast<std::uint16_t>(k + 1);
    elSzam_ = static_cast<std::uint16_t>(k);
    if (kihagyott > 0) {
        figyelmeztetesek_.push_back(
            "A(z) \"" + std::string(ElFajl) + "\" fájl " + std::to_string(kihagyott) +
            " sorát kihagytam, mert a kezdő- vagy végpontja nincs a pontok között. Az "
            "első ilyen a(z) " +
            std::to_string(elsoKihagyott) + ". sor: \"" +
            platform::cp1250ToUtf8Lossy(elsoKihagyottSor.substr(0, 40)) + "\"");
    }
    return std::nullopt;
}

std::size_t THalozat::TablaHely(std::uint64_t kulcs) {
    return static_cast<std::size_t>((kulcs * 0x9E3779B97F4A7C15ull) >> (64 - TablaBit));
}

void THalozat::KulcsTablaEpites() {
    kulcsTabla_.fill({});
    for (int i = 1; i <= pontSzam_; ++i) {
        std::size_t h = TablaHely(pontKulcs_[i]);
        while (kulcsTabla_[h].index != 0) h = (h + 1) & (kulcsTabla_.size() - 1);
        kulcsTabla_[h] = {pontKulcs_[i], static_cast<std::uint16_t>(i)};
    }
}

// Six bytes, padded with zeros, then the length: "AB" gives 0x41420000000002. The length keeps a
// short identifier apart from one that really ends in zero bytes.
std::uint64_t THalozat::AzonKulcs(std::string_view azon) {
    azon = azon.substr(0, 6);
    std::uint64_t kulcs = 0;
    for (std::size_t i = 0; i < 6; ++i) {
        kulcs = kulcs << 8 | (i < azon.size() ? static_cast<unsigned char>(azon[i]) : 0u);
    }
    return kulcs << 8 | azon.size();
}

TKeresEredmeny THalozat::PontKeres(std::string_view azon) const {
    return KulcsKeres(AzonKulcs(azon));
}

// On a miss lo is the insertion place. Among the keys 10, 20, 30 a search for 25 probes 2, then 3,
// and ends with lo = 3, hi = 2; with no points it returns 1.
TKeresEredmeny THalozat::KulcsKeres(std::uint64_t kulcs) const {
    int lo = 1, hi = pontSzam_;
    while (hi >= lo) {
        const int kozep = (lo + hi) / 2;
        const std::uint64_t k = pontKulcs_[kozep];
        if (kulcs == k) return {true, static_cast<std::uint16_t>(kozep)};
        // Written without branches on the order: the searched keys are unpredictable.
        const bool kisebb = kulcs < k;
        hi = kisebb ? kozep - 1 : hi;
        lo = kisebb ? lo : kozep + 1;
    }
    return {false, static_cast<std::uint16_t>(lo)};
}

// Scans the start's outgoing range, so kezdo must be a loaded point. Of parallel edges the last
// one wins, and 0 means no edge.
int THalozat::ElKeres(int kezdo, int veg) const {
    int talalat = 0;
    for (int j = elsoEl_[kezdo]; j < elsoEl_[kezdo + 1]; ++j) {
        if (vegPont_[j] == veg) talalat = j;
    }
    return talalat;
}

}  // namespace viruraro
