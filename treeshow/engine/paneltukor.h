#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "treeshow/engine/allapotsor.h"
#include "treeshow/engine/kodnezet.h"
#include "treeshow/engine/parancsallapot.h"
#include "treeshow/engine/szovegbajt.h"
#include "treeshow/engine/watchtabla.h"

namespace treeshow {

// What the panels show: watch cells, listing and highlighted row, command states, status panels.
// Flat tables: a snapshot is taken after every step. An unset entry was never written.
struct TPanelAllapot {
    static constexpr std::size_t ParancsHely = 32;
    using Parancsok = std::array<std::int8_t, ParancsHely>;  // -1 unset, else 0 / 1
    static constexpr Parancsok Ures = [] {
        Parancsok p{};
        p.fill(-1);
        return p;
    }();

    std::array<std::array<std::optional<std::string>, 2>, 5> Watch;
    Listazas Lista;
    int Kijelolt = -1;
    Parancsok Engedelyezett = Ures;
    Parancsok Jelolt = Ures;
    std::array<std::optional<std::string>, 5> Panelek;

    // Memory the texts hold outside the object.
    std::size_t SzovegBajt() const {
        std::size_t bajt = 0;
        for (const auto& sor : Watch)
            for (const auto& cella : sor)
                if (cella) bajt += treeshow::SzovegBajt(*cella);
        for (const auto& szoveg : Panelek)
            if (szoveg) bajt += treeshow::SzovegBajt(*szoveg);
        return bajt;
    }

    static bool Hely(TParancs p) { return static_cast<std::size_t>(p) < ParancsHely; }
    void Allit(Parancsok& tabla, TParancs p, bool be) {
        if (Hely(p)) tabla[static_cast<std::size_t>(p)] = be ? 1 : 0;
    }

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
