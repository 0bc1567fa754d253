#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace viruraro {

// What a menu item does; the window logic handles the shared ones and hands the rest back.
enum class TParancs { Pont, El, Kilepes, Kezdokep, Beallitasok, Nagyitas, Vissza, Elore, Mozgatas, Kereses, Ritkitas,
                      Meres, Utvonal, Sugo };

struct TMenuPont {
    std::string nev;             // "mp1_1": the key and row come from it
    std::string felirat;         // "&Pont"
    std::string gyorsbillentyu;  // "F5", "Ctrl+B" or empty
    TParancs parancs;
    bool elvalasztoElotte = false;
};

struct TFoMenu {
    std::string felirat;
    std::vector<TMenuPont> pontok;
};

// One program built on the shared core: its settings files and its menus.
struct TProgramKonfig {
    int rekordSzam = 12;
    std::string alapBeallitasFajl;
    std::string kiterjesztes;
    std::vector<TFoMenu> menuk;
    std::vector<TMenuPont> felugroMenu;
    // Settings dialog: its caption shows the whole settings file name, or only its file-name part.
    bool cimbenTeljesNev = true;
    // "Betöltés" and "Ment másként" also make the file's settings the ones "Mégsem" returns to.
    bool mentettFajlMuvelettel = false;
    // When set, the settings dialog's file dialogs start here and its default file is the one in
    // this folder; otherwise they use the working folder and the bare default name.
    std::filesystem::path programMappa;
};

// The "Információ" menu, the same in both programs.
inline TFoMenu InformacioMenu() {
    return {"&Információ",
            {{"mp1_1", "&Pont", "", TParancs::Pont},
             {"mp1_2", "É&l", "", TParancs::El},
             {"mp1_4", "&Keresés...", "Ctrl+F", TParancs::Kereses},
             {"mp1_5", "&Távolságmérés", "", TParancs::Meres, true},
             {"mp1_6", "Út&vonal", "", TParancs::Utvonal},
             {"mp1_3", "&Kilépés", "", TParancs::Kilepes, true}}};
}

}  // namespace viruraro
