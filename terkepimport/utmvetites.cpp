/*
 * Projects longitude and latitude in degrees to metres in one UTM zone through PROJ. The
 * constructor picks zone and hemisphere from a centre point and Vetit uses them for every point,
 * so points beyond the zone's edge stay on the same grid.
 */
#include "terkepimport/utmvetites.h"

#include <proj.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "terkepimport/importhiba.h"

namespace terkepimport {

// The zone for 17.79 is floor(197.79 / 6) + 1 = 33; longitude 180 would give 61 and is clamped to
// 60.
TUtmVetites::TUtmVetites(double kozepLon, double kozepLat)
    : zona_(std::clamp(static_cast<int>(std::floor((kozepLon + 180.0) / 6.0)) + 1, 1, 60)),
      deli_(kozepLat < 0),
      kornyezet_(proj_context_create()) {
    // A plain pipeline needs none of PROJ's database files.
    const std::string leiras =
        "+proj=pipeline +step +proj=unitconvert +xy_in=deg +xy_out=rad +step +proj=utm +zone=" +
        std::to_string(zona_) + (deli_ ? " +south" : "") + " +ellps=WGS84";
    atalakitas_ = kornyezet_ ? proj_create(kornyezet_, leiras.c_str()) : nullptr;
    if (!atalakitas_) {
        // The destructor does not run after a throw here, so the context is freed by hand.
        if (kornyezet_) proj_context_destroy(kornyezet_);
        throw TImportHiba("A koordináták nem vetíthetők az UTM " + std::to_string(zona_) +
                          ". zónájába (a PROJ könyvtár hibája).");
    }
}

TUtmVetites::~TUtmVetites() {
    // The transformation goes before the context it was made in.
    proj_destroy(atalakitas_);
    proj_context_destroy(kornyezet_);
}

std::pair<double, double> TUtmVetites::Vetit(double lon, double lat) const {
    const PJ_COORD be = proj_coord(lon, lat, 0, 0);
    const PJ_COORD ki = proj_trans(atalakitas_, PJ_FWD, be);
    return {ki.xy.x, ki.xy.y};
}

}  // namespace terkepimport
