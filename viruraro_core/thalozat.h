#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "viruraro_core/tfixszoveg.h"

namespace viruraro {

using TAzon = TFixSzoveg<6>;
using TUtNev = TFixSzoveg<13>;

struct TKeresEredmeny {
    bool talalt = false;
    std::uint16_t index = 0;  // the match, or where the key would be inserted
};

// The directed road network: fixed 1-based tables (index 0 = none), edges grouped by start
// point in a forward star. About 1.1 MB, so it is created once on the heap and refilled.
class THalozat {
public:
    static constexpr int MaxPont = 10000;
    static constexpr int MaxEl = 60000;

    // A smaller capacity lets tests reach the overflow paths with short files.
    explicit THalozat(int maxPont = MaxPont, int maxEl = MaxEl);

    // Reads "pontok.txt" and "elek.txt" from the folder and fits the network into W x H pixels.
    // On failure the network is left empty and a Hungarian message naming the folder is returned.
    std::optional<std::string> HalozatBetoltes(int W, int H, const std::filesystem::path& mappa);
    // The same over the files' contents; the names only label the messages.
    std::optional<std::string> HalozatBetoltesSzovegbol(int W, int H, std::string_view pontok,
                                                        std::string_view elek);
    void Urit();
    // What the last load kept but the user should know: identifiers out of order, skipped edge
    // lines. Hungarian, one message each.
    const std::vector<std::string>& Figyelmeztetesek() const { return figyelmeztetesek_; }

    TKeresEredmeny PontKeres(std::string_view azon) const;
    int KimenoElekSzama(int i) const { return ElsoEl(i + 1) - ElsoEl(i); }
    int ElKeres(int kezdo, int veg) const;
    double AlapX(int i) const { return (pontX_[i] - minX_) * skala_; }
    double AlapY(int i) const { return (pontY_[i] - minY_) * skala_; }

    int PontSzam() const { return pontSzam_; }
    std::string_view PontAzon(int i) const { return pontAzon_[i].Nezet(); }
    std::int32_t PontX(int i) const { return pontX_[i]; }
    std::int32_t PontY(int i) const { return pontY_[i]; }
    int ElsoEl(int i) const { return elsoEl_[i]; }
    int ElSzam() const { return elSzam_; }
    int VegPont(int j) const { return vegPont_[j]; }
    std::string_view UtNev(int j) const { return utNev_[j].Nezet(); }
    double MinX() const { return minX_; }
    double MaxX() const { return maxX_; }
    double MinY() const { return minY_; }
    double MaxY() const { return maxY_; }
    double Skala() const { return skala_; }

private:
    // The identifier as a number in the same order as its bytes (a prefix sorts first), so the
    // search compares one integer per step.
    static std::uint64_t AzonKulcs(std::string_view azon);
    TKeresEredmeny KulcsKeres(std::uint64_t kulcs) const;
    // The open-addressing table of the keys the edges are loaded through (see ElekBetoltese).
    static std::size_t TablaHely(std::uint64_t kulcs);
    void KulcsTablaEpites();
    std::optional<std::string> PontokBetoltese(std::string_view szoveg);
    std::optional<std::string> ElekBetoltese(std::string_view szoveg);

    int maxPont_;
    int maxEl_;
    std::uint16_t pontSzam_ = 0;
    std::array<TAzon, MaxPont + 1> pontAzon_;
    std::array<std::uint64_t, MaxPont + 1> pontKulcs_{};
    struct TKulcsHely {
        std::uint64_t kulcs = 0;
        std::uint16_t index = 0;  // 0: an empty slot
    };
    static constexpr int TablaBit = 14;  // at least 1.6 slots a point
    std::array<TKulcsHely, std::size_t{1} << TablaBit> kulcsTabla_{};
    static_assert((1 << TablaBit) >= MaxPont * 8 / 5);
    std::array<std::int32_t, MaxPont + 1> pontX_{};
    std::array<std::int32_t, MaxPont + 1> pontY_{};
    std::array<std::uint16_t, MaxPont + 2> elsoEl_{};
    std::uint16_t elSzam_ = 0;
    std::array<std::uint16_t, MaxEl + 1> vegPont_{};
    std::array<TUtNev, MaxEl + 1> utNev_;
    double minX_ = 0, maxX_ = 0, minY_ = 0, maxY_ = 0;
    double skala_ = 1.0;
    std::vector<std::string> figyelmeztetesek_;
};

}  // namespace viruraro
