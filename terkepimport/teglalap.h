#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace terkepimport {

// A rectangle in degrees (WGS84 longitude and latitude); the border belongs to it.
struct TTeglalap {
    double minLon = 0, minLat = 0, maxLon = 0, maxLat = 0;

    bool Benne(double lon, double lat) const {
        return lon >= minLon && lon <= maxLon && lat >= minLat && lat <= maxLat;
    }
    double KozepLon() const { return (minLon + maxLon) / 2; }
    double KozepLat() const { return (minLat + maxLat) / 2; }
    // The same centre, each side scaled by the factor.
    TTeglalap Kicsinyitve(double tenyezo) const;
    // Rounded to 0.00001 degrees towards the inside, so that its text never takes in more.
    TTeglalap BefeleKerekitve() const;
    // "minlon,minlat,maxlon,maxlat", as the command line and the dialog take it.
    std::string Szoveg() const;
};

struct TTeglalapElemzes {
    std::optional<TTeglalap> teglalap;
    std::string hiba;  // Hungarian, when the text is not a rectangle
};
// Four numbers separated by commas (spaces allowed); a decimal comma is not accepted, the
// comma separates the numbers.
TTeglalapElemzes TeglalapElemzes(std::string_view szoveg);

}  // namespace terkepimport
