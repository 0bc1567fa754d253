/*
 * Stands between the engine and the real panels: a call is noted in Most and then handed to the
 * matching target. Most therefore holds what a snapshot needs, and Visszaallit plays an earlier
 * state back through the same calls, so the panels and Most change together. Entries that were
 * never written stay unset and are skipped on the way back.
 */
#include "treeshow/engine/paneltukor.h"

namespace treeshow {

void TPanelTukor::cella(int sor, int oszlop, const std::string& szoveg) {
    // A cell outside the 5 by 2 table is still passed on, only not remembered.
    if (sor >= 0 && sor < 5 && oszlop >= 0 && oszlop < 2) {
        auto& hely = Most.Watch[static_cast<std::size_t>(sor)][static_cast<std::size_t>(oszlop)];
        hely = Kozos(szoveg, hely);
    }
    CelWatch.cella(sor, oszlop, szoveg);
}

void TPanelTukor::listaMutat(Listazas lista) {
    Most.Lista = lista;
    CelKod.listaMutat(lista);
}

void TPanelTukor::sorKijelol(int n) {
    Most.Kijelolt = n;
    CelKod.sorKijelol(n);
}

void TPanelTukor::urit() {
    Most.Lista = {};
    Most.Kijelolt = -1;
    CelKod.urit();
}

void TPanelTukor::engedelyez(TParancs parancs, bool be) {
    Most.Allit(Most.Engedelyezett, parancs, be);
    CelParancsok.engedelyez(parancs, be);
}

void TPanelTukor::jelol(TParancs parancs, bool be) {
    Most.Allit(Most.Jelolt, parancs, be);
    CelParancsok.jelol(parancs, be);
}

void TPanelTukor::panel(int index, const std::string& szoveg) {
    if (index >= 0 && index < 5) {
        auto& hely = Most.Panelek[static_cast<std::size_t>(index)];
        hely = Kozos(szoveg, hely);
    }
    CelAllapot.panel(index, szoveg);
}

bool TPanelTukor::Engedelyezett(TParancs parancs) const {
    // An unset entry (-1) counts as disabled, and the range test must come before the indexing.
    return TPanelAllapot::Hely(parancs) && Most.Engedelyezett[static_cast<std::size_t>(parancs)] == 1;
}

void TPanelTukor::Visszaallit(const TPanelAllapot& allapot) {
    for (std::size_t sor = 0; sor < allapot.Watch.size(); ++sor)
        for (std::size_t oszlop = 0; oszlop < 2; ++oszlop)
            if (const auto& szoveg = allapot.Watch[sor][oszlop])
                cella(static_cast<int>(sor), static_cast<int>(oszlop), *szoveg);
    // The list goes before the row because urit also resets the row to -1.
    if (allapot.Lista.empty())
        urit();
    else
        listaMutat(allapot.Lista);
    if (allapot.Kijelolt >= 0) sorKijelol(allapot.Kijelolt);
    for (std::size_t i = 0; i < TPanelAllapot::ParancsHely; ++i) {
        if (allapot.Engedelyezett[i] >= 0)
            engedelyez(static_cast<TParancs>(i), allapot.Engedelyezett[i] == 1);
        if (allapot.Jelolt[i] >= 0) jelol(static_cast<TParancs>(i), allapot.Jelolt[i] == 1);
    }
    for (std::size_t i = 0; i < allapot.Panelek.size(); ++i)
        if (const auto& szoveg = allapot.Panelek[i]) panel(static_cast<int>(i), *szoveg);
}

}  // namespace treeshow
