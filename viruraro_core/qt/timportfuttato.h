#pragma once

#include <functional>
#include <optional>
#include <string>

#include "terkepimport/terkepimport.h"

class QProgressDialog;
class QWidget;

namespace viruraro {

// The caption of the import's dialog, progress bar and messages.
inline constexpr const char* ImportCim = "Térkép importálása";

// Runs an import on a worker thread behind a modal progress bar with "Mégse"; the window's
// events go on meanwhile.
class TImportFuttato {
public:
    struct TKimenet {
        std::optional<terkepimport::TImportEredmeny> eredmeny;
        std::string hiba;  // Hungarian, when the import failed
        bool megszakitva = false;
    };

    explicit TImportFuttato(QWidget* szulo) : szulo_(szulo) {}
    TKimenet Futtatas(const terkepimport::TImportBeallitas& beallitas);

    // Called once the progress bar is shown; a test presses its button here.
    std::function<void(QProgressDialog&)> megjelent;

private:
    QWidget* szulo_;
};

}  // namespace viruraro
