#pragma once

#include <string>
#include <vector>

#include "platform/uzenetek.h"

namespace treeshow {

// The key-list dialog without its widgets: one dialog in three modes.
class KulcsListaLogika {
public:
    enum class Mod { Beszuras, Torles, Modositas };

    // What the dialog shows in a mode.
    struct Megjelenes {
        std::string felirat;
        int sugoKornyezet = 0;
        std::string listaCimke;
        std::string bevCimke;
        // Bevitel, Hozzaad and Torles; otherwise ToroltAdat, Balra and Jobbra.
        bool bevitelLathato = true;
    };

    explicit KulcsListaLogika(platform::UzenetAblakok& uzenetek) : uzenetek_(uzenetek) {}

    // The main window prepares the dialog: `adatLista` are the keys in the tree, `sor` the pending queue.
    void beallit(Mod mod, const std::vector<std::string>& adatLista, const std::vector<std::string>& sor);

    static Megjelenes megjelenes(Mod mod);

    // False (after the limit message) when the text is refused.
    bool hozzaad(const std::string& szoveg);
    // "Törlés" and the upper arrow: the selected entries of Lista go to the end of ToroltAdat.
    void balra(const std::vector<int>& kijeloltek);
    // The lower arrow: the selected entries of ToroltAdat go to the end of Lista.
    void jobbra(const std::vector<int>& kijeloltek);

    const std::vector<std::string>& lista() const { return lista_; }
    const std::vector<std::string>& toroltAdat() const { return toroltAdat_; }
    // Lista in the insert and modify modes, ToroltAdat in the delete mode.
    const std::vector<std::string>& eredmeny() const;

private:
    platform::UzenetAblakok& uzenetek_;
    Mod mod_ = Mod::Beszuras;
    int faKulcsai_ = 0;
    std::vector<std::string> lista_;
    std::vector<std::string> toroltAdat_;
};

}  // namespace treeshow
