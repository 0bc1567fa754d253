/*
 * Copies the rule fields out of the settings record into a new rules record, so later settings
 * changes do not alter it.
 */
#include "tippkaro/net/beallitottszabalyok.h"

namespace tippkaro {

JatekSzabalyok BeallitottSzabalyok(const TBeallitasok& b) {
    JatekSzabalyok sz;
    sz.JatekHossz = b.JatekHossz;
    sz.NyiltLapok = b.NyiltLapok;
    sz.AdutRakniKotelezo = b.AdutRakniKotelezo;
    sz.UtesPontMindenkinek = b.UtesPontMindenkinek;
    sz.UtesPont = b.UtesPont;
    sz.BuntetoPont = b.BuntetoPont;
    sz.PluszPont = b.PluszPont;
    return sz;
}

}  // namespace tippkaro
