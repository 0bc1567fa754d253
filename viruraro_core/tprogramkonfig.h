#pragma once

#include <string>
#include <vector>

namespace viruraro {

// What a menu item does; the window logic handles the shared ones and hands the rest back.
enum class TParancs { Pont, El, Kilepes, Kezdokep, Beallitasok, Nagyitas, Vissza, Elore, Mozgatas };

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
};

}  // namespace viruraro
