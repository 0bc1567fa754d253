/*
 * Turns typed text into a rectangle of degrees and a rectangle back into such text.
 * TeglalapElemzes reads four numbers in the order west, south, east, north and yields either the
 * rectangle or a Hungarian message. BefeleKerekitve and Szoveg belong together: both work with
 * five decimals, so a rectangle rounded first loses nothing more when printed.
 */
#include "terkepimport/teglalap.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace terkepimport {

namespace {

constexpr const char* Forma =
    "A téglalapot négy, vesszővel elválasztott számmal kell megadni fokban: "
    "nyugati hosszúság, déli szélesség, keleti hosszúság, északi szélesség (például "
    "17.74,46.33,17.84,46.40).";

std::string_view Vag(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

}  // namespace

TTeglalap TTeglalap::Kicsinyitve(double tenyezo) const {
    const double fl = (maxLon - minLon) * tenyezo / 2, fs = (maxLat - minLat) * tenyezo / 2;
    return {KozepLon() - fl, KozepLat() - fs, KozepLon() + fl, KozepLat() + fs};
}

TTeglalap TTeglalap::BefeleKerekitve() const {
    constexpr double Lepes = 1e5;
    // The lower edges go up and the upper ones down: a west edge of 17.123456 becomes 17.12346, an
    // east one 17.12345.
    return {std::ceil(minLon * Lepes) / Lepes, std::ceil(minLat * Lepes) / Lepes,
            std::floor(maxLon * Lepes) / Lepes, std::floor(maxLat * Lepes) / Lepes};
}

std::string TTeglalap::Szoveg() const {
    char puffer[128];
    std::snprintf(puffer, sizeof puffer, "%.5f,%.5f,%.5f,%.5f", minLon, minLat, maxLon, maxLat);
    return puffer;
}

TTeglalapElemzes TeglalapElemzes(std::string_view szoveg) {
    std::array<double, 4> ertek{};
    std::size_t eleje = 0;
    for (std::size_t i = 0; i < ertek.size(); ++i) {
        const std::size_t vesszo = szoveg.find(',', eleje);
        // A comma must follow each of the first three numbers and none the fourth, so 17,46,18
        // fails at the third number and a list of five fails at the fourth.
        if ((i < 3) != (vesszo != std::string_view::npos)) return {std::nullopt, Forma};
        const std::string_view resz =
            Vag(szoveg.substr(eleje, vesszo == std::string_view::npos ? szoveg.npos : vesszo - eleje));
        const auto [vege, hiba] = std::from_chars(resz.data(), resz.data() + resz.size(), ertek[i]);
        // The end pointer must reach the end of the piece, or 46x would pass as 46.
        if (resz.empty() || hiba != std::errc{} || vege != resz.data() + resz.size())
            return {std::nullopt, Forma};
        // After the fourth number vesszo is npos and this wraps to 0, but the loop ends there.
        eleje = vesszo + 1;
    }
    const TTeglalap t{ertek[0], ertek[1], ertek[2], ertek[3]};
    if (t.minLon < -180 || t.maxLon > 180 || t.minLat < -85 || t.maxLat > 85) {
        return {std::nullopt,
                "A téglalap kilóg a térképről: a hosszúság -180 és 180, a szélesség -85 és 85 fok "
                "közé essen."};
    }
    if (t.minLon >= t.maxLon || t.minLat >= t.maxLat) {
        return {std::nullopt,
                "A téglalap üres: a nyugati hosszúság legyen kisebb a keletinél, a déli szélesség "
                "az északinál."};
    }
    return {t, {}};
}

}  // namespace terkepimport
