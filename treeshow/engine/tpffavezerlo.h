#pragma once

// The step driver of the red-black tree demonstrator: the document (key lists), the operation
// queue, the three line counters and the current tree, with every command of the main window
// that touches them. It knows no toolkit; the window owns one and forwards to it.
//
// How a window uses it:
// - Construct it with the window's surface, watch grid, pseudo-code grid, timer, command enabling
//   and status bar adapters (all must outlive it); call Kezdes() once when the window is created.
// - Tool bar: "Léptetés" -> LeptetClick(), "Folyamatos kirajzolás" and "Rajzolás leállítása" ->
//   FaRajzolas(), "Azonnali kirajzolás" -> GyorsRajzClick(), "Piros-fekete fa újrarajzolása" ->
//   UjraClick(). Every timer tick -> LeptetClick().
// - "Új": Leallit(), show the dialog, on OK UjDokumentum(its key list). "Megnyitás": Leallit(),
//   show the open dialog, then UjDokumentum(the keys read), or UjDokumentum({}) for a rejected
//   file. Insert / delete / modify dialogs: on OK with a non-empty list Beszuras(), Torles() or
//   Modositas(). Settings: preset the dialog from Szinek() and CsuszkaPozicio() when VanFa(), on
//   OK BeallitasokAlkalmaz(). "Fekete-magasság": FeketeMagassagClick(). After saving:
//   ModositasJelTorol().
// - The driver answers through the adapters: it draws on the surface, writes watch rows, shows
//   listings and highlights rows, starts and stops the timer, enables commands (and the check mark
//   of "Fekete-magasság") and writes the status panels 0-4. The window repaints the surface after
//   each forwarded call.
// - Stepping back: "Vissza egy lépést" -> VisszaLepes(), "Előre egy lépést" -> EloreLepes(), "Művelet
//   végéig" -> MuveletVegeig(), "Művelet visszavonása" / "Művelet újra" -> MuveletVissza() /
//   MuveletElore(), faster / slower -> Gyorsabb() / Lassabb(). The driver keeps a snapshot after every
//   step; their commands are enabled through the same adapter.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "treeshow/engine/allapotsor.h"
#include "treeshow/engine/idozito.h"
#include "treeshow/engine/kodnezet.h"
#include "treeshow/engine/lepestortenet.h"
#include "treeshow/engine/paneltukor.h"
#include "treeshow/engine/parancsallapot.h"
#include "treeshow/engine/rogzitovaszon.h"
#include "treeshow/engine/szin.h"
#include "treeshow/engine/tpffa.h"
#include "treeshow/engine/vaszon.h"
#include "treeshow/engine/watchtabla.h"

namespace treeshow {

inline constexpr int TagBeszuras = 0;
inline constexpr int TagTorles = 1;
inline constexpr const char* ModosultSzoveg = "Módosult";

struct TVezerloKapcsolatok {
    Vaszon& kep;
    WatchTabla& watch;
    KodNezet& kod;
    Idozito& idozito;
    ParancsAllapot& parancsok;
    AllapotSor& allapot;
};

class TPFFaVezerlo {
public:
    // Memory for stepping back: on a tree of up to 30 keys some 25 000 steps, the last 900 or so
    // operations (the help page on stepping back says so).
    static constexpr std::size_t AlapKeret = std::size_t{32} << 20;

    explicit TPFFaVezerlo(TVezerloKapcsolatok kapcsolatok, std::size_t tortenetKeret = AlapKeret);
    ~TPFFaVezerlo();
    TPFFaVezerlo(const TPFFaVezerlo&) = delete;
    TPFFaVezerlo& operator=(const TPFFaVezerlo&) = delete;

    // Window creation: AlapBeallit, the watch heading, the surface filled grey, Idokoz 1.
    void Kezdes();

    // Step commands.
    void LeptetClick();
    void FaRajzolas();
    void GyorsRajzClick();
    void UjraClick();
    // Stops a continuous run when one is going (as FaRajzolas does).
    void Leallit();

    // One step of the insertion / deletion whose key heads the queue (LeptetClick picks).
    void BeszurasLeptetes();
    void TorlesLeptetes();
    void SorKijelol(int n);

    // Stepping through the snapshots of the run. Each stops a continuous run first. Forward
    // replays the snapshots after a step back, then steps on as LeptetClick does.
    void VisszaLepes();
    void EloreLepes();
    // Steps forward until the operation at the head of the queue has ended.
    void MuveletVegeig();
    void MuveletVissza();
    void MuveletElore();
    // The continuous run's interval as the settings' track-bar position 0-10 (0 the fastest).
    void SebessegBeallit(int csuszka);
    void Gyorsabb();
    void Lassabb();
    const TLepesTortenet& Tortenet() const { return Lepesek; }
    // Memory the snapshots and the drawing record behind them hold (at most TortenetKeret).
    std::size_t TortenetBajt() const { return Lepesek.Bajt() + Rajz.Bajt(); }

