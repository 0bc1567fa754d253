/*
 * Holds the two lists of the key dialog and moves keys between them. beallit must come first: it
 * sets the mode, which decides the starting list and which list eredmeny returns.
 */
#include "treeshow/app/kulcslistalogika.h"

#include "treeshow/app/kulcsszoveg.h"
#include "treeshow/app/ujfalogika.h"

namespace treeshow {

void KulcsListaLogika::beallit(Mod mod, const std::vector<std::string>& adatLista,
                               const std::vector<std::string>& sor) {
    mod_ = mod;
    // Keys already in the tree count towards the limit in hozzaad, although the insert mode does
    // not list them.
    faKulcsai_ = static_cast<int>(adatLista.size());
    toroltAdat_.clear();
    switch (mod) {
        case Mod::Beszuras:
            lista_.clear();
            break;
        case Mod::Torles:
            lista_ = adatLista;
            break;
        case Mod::Modositas:
            lista_ = sor;
            break;
    }
}

KulcsListaLogika::Megjelenes KulcsListaLogika::megjelenes(Mod mod) {
    switch (mod) {
        case Mod::Torles:
            return {"Elemek törlése", 22, "P-F fa pontjai", "Törölt pontok", false};
        case Mod::Modositas:
            return {"Elemek módosítása", 23, "P-F fa csúcsai", "Új elem:", true};
        case Mod::Beszuras:
            break;
    }
    return {"Új elem beszúrása", 21, "P-F fa új pontjai", "Új elem:", true};
}

bool KulcsListaLogika::hozzaad(const std::string& szoveg) {
    const int db = static_cast<int>(lista_.size());
    // The limit covers tree and list together: with 28 keys in the tree and 2 in the list, 28 + 2
    // >= 30 refuses the next one. The message, however, reports only the 2.
    if (szoveg.empty() || faKulcsai_ + db >= kMaxKulcsSzam || !ervenyesKulcsSzoveg(szoveg)) {
        uzenetek_.mutat(platform::UzenetTipus::Hiba, "Hiba", limitUzenet(db));
        return false;
    }
    lista_.push_back(szoveg);
    return true;
}

void KulcsListaLogika::balra(const std::vector<int>& kijeloltek) {
    for (auto& kulcs : kijeloltetKivesz(lista_, kijeloltek)) toroltAdat_.push_back(std::move(kulcs));
}

void KulcsListaLogika::jobbra(const std::vector<int>& kijeloltek) {
    for (auto& kulcs : kijeloltetKivesz(toroltAdat_, kijeloltek)) lista_.push_back(std::move(kulcs));
}

const std::vector<std::string>& KulcsListaLogika::eredmeny() const {
    // In the delete mode the result is what was moved out, not what remains.
    return mod_ == Mod::Torles ? toroltAdat_ : lista_;
}

}  // namespace treeshow
