#include "viruraro/virurarokonfig.h"

namespace viruraro {

const TProgramKonfig& ViruraroKonfig() {
    static const TProgramKonfig konfig{
        12,
        "CfgDefault",
        "cfg",
        {{"&Információ",
          {{"mp1_1", "&Pont", "", TParancs::Pont},
           {"mp1_2", "É&l", "", TParancs::El},
           {"mp1_4", "&Keresés...", "Ctrl+F", TParancs::Kereses},
           {"mp1_5", "&Távolságmérés", "", TParancs::Meres, true},
           {"mp1_6", "Út&vonal", "", TParancs::Utvonal},
           {"mp1_3", "&Kilépés", "", TParancs::Kilepes, true}}},
         {"&Rajzolás",
          {{"mp2_1", "&Kezdőkép", "F5", TParancs::Kezdokep},
           {"mp2_2", "&Beállítások...", "Ctrl+B", TParancs::Beallitasok},
           {"mp2_3", "&Feliratok ritkítása", "", TParancs::Ritkitas, true}}},
         {"&Súgó", {{"mp3_1", "&Tartalom", "F1", TParancs::Sugo}}}},
        {{"pm2_1", "&Kezdőkép", "", TParancs::Kezdokep},
         {"pm2_2", "&Beállítások...", "", TParancs::Beallitasok}},
        true,
        false,
        {},
    };
    return konfig;
}

}  // namespace viruraro
