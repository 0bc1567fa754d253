#pragma once

#include <map>
#include <string>
#include <utility>

#include "treeshow/engine/allapotsor.h"
#include "treeshow/engine/kodnezet.h"
#include "treeshow/engine/parancsallapot.h"
#include "treeshow/engine/watchtabla.h"

namespace treeshow {

// What the panels show: watch cells, listing and highlighted row, command states, status panels.
struct TPanelAllapot {
    std::map<std::pair<int, int>, std::string> Watch;
    Listazas Lista;
    int Kijelolt = -1;
    std::map<TParancs, bool> Engedelyezett;
    std::map<TParancs, bool> Jelolt;
    std::map<int, std::string> Panelek;

    friend bool operator==(const TPanelAllapot& a, const TPanelAllapot& b) {
        return a.Watch == b.Watch && a.Lista.data() == b.Lista.data() && a.Lista.size() == b.Lista.size() &&
               a.Kijelolt == b.Kijelolt && a.Engedelyezett == b.Engedelyezett && a.Jelolt == b.Jelolt &&
               a.Panelek == b.Panelek;
    }
};

// Passes every panel call on to the real panels and remembers what they show, so that an earlier
// state can be shown again.
class TPanelTukor final : public WatchTabla, public KodNezet, public ParancsAllapot, public AllapotSor {
public:
    TPanelTukor(WatchTabla& watch, KodNezet& kod, ParancsAllapot& parancsok, AllapotSor& allapot)
        : CelWatch(watch), CelKod(kod), CelParancsok(parancsok), CelAllapot(allapot) {}

    void cella(int sor, int oszlop, const std::string& szoveg) override;
    void listaMutat(Listazas lista) override;
    void sorKijelol(int n) override;
    void urit() override;
    void engedelyez(TParancs parancs, bool be) override;
    void jelol(TParancs parancs, bool be) override;
    void panel(int index, const std::string& szoveg) override;

    const TPanelAllapot& Allapot() const { return Most; }
    bool Engedelyezett(TParancs parancs) const;
    // Writes every remembered value of `allapot` to the real panels.
    void Visszaallit(const TPanelAllapot& allapot);

private:
    WatchTabla& CelWatch;
    KodNezet& CelKod;
    ParancsAllapot& CelParancsok;
    AllapotSor& CelAllapot;
    TPanelAllapot Most;
};

}  // namespace treeshow
