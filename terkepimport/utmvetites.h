#pragma once

#include <utility>

struct pj_ctx;
struct PJconsts;

namespace terkepimport {

// WGS84 degrees to metres in the UTM zone of a given centre (north up), through PROJ.
class TUtmVetites {
public:
    // Throws TImportHiba when PROJ cannot set up the zone.
    TUtmVetites(double kozepLon, double kozepLat);
    ~TUtmVetites();
    TUtmVetites(const TUtmVetites&) = delete;
    TUtmVetites& operator=(const TUtmVetites&) = delete;

    int Zona() const { return zona_; }
    bool Deli() const { return deli_; }
    // Easting and northing in metres.
    std::pair<double, double> Vetit(double lon, double lat) const;

private:
    int zona_;
    bool deli_;
    pj_ctx* kornyezet_;
    PJconsts* atalakitas_;
};

}  // namespace terkepimport
