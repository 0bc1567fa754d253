#pragma once

#include <QImage>
#include <QTimer>
#include <QMainWindow>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "platform/uzenetek.h"
#include "viruraro_core/qt/tqtrajzfelulet.h"
#include "viruraro_core/tallapotsor.h"
#include "viruraro_core/tprogramkezelo.h"
#include "viruraro_core/trajzlogika.h"

class QLabel;
class QMenu;
class QScrollArea;
class QShortcut;

namespace platform {
class FelhasznaloBeallitasok;
class SugoAblak;
class Visszaallitas;
}

namespace viruraro {

class TKepWidget;

// The main drawing window of the zoom programs: menus from the program's configuration, the map
// image in a scrolling area, a two-panel status bar. Everything it does goes to TRajzLogika and
// to the program's TProgramKezelo.
class TRajzForm final : public QMainWindow, private TAllapotSor {
    Q_OBJECT
public:
    // uzenetek: the message boxes to use (the window's own when null).
    TRajzForm(const TProgramKonfig& konfig, platform::UzenetAblakok* uzenetek = nullptr,
              QWidget* szulo = nullptr);
    ~TRajzForm() override;

    void setProgramKezelo(TProgramKezelo* kezelo) { kezelo_ = kezelo; }
    // Runs when the settings command is chosen (the settings dialog, modal, unless replaced);
    // the mode is emptied afterwards.
    std::function<void()> beallitasokDialogus;
    // Runs for "Keresés..." (the find dialog, modal, unless replaced).
    std::function<void()> keresesDialogus;

    // Start-up: drawing area (measured when not given), settings, network, initial view, maximize.
    void Inditas(const std::filesystem::path& mappa, std::optional<QSize> rajzTerulet = std::nullopt);

    // Loads the network of another folder (or the same again) into the drawing area as it is,
    // with the initial view.
    void HalozatUjratoltes(const std::filesystem::path& mappa);

    TRajzLogika& Logika() { return logika_; }
    // The map image, after a redraw still being drawn has finished.
    const QImage& Kep();
    TKepWidget* KepWidget() const { return kepWidget_; }
    QMenu* FelugroMenu() const { return felugro_; }
    QString Panel(int i) const;
    // Outer size of the maximized window, found when the drawing area is measured (the drawing
    // area itself when it was given). A normal window that fills the work area has it too.
    QSize TeljesMeret() const { return teljesMeret_; }
    // Enables or disables a main-menu item (its shortcut with it).
    void MenuEngedelyez(const std::string& nev, bool engedelyezett);

    void mpAltClick(const std::string& nev);
    // Where the user's "Feliratok ritkítása" choice is kept (read at once; it must outlive the
    // window). Without it, or when it cannot be saved, the choice lasts until the window closes.
    void RitkitasTarolas(platform::FelhasznaloBeallitasok* tarolo);
    // The folder of the help pages ("index.html" and its topics).
    void SugoMappaBeallit(QString mappa);
    platform::SugoAblak* Sugo() const { return sugo_; }
    // Gives the window its normal size when it is restored.
    platform::Visszaallitas& Visszaallitas() const { return *visszaallitas_; }

protected:
    bool eventFilter(QObject* objektum, QEvent* esemeny) override;
    void resizeEvent(QResizeEvent* esemeny) override;

private:
    void PanelSzoveg(int panel, const std::string& szoveg) override;
    void MenukLetrehozasa();
    void RitkitasMenu();
    void RitkitasMentes();
    void SugoMutatas();
    void EscAllapot();
    void ElonezetFrissites();
    QSize RajzTeruletMeres();

    const TProgramKonfig& konfig_;
    std::unique_ptr<platform::UzenetAblakok> sajatUzenetek_;
    platform::UzenetAblakok& uzenetek_;
    QImage kep_;
    TQtRajzFelulet felulet_;
    TRajzLogika logika_;
    TProgramKezelo* kezelo_ = nullptr;
    QScrollArea* gorgeto_;
    TKepWidget* kepWidget_ = nullptr;
    QMenu* felugro_;
    QLabel* panelek_[2];
    QSize teljesMeret_;
    platform::FelhasznaloBeallitasok* tarolo_ = nullptr;
    // The view the image shows, and the timer that draws a waiting view once the wheel is quiet.
    TNezet kepNezet_;
    QTimer rajzIdozito_;
    QShortcut* esc_;
    QString sugoMappa_;
    platform::SugoAblak* sugo_ = nullptr;
    platform::Visszaallitas* visszaallitas_;
};

}  // namespace viruraro
