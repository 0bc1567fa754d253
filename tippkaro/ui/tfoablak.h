#pragma once

#include <QMainWindow>
#include <array>
#include <functional>
#include <memory>

#include "tippkaro/game/jatekszabalyok.h"
#include "tippkaro/game/tbeallitasok.h"
#include "tippkaro/settings/tinifajl.h"
#include "tippkaro/settings/tjelszotarolo.h"
#include "tippkaro/ui/ttippkarouzenetek.h"

class QAction;
class QLabel;

namespace platform {
class SugoAblak;
}

namespace tippkaro {

class TBeallitasokAblak;
class TJatekAsztal;
class TKartyaAsztal;
class TNevjegyAblak;
class TSzabalyokAblak;

inline constexpr const char* kFoAblakCim = "Tippkaro 0.97";

// The main window: menus, the card table in the client area, three status panels. It opens the
// settings, rules, help and About windows; hosting and joining attach to its actions.
class TFoAblak final : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int kAsztalSzelesseg = 665;
    static constexpr int kAsztalMagassag = 449;
    static constexpr int kHasznalatTema = 8;
    static constexpr int kSzabalyokTema = 1;

    // Whether the rules dialog is editable, and the running game's rules for its read-only view.
    struct TSzabalyNezet {
        bool szerkesztheto = true;
        JatekSzabalyok jatek;
    };

    // `sugoMappa` empty: the "sugo" folder beside the program.
    TFoAblak(TBeallitasok& beallitasok, TIniFajl& ini, TJelszoTarolo& jelszo, QString sugoMappa = {});
    ~TFoAblak() override;

    // The program's information and question boxes, centred over this window.
    platform::UzenetAblakok& Uzenetek() { return uzenetek_; }

    // Runs before the window closes; false keeps it open (the questions about a running game).
    void setBezarasEllenorzes(std::function<bool()> ellenorzes) {
        bezarasEllenorzes_ = std::move(ellenorzes);
    }
    // Which view of the rules dialog the menu opens; without it the editable one.
    void setSzabalyNezet(std::function<TSzabalyNezet()> nezet) { szabalyNezet_ = std::move(nezet); }

    // Status bar panels 0-2.
    void Allapot(int panel, const QString& szoveg);
    QLabel* AllapotPanel(int panel) const { return allapot_[static_cast<std::size_t>(panel)]; }

    void Sugo(int tema);

    QWidget* Asztal() const { return centralWidget(); }
    TJatekAsztal& KartyaAsztal() const { return *asztal_; }
    // While a game runs "Játék indítása...", "Csatlakozás..." and "Beállítások" are disabled.
    void JatekMenuk(bool jatekFut);
    TBeallitasokAblak* BeallitasokAblak() const { return beallitasokAblak_; }
    TSzabalyokAblak* SzabalyokAblak() const { return szabalyokAblak_; }
    TNevjegyAblak* NevjegyAblak() const { return nevjegyAblak_; }
    platform::SugoAblak* SugoAblak() const { return sugo_.get(); }

    // Menu "Játék"; starting and joining a game are connected by the hosting and joining code.
    QAction* JatekInditas;
    QAction* Csatlakozas;
    QAction* Pontozolap;
    QAction* Kilepes;
    // Menu "Beállítások".
    QAction* Beallit;
    QAction* SzabalyokBeall;
    // Menu "Súgó".
    QAction* Hasznalat;
    QAction* Szabalyok;
    QAction* Nevjegy;

protected:
    void closeEvent(QCloseEvent* esemeny) override;

private:
    // The client area: the card table.
    TJatekAsztal* AsztalLetrehoz();
    void MenukLetrehoz();
    void HelyBeallit();
    // The settings the card table shows by.
    void AsztalBeallit();

    void BeallitClick();
    void SzabalyokBeallClick();
    void NevjegyClick();

    TBeallitasok& beallitasok_;
    TIniFajl& ini_;
    TTippkaroUzenetek uzenetek_;
    QString sugoMappa_;
    std::unique_ptr<platform::SugoAblak> sugo_;
    std::array<QLabel*, 3> allapot_{};
    TJatekAsztal* asztal_;
    TBeallitasokAblak* beallitasokAblak_;
    TSzabalyokAblak* szabalyokAblak_;
    TNevjegyAblak* nevjegyAblak_;
    std::function<bool()> bezarasEllenorzes_;
    std::function<TSzabalyNezet()> szabalyNezet_;
};

}  // namespace tippkaro
