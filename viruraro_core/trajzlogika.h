#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/uzenetek.h"
#include "viruraro_core/kereses.h"
#include "viruraro_core/tallapotsor.h"
#include "viruraro_core/tfoglaltsag.h"
#include "viruraro_core/thalozat.h"
#include "viruraro_core/tmeresutvonal.h"
#include "viruraro_core/tnezet.h"
#include "viruraro_core/tprogramkonfig.h"
#include "viruraro_core/trajzbeallitasok.h"
#include "viruraro_core/trajzfelulet.h"
#include "viruraro_core/tterkepracs.h"

namespace viruraro {

// The logic of the main drawing window shared by both zoom programs: network, view, drawing
// settings, selection and command mode. The window forwards its events here.
class TRajzLogika {
public:
    TRajzLogika(const TProgramKonfig& konfig, TRajzFelulet& felulet, TAllapotSor& allapot,
                platform::UzenetAblakok& uzenetek);

    // Start-up after the drawing area is measured: settings, network, initial view. Errors are
    // shown; the map then starts empty. Returns whether everything loaded.
    bool Inditas(int W, int H, const std::filesystem::path& mappa);

    void Kezdokep();
    void Ujrarajzol();
    // The map of the current view (labels, points, segments) onto a surface: the window's image in
    // a redraw, another surface for an export.
    void TerkepRajzol(TRajzFelulet& cel);
    // Stores a new view and redraws.
    void NezetBeallit(const TNezet& nezet);
    // A view change that may wait: with rajzolasKeres set only the view is stored and the
    // window is asked to redraw soon, so that quick wheel steps share one redraw; otherwise the
    // same as NezetBeallit. Everything that reads the image draws a waiting redraw first.
    void NezetKerelem(const TNezet& nezet);
    void FuggoRajzolas();
    bool RajzolasFugg() const { return rajzolasFugg_; }

    // Left press on the image: clears the selection, then picks by the command mode.
    void KepMouseDown(bool balGomb, int x, int y);

    // A menu item was chosen; shared commands run here, the rest is handed back to the program.
    // Kilepes, Beallitasok and Nagyitas come back after the mode is set, Kezdokep after the
    // initial view is drawn.
    std::optional<TParancs> MenuKattintas(const std::string& nev);
    void UzemmodBeallit(const std::string& kulcs, const std::string& cim);
    void Uzenet(const std::string& szoveg);

    void PontKiemeles(bool aktualis);
    void SzakaszKiemeles(bool aktualis);
    void KiemelesTorles();
    void PontInfo();
    void SzakaszInfo();
    // A hit of "Keresés...": centred in the view, highlighted and described as a click would.
    void TalalatMutatasa(const TKeresTalalat& talalat);

    const THalozat& Halozat() const { return *halozat_; }
    const TNezet& Nezet() const { return nezet_; }
    // The view of the latest full redraw (the image shows it once the redraw is finished).
    const TNezet& RajzoltNezet() const { return rajzoltNezet_; }
    TRajzBeallitasok& Beallitasok() { return beallitasok_; }
    const std::string& Uzemmod() const { return uzemmod_; }
    int AktPont() const { return aktPont_; }
    int AktElKezdo() const { return aktElKezdo_; }
    int AktElVeg() const { return aktElVeg_; }
    const TProgramKonfig& Konfig() const { return konfig_; }
    // "Feliratok ritkítása": a label that would overlap one already drawn (or lies off the
    // image) is left out. Off: every label as the settings say.
    bool FeliratRitkitas() const { return feliratRitkitas_; }
    void FeliratRitkitasBeallit(bool be);
    // The working folder given at start-up: bare settings and map file names are in it.
    const std::filesystem::path& Mappa() const { return mappa_; }
    // "Távolságmérés" and "Útvonal": their clicks, drawing and texts.
    TMeresUtvonal& MeresUtvonal() { return meresUtvonal_; }
    // For a program's own drawing over the map between redraws (e.g. a rubber band).
    TRajzFelulet& Felulet() { return felulet_; }

    // A program's own state that follows the shared one: called at the start of every full
    // redraw (after the selection is cleared), and after every command mode change.
    std::function<void()> ujrarajzolaskor;
    std::function<void(const std::string& kulcs)> uzemmodValtozaskor;
    // Asked for by NezetKerelem with the view the image will show; the window draws a preview and
    // calls FuggoRajzolas later.
    std::function<void(const TNezet& uj)> rajzolasKeres;
    // After a search hit has moved the view (a program may keep a history of views).
    std::function<void()> talalatNezetkor;

private:
    void Feliratok(TRajzFelulet& cel, int sor);
    // Every point on the image of the view, once per map drawing.
    const std::vector<TKepPont>& KepPontok();
    const TMenuPont* MenuPontKeres(const std::string& nev) const;

    const TProgramKonfig& konfig_;
    TRajzFelulet& felulet_;
    TAllapotSor& allapot_;
    platform::UzenetAblakok& uzenetek_;
    std::filesystem::path mappa_;
    std::unique_ptr<THalozat> halozat_;
    TRajzBeallitasok beallitasok_;
    TNezet nezet_;
    TNezet rajzoltNezet_;
    std::string uzemmod_;
    bool rajzolasFugg_ = false;
    bool feliratRitkitas_ = false;
    TFoglaltsag foglalt_;  // the thinning's occupancy grid
    int aktPont_ = 0;
    int aktElKezdo_ = 0;
    int aktElVeg_ = 0;
    struct TFeliratTar {
        std::optional<TBetu> betu;          // the font the sizes were measured in
        std::vector<std::string> szovegek;  // UTF-8, by point or edge index
        std::vector<TSzovegMeret> meretek;  // width -1: not measured yet
    };
    std::array<TFeliratTar, 2> feliratTar_;  // point identifiers, road names
    // Replaced, never changed, when another network loads: a redraw still drawing keeps its own.
    std::shared_ptr<const TTerkepRacs> racs_ = std::make_shared<TTerkepRacs>();
    std::vector<double> alapX_, alapY_;  // by point index
    std::vector<TKepPont> kepPontok_;
    bool kepPontokKesz_ = false;  // kepPontok_ holds the points of this map drawing
    TMeresUtvonal meresUtvonal_;
};

}  // namespace viruraro
