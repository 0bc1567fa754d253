/*
 * Ranks the taken seats by repeated selection: a pass picks the best seat still left, then derives
 * its place and label from the row added before it.
 */
#include "tippkaro/game/vegeredmeny.h"

namespace tippkaro {

std::vector<THelyezes> Vegeredmeny(const TUlesrend& ulesrend, const std::array<int, 5>& osszPont) {
    std::vector<THelyezes> sorok;
    TUlesrend hatraVan = ulesrend;
    for (int sor = 0; sor < JatekosokSzama(ulesrend); ++sor) {
        int legjobb = 0;
        for (int szek = 1; szek <= 5; ++szek) {
            // The strict comparison leaves a tie with the lower seat.
            if (hatraVan[szek - 1] && (legjobb == 0 || osszPont[szek - 1] > osszPont[legjobb - 1])) {
                legjobb = szek;
            }
        }
        hatraVan[legjobb - 1] = false;
        THelyezes helyezes{legjobb, osszPont[legjobb - 1], 1, "1."};
        if (!sorok.empty()) {
            const THelyezes& elozo = sorok.back();
            const bool holtverseny = elozo.Pont == helyezes.Pont;
            // Totals of 30, 30 and 20 give the places 1, 1 and 2.
            helyezes.Hely = holtverseny ? elozo.Hely : elozo.Hely + 1;
            helyezes.Cimke = holtverseny ? "" : std::to_string(helyezes.Hely) + ".";
        }
        sorok.push_back(helyezes);
    }
    return sorok;
}

}  // namespace tippkaro
