#pragma once

#include <QMainWindow>
#include <array>
#include <map>
#include <memory>

#include "platform/uzenetek.h"
#include "treeshow/app/dokumentumlogika.h"
#include "treeshow/app/kulcslistalogika.h"
#include "treeshow/app/parancstabla.h"
#include "treeshow/app/widgets/fajlvalaszto.h"
#include "treeshow/engine/tpffavezerlo.h"

class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QTableWidget;

namespace treeshow {

class QtAllapotSor;
class QtIdozito;
class QtKodNezet;
class QtWatchTabla;
class TBeallitasForm;
class TBeszurasTorlesForm;
class TKepPanel;
class TKepMentesForm;
class TLepesParancsok;
class TQtVaszon;
class TRajzKeszito;
class TRajzNaplo;
class TSugo;
class TSzabalyPanel;
class TUjPFFaForm;

// The main window of the red-black tree demonstrator. It owns the step driver and the document
// commands and only forwards to them; the panels reach the driver through small adapters.
class TPFFaForm final : public QMainWindow {
    Q_OBJECT
public:
    // `fajlok` defaults to the file dialogs, `sugoMappa` to the program's "sugo" folder
    // (beside it, or among the installed files).
    TPFFaForm(platform::UzenetAblakok& uzenetek, std::unique_ptr<FajlValaszto> fajlok = nullptr,
              QString sugoMappa = QString());
    ~TPFFaForm() override;

    TPFFaVezerlo& vezerlo() { return *vezerlo_; }
    TSugo& sugo() { return *sugo_; }
    TLepesParancsok& lepesek() { return *lepesek_; }
    QString panelSzoveg(int index) const;

    // Menus.
    QAction* Uj;
    QAction* Megnyitas;
    QAction* Mentes;
    QAction* MentesMaskent;
    QAction* Kilepes;
    QAction* Beszuras;
    QAction* Torles;
    QAction* Modositas;
    QAction* Beallitasok;
    QAction* mnuFeketemagassag;
    QAction* Tartalom;
    QAction* Nevjegy;
    // Picture export and the view settings.
    QAction* KepMentes;
    QAction* SzabalyokMutat;
    QAction* NilLevelek;
    QAction* Illesztes;
    // Pop-up menu.
    QMenu* PopupMenu;
    QAction* Beszuras1;
    QAction* Torles1;
    QAction* Modositas1;
    QAction* Beallitasok1;
    // Tool bar.
    QAction* UjGomb;
    QAction* MegnyitasGomb;
    QAction* MentesGomb;
    QAction* Leptetes;
    QAction* Inditas;
    QAction* GyorsRajz;
    QAction* Leallitas;
    QAction* Ujra;

    TKepPanel* Kep;
    QTableWidget* PszeudoKod;
    QTableWidget* WatchAblak;

    TBeallitasForm* BeallitasForm;
    TBeszurasTorlesForm* BeszurasTorlesForm;
    TUjPFFaForm* UjPFFaForm;
    TKepMentesForm* KepMentesForm;
    TSzabalyPanel* SzabalyPanel;

    void UjClick();
    void MegnyitasClick();
    void MentesClick();
    void MentesMaskentClick();
    void BeszurasClick();
    void TorlesClick();
    void ModositasClick();
    void BeallitasokClick();
    void mnuFeketemagassagClick();
    void TartalomClick();
    void NevjegyClick();
    void LeptetClick();
    void FaRajzolas();
    void GyorsRajzClick();
    void UjraClick();
    void KepMentesClick();
    // Writes the drawing as shown (with the view's layer; all of it when fitting) at skala to fajl;
    // a failure is reported in a message box.
    bool KepMentese(const QString& fajl, double skala, bool svg);

protected:
    void closeEvent(QCloseEvent* esemeny) override;
    void resizeEvent(QResizeEvent* esemeny) override;
    void contextMenuEvent(QContextMenuEvent* esemeny) override;

private:
    class Parbeszedek;

    QAction* parancs(const QString& felirat, int kep, int sugo, void (TPFFaForm::*kezelo)());
    void menukEpitese();
    void eszkoztarEpitese();
    void panelekEpitese();
    void panelekIgazitasa();
    void parancsValtozott(TParancs parancs);
    void kulcsLista(KulcsListaLogika::Mod mod);
    // The rules panel, the view settings and the picture export.
    void nezetEpitese();
    void nezetValtozott();
    void nezetFrissit();
    // Runs a driver command and shows what it drew.
    template <typename F>
    void tovabbit(F&& muvelet);

    platform::UzenetAblakok& uzenetek_;
    std::unique_ptr<FajlValaszto> fajlok_;
    std::unique_ptr<TSugo> sugo_;
    std::unique_ptr<TQtVaszon> vaszon_;
    // Everything drawn goes through the recorder to the surface.
    std::unique_ptr<TRajzNaplo> naplo_;
    std::unique_ptr<TRajzKeszito> keszito_;
    std::unique_ptr<QtKodNezet> kodNezet_;
    std::unique_ptr<QtWatchTabla> watchTabla_;
    std::unique_ptr<QtAllapotSor> allapotSor_;
    std::unique_ptr<QtIdozito> idozito_;
    static constexpr int KodMagassag = 648;
    static constexpr int WatchMagassag = 104;
    QGroupBox* kodCsoport_ = nullptr;
    QGroupBox* watchCsoport_ = nullptr;
    std::array<QLabel*, 5> panelek_{};
    ParancsTabla parancsok_;
    std::map<TParancs, QAction*> parancsAkciok_;
    std::unique_ptr<TPFFaVezerlo> vezerlo_;
    std::unique_ptr<Parbeszedek> parbeszedek_;
    std::unique_ptr<DokumentumLogika> dokumentum_;
    TLepesParancsok* lepesek_ = nullptr;  // a child of the window
};

}  // namespace treeshow
