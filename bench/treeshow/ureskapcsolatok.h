// Panels, timer and commands that show nothing: a benchmark measures the driver and the surface.
#pragma once

#include <string>

#include "treeshow/engine/tpffavezerlo.h"

namespace treeshow::bench {

struct UresWatch : WatchTabla {
    void cella(int, int, const std::string&) override {}
};
struct UresKod : KodNezet {
    void listaMutat(Listazas) override {}
    void sorKijelol(int) override {}
    void urit() override {}
};
struct UresIdozito : Idozito {
    void indit(int) override {}
    void leallit() override {}
    void intervallum(int) override {}
};
struct UresParancsok : ParancsAllapot {
    void engedelyez(TParancs, bool) override {}
    void jelol(TParancs, bool) override {}
};
struct UresAllapot : AllapotSor {
    void panel(int, const std::string&) override {}
};

// A driver drawing on `kep` with every other adapter empty.
struct UresKornyezet {
    UresWatch watch;
    UresKod kod;
    UresIdozito idozito;
    UresParancsok parancsok;
    UresAllapot allapot;
    TPFFaVezerlo vezerlo;

    explicit UresKornyezet(Vaszon& kep) : vezerlo({kep, watch, kod, idozito, parancsok, allapot}) {
        vezerlo.Kezdes();
    }
};

}  // namespace treeshow::bench