    // Document commands.
    void AlapBeallit();
    void Init();
    // New or loaded document: the keys become EredetiLista and the queue (insert), then
    // AlapBeallit and Init. An empty list gives an empty document with nothing queued.
    void UjDokumentum(const std::vector<std::string>& kulcsok);
    // Results of the key-list dialog; an empty list changes nothing. Insertion and deletion replace
    // the queue, so they come only after a run has ended (their commands are disabled until then).
    void Beszuras(const std::vector<std::string>& kulcsok);
    void Torles(const std::vector<std::string>& kulcsok);
    void Modositas(const std::vector<std::string>& kulcsok);

    // Settings dialog closed with OK; csuszka is the track-bar position 0-10.
    void BeallitasokAlkalmaz(const TSzinek& szinek, int csuszka);
    // The layout of the settings: taken by every new tree; the current tree is redrawn in it.
    void ElrendezesBeallit(TElrendezes elrendezes);
    TElrendezes Elrendezes() const { return BeallitottElrendezes; }
    void FeketeMagassagClick();
    void ModositasJelTorol();

    // State for the window and its dialogs.
    bool VanFa() const { return Fa != nullptr; }
    const TPFFa* FaMutato() const { return Fa.get(); }
    TSzinek Szinek() const;
    int CsuszkaPozicio() const;
    int Idokoz() const { return IdokozMs; }
    bool FolyamatosFut() const { return Fut; }
    bool FeketeMagassag() const { return FeketeMagassagBe; }
    bool Modosult() const { return ModosultJel; }
    const std::vector<std::string>& BeszTorlLista() const { return MuveletSor; }
    int BeszTorlTag() const { return SorTag; }
    const std::vector<std::string>& AdatLista() const { return Adatok; }
    const std::vector<std::string>& EredetiLista() const { return Eredeti; }
    std::uint8_t FoSor() const { return FoSorSzamlalo; }
    std::uint8_t JavitSor() const { return JavitSorSzamlalo; }
    std::uint8_t ForgatSor() const { return ForgatSorSzamlalo; }

private:
    void Leptet();
    void KepTorles(TSzin szin);
    void StatuszIr();
    void LepesGombok(bool be);
    void FeketeMagassagFrissit(TSzin szin);
    void ModosultBeallit();
    // A new queue: the Sorrend layout gets the slots of the run, the tree moves into them.
    void HelyekFrissit();
    // Erases the tree, runs `valtozas` and draws the tree again in its new layout.
    template <typename F>
    void Atrendez(F&& valtozas);
    static std::uint8_t KulcsErtek(const std::string& szoveg);

    // Snapshots (tpffavezerlo_tortenet.cpp).
    TLepesPillanat Pillanat(bool hatar) const;
    // A new snapshot after a step or a document command.
    void Rogzit(bool hatar);
    // The screen changed without a step: the current snapshot is taken again.
    void PillanatFrissit();
    // A new document: the history starts again with its first snapshot.
    void TortenetKezd();
    // The oldest snapshots go, with the drawing record only they needed, until both fit the budget.
    void KeretbenTart();
    // Before a command changes the state: the snapshots after the one shown are dropped.
    void MultElhagy();
    void PillanatraLep(std::size_t index);
    bool LephetElore() const;
    void TortenetGombok();

    // The real adapters; K passes the surface and the panels through the recorders below.
    TVezerloKapcsolatok Valodi;
    std::size_t TortenetKeret;
    TRogzitoVaszon Rajz;
    TPanelTukor Tukor;
    TVezerloKapcsolatok K;
    TLepesTortenet Lepesek;
    std::unique_ptr<TPFFa> Fa;
    std::vector<std::string> MuveletSor;  // BeszTorlLista
    int SorTag = TagBeszuras;
    std::vector<std::string> Adatok;   // AdatLista
    std::vector<std::string> Eredeti;  // EredetiLista
    std::uint8_t FoSorSzamlalo = 0;
    std::uint8_t JavitSorSzamlalo = 0;
    std::uint8_t ForgatSorSzamlalo = 0;
    int IdokozMs = 1;
    TSzinek Beallitott;
    TElrendezes BeallitottElrendezes = TElrendezes::Felezo;
    bool Fut = false;
    bool FeketeMagassagBe = false;
    bool FeketeMagassagEngedelyezett = true;
    bool ModosultJel = false;
};

}  // namespace treeshow
