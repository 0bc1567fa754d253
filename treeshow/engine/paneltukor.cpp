#include "treeshow/engine/paneltukor.h"

namespace treeshow {

void TPanelTukor::cella(int sor, int oszlop, const std::string& szoveg) {
    Most.Watch[{sor, oszlop}] = szoveg;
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
    Most.Engedelyezett[parancs] = be;
    CelParancsok.engedelyez(parancs, be);
}

void TPanelTukor::jelol(TParancs parancs, bool be) {
    Most.Jelolt[parancs] = be;
    CelParancsok.jelol(parancs, be);
}

void TPanelTukor::panel(int index, const std::string& szoveg) {
    Most.Panelek[index] = szoveg;
    CelAllapot.panel(index, szoveg);
}

bool TPanelTukor::Engedelyezett(TParancs parancs) const {
    const auto it = Most.Engedelyezett.find(parancs);
    return it != Most.Engedelyezett.end() && it->second;
}

void TPanelTukor::Visszaallit(const TPanelAllapot& allapot) {
    for (const auto& [hely, szoveg] : allapot.Watch) cella(hely.first, hely.second, szoveg);
    if (allapot.Lista.empty())
        urit();
    else
        listaMutat(allapot.Lista);
    if (allapot.Kijelolt >= 0) sorKijelol(allapot.Kijelolt);
    for (const auto& [p, be] : allapot.Engedelyezett) engedelyez(p, be);
    for (const auto& [p, be] : allapot.Jelolt) jelol(p, be);
    for (const auto& [index, szoveg] : allapot.Panelek) panel(index, szoveg);
}

}  // namespace treeshow
