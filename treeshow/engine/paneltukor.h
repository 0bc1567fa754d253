#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "treeshow/engine/allapotsor.h"
#include "treeshow/engine/kodnezet.h"
#include "treeshow/engine/kozos.h"
#include "treeshow/engine/parancsallapot.h"
#include "treeshow/engine/watchtabla.h"

namespace treeshow {

// What the panels show: watch cells, listing and highlighted row, command states, status panels.
// Flat tables: a snapshot is taken after every step, and a text it shows unchanged is shared with
// the snapshot before. An unset entry (null) was never written.
struct TPanelAllapot {
    static constexpr std::size_t ParancsHely = 32;
    using Parancsok = std::array<std::int8_t, ParancsHely>;  // -1 unset, else 0 / 1
    static constexpr Parancsok Ures = [] {
        Parancsok p{};
        p.fill(-1);
        return p;
    }();
    using Szoveg = TKozos<std::string>;

    std::array<std::array<Szoveg, 2>, 5> Watch;
    Listazas Lista;
    int Kijelolt = -1;
    Parancsok Engedelyezett = Ures;
    Parancsok Jelolt = Ures;
    std::array<Szoveg, 5> Panelek;

    // Memory of the texts not shared with the same place of `elozo` (all of them without one).
    std::size_t SzovegBajt(const TPanelAllapot* elozo) const {
        std::size_t bajt = 0;
        const auto szamol = [&](const Szoveg& s, const Szoveg* regi) {
            if (regi == nullptr || *regi != s) bajt += KozosBajt(s);
        };
        for (std::size_t sor = 0; sor < Watch.size(); ++sor)
            for (std::size_t oszlop = 0; oszlop < 2; ++oszlop)
                szamol(Watch[sor][oszlop], elozo ? &elozo->Watch[sor][oszlop] : nullptr);
        for (std::size_t i = 0; i < Panelek.size(); ++i)
            szamol(Panelek[i], elozo ? &elozo->Panelek[i] : nullptr);
        return bajt;
    }

    static bool Hely(TParancs p) { return static_cast<std::size_t>(p) < ParancsHely; }
    void Allit(Parancsok& tabla, TParancs p, bool be) {
        if (Hely(p)) tabla[static_cast<std::size_t>(p)] = be ? 1 : 0;
    }

    friend bool operator==(const TPanelAllapot& a, const TPanelAllapot& b) {
        const auto szovegek = [](const auto& x, const auto& y) {
            return std::equal(x.begin(), x.end(), y.begin(),
                              [](const Szoveg& p, const Szoveg& q) { return Egyforma(p, q); });
        };
        return std::equal(a.Watch.begin(), a.Watch.end(), b.Watch.begin(), szovegek) &&
               a.Lista.data() == b.Lista.data() && a.Lista.size() == b.Lista.size() &&
               a.Kijelolt == b.Kijelolt && a.Engedelyezett == b.Engedelyezett && a.Jelolt == b.Jelolt &&
               szovegek(a.Panelek, b.Panelek);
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
