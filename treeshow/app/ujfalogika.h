#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/uzenetek.h"

namespace treeshow {

// The new-tree dialog without its widgets: a key list typed by hand or drawn at random.
class UjFaLogika {
public:
    // Returns a uniform random integer in 0 .. felso-1.
    using Veletlen = std::function<int(int felso)>;

    // Without a source, each random generation seeds a generator from the clock.
    explicit UjFaLogika(platform::UzenetAblakok& uzenetek, Veletlen veletlen = {});

    // Each time the dialog is shown: empty list, "Új piros-fekete fa" selected.
    void megjelenik();
    void ujFaValaszt();
    // "Véletlen generálás": 10 to 29 distinct keys 0-99 in the order drawn.
    void generalas();
    // False (after the limit message) when the text is refused.
    bool hozzaad(const std::string& szoveg);
    void torol(const std::vector<int>& kijeloltek);
    // False (after "Nem adott meg adatot!") when the list is empty.
    bool ok();

    const std::vector<std::string>& lista() const { return lista_; }

private:
    platform::UzenetAblakok& uzenetek_;
    Veletlen veletlen_;
    std::vector<std::string> lista_;
};

// Removes the entries at the given indexes (any order, duplicates allowed) and returns them in list order.
std::vector<std::string> kijeloltetKivesz(std::vector<std::string>& lista, std::vector<int> kijeloltek);

}  // namespace treeshow
