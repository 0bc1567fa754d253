/*
 * Builds the configuration once, on the first call, and returns the same constant object by
 * reference from then on; the initialisers are positional, so their order must follow the fields
 * of TProgramKonfig.
 */
#include "viruraro/virurarokonfig.h"

namespace viruraro {

const TProgramKonfig& ViruraroKonfig() {
    static const TProgramKonfig konfig{
        12,
        "CfgDefault",
        "cfg",
        {InformacioMenu(),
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
