/*
 * Puts the import command into the window's first menu and carries it through: settings, import,
 * loading, report. Importalas gives up at the first stage that yields nothing, so the window's
 * network is reloaded only after an import that delivered a result.
 */
#include "viruraro_core/qt/timportparancs.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "viruraro_core/qt/timportdialogus.h"
#include "viruraro_core/qt/trajzform.h"
#include "viruraro_core/qt/timportfuttato.h"
#include "viruraro_core/qt/utf8szoveg.h"

namespace viruraro {

// The window is the QObject parent, so it deletes this object.
TImportParancs::TImportParancs(TRajzForm& ablak, platform::UzenetAblakok& uzenetek,
                               std::function<void()> betoltve)
    : QObject(&ablak), ablak_(ablak), uzenetek_(uzenetek), betoltve_(std::move(betoltve)), futtato_(&ablak) {
    akcio_ = new QAction(QStringLiteral("Térkép &importálása OpenStreetMap-fájlból..."), this);
    akcio_->setObjectName(QStringLiteral("terkepImport"));
    connect(akcio_, &QAction::triggered, this, &TImportParancs::Importalas);
    // At the top of the first menu, the one that holds the file commands.
    if (!ablak_.menuBar()->actions().isEmpty()) {
        QMenu* elso = ablak_.menuBar()->actions().constFirst()->menu();
        // value(0) is null for an empty menu, and inserting before null appends. The separator
        // goes before the same action, so it ends up between the import and the former first
        // command.
        QAction* elotte = elso->actions().value(0);
        elso->insertAction(elotte, akcio_);
        elso->insertSeparator(elotte);
    }
    beallitasKerdes = [this]() -> std::optional<terkepimport::TImportBeallitas> {
        TImportDialogus dialogus(Q(ablak_.Logika().Mappa().string()), uzenetek_, &ablak_);
        if (dialogus.exec() != QDialog::Accepted) return std::nullopt;
        // Returned by value, because the reference points into a dialog that dies here.
        return dialogus.Beallitas();
    };
}

void TImportParancs::Importalas() {
    if (!beallitasKerdes) return;
    const auto beallitas = beallitasKerdes();
    if (!beallitas) return;
    const auto kimenet = futtato_.Futtatas(*beallitas);
    // Tested before the missing result: a cancelled run has no eredmeny either and would show up
    // as an error with an empty text.
    if (kimenet.megszakitva) {
        uzenetek_.mutat(platform::UzenetTipus::Informacio, ImportCim,
                        "Az importálás megszakítva; a mappában minden a régiben maradt.");
        return;
    }
    if (!kimenet.eredmeny) {
        uzenetek_.mutat(platform::UzenetTipus::Hiba, ImportCim, kimenet.hiba);
        return;
    }
    // The network is loaded first, as betoltve_ counts on it being there. A relative folder is
    // made absolute against the current directory.
    ablak_.HalozatUjratoltes(std::filesystem::absolute(beallitas->mappa));
    if (betoltve_) betoltve_();
    std::string szoveg = kimenet.eredmeny->osszegzes;
    if (!kimenet.eredmeny->tajekoztatas.empty()) szoveg += "\n\n" + kimenet.eredmeny->tajekoztatas;
    // Any remarks in tajekoztatas follow the summary after a blank line and raise the message from
    // information to warning.
    uzenetek_.mutat(kimenet.eredmeny->tajekoztatas.empty() ? platform::UzenetTipus::Informacio
                                                           : platform::UzenetTipus::Figyelmeztetes,
                    ImportCim, szoveg);
}

}  // namespace viruraro
