/*
 * Builds the one value that configures the shared window for this program, from menus, shortcuts
 * and default file names. The pop-up items repeat two main-menu commands under names of their own,
 * so disabling mp4_1 leaves pm4_1 enabled.
 */
#include "fokuszolo/fokuszolokonfig.h"

namespace fokuszolo {

using viruraro::TParancs;

viruraro::TProgramKonfig FokuszoloKonfig(std::filesystem::path programMappa) {
    // The values go in by position: their order must stay that of the fields in TProgramKonfig.
    return viruraro::TProgramKonfig{
        2,
        "CfgDefault.set",
        "set",
        {viruraro::InformacioMenu(),
         {"&Rajzolás",
          {{MenuNagyitas, "&Nagyítás", "", TParancs::Nagyitas},
           {MenuKezdokep, "&Kezdőkép", "", TParancs::Kezdokep},
           {MenuVissza, "&Vissza", "F7", TParancs::Vissza},
           {MenuElore, "&Előre", "F8", TParancs::Elore},
           {MenuMozgatas, "&Mozgatás", "Ctrl+M", TParancs::Mozgatas},
           {"mp4_6", "&Beállítások...", "Ctrl+B", TParancs::Beallitasok, true},
           {"mp4_7", "&Feliratok ritkítása", "", TParancs::Ritkitas}}},
         {"&Súgó", {{"mp5_1", "&Tartalom", "F1", TParancs::Sugo}}}},
        {{"pm4_1", "&Nagyítás", "", TParancs::Nagyitas},
         {"pm4_6", "&Beállítások...", "Ctrl+B", TParancs::Beallitasok}},
        false,
        true,
        std::move(programMappa),
    };
}

}  // namespace fokuszolo
