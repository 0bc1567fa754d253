/*
 * Connects the bookmark list with the current view and the message boxes. Saving and deleting
 * change the list in memory first and then write the file through one shared step, so a failed
 * write costs no bookmark in this run.
 */
#include "viruraro_core/tkonyvjelzologika.h"

namespace viruraro {

TKonyvjelzoLogika::TKonyvjelzoLogika(TRajzLogika& logika, TNavigalo& navigalo,
                                     platform::UzenetAblakok& uzenetek)
    : logika_(logika), navigalo_(navigalo), uzenetek_(uzenetek) {}

void TKonyvjelzoLogika::Betoltes() {
    if (auto uzenet = konyvjelzok_.Betoltes(logika_.Mappa())) {
        uzenetek_.mutat(platform::UzenetTipus::Figyelmeztetes, Cim, *uzenet);
    }
}

void TKonyvjelzoLogika::Iras() {
    if (auto hiba = konyvjelzok_.Mentes()) uzenetek_.mutat(platform::UzenetTipus::Hiba, Cim, *hiba);
}

bool TKonyvjelzoLogika::Mentes(std::string_view nev) {
    const std::string tiszta = TKonyvjelzok::NevTisztitas(nev);
    if (tiszta.empty()) {
        uzenetek_.mutat(platform::UzenetTipus::Informacio, Cim, "Adjon nevet a könyvjelzőnek!");
        return false;
    }
    // The question is asked only when the cleaned name is taken, and anything but a yes leaves the
    // list unchanged.
    if (konyvjelzok_.Keres(tiszta) &&
        uzenetek_.kerdez(Cim, "Már van \"" + tiszta + "\" nevű könyvjelző. Felülírja a mostani nézettel?",
                         platform::KerdesGombok::IgenNem) != platform::Valasz::Igen) {
        return false;
    }
    konyvjelzok_.Beallit({tiszta, NezetTerkepen(logika_.Halozat(), logika_.Nezet())});
    Iras();
    // Also true when the write failed: the bookmark is in the list and Iras has shown the error.
    return true;
}

void TKonyvjelzoLogika::Ugras(std::size_t index) {
    if (index >= konyvjelzok_.Lista().size() || !UgrasEngedelyezett()) return;
    // Comes before Nezet is read, so the conversion starts from the view as this call leaves it.
    logika_.FuggoRajzolas();
    const auto nezet =
        TerkeprolNezet(logika_.Halozat(), logika_.Nezet(), konyvjelzok_.Lista()[index].terulet);
    if (!nezet) {
        logika_.Uzenet("A(z) \"" + konyvjelzok_.Lista()[index].nev +
                       "\" könyvjelző nézete nem mutatható meg.");
        return;
    }
    navigalo_.UjNezet(*nezet);
}

void TKonyvjelzoLogika::Torles(std::size_t index) {
    if (index >= konyvjelzok_.Lista().size()) return;
    konyvjelzok_.Torles(index);
    Iras();
}

}  // namespace viruraro
