#pragma once

#include <QObject>
#include <functional>
#include <optional>

#include "platform/uzenetek.h"
#include "terkepimport/terkepimport.h"
#include "viruraro_core/qt/timportfuttato.h"

class QAction;

namespace viruraro {

class TRajzForm;

// "Térkép importálása OpenStreetMap-fájlból..." in the window's first menu: the dialog, the
// import behind a progress bar, then the new network loaded into the window at once.
class TImportParancs final : public QObject {
    Q_OBJECT
public:
    // betoltve: runs after a new network has been loaded (the folder's bookmarks go with it).
    TImportParancs(TRajzForm& ablak, platform::UzenetAblakok& uzenetek, std::function<void()> betoltve);

    // Asks for the import's settings (the dialog unless replaced); nothing when cancelled.
    std::function<std::optional<terkepimport::TImportBeallitas>()> beallitasKerdes;

    void Importalas();
    QAction* Akcio() const { return akcio_; }
    TImportFuttato& Futtato() { return futtato_; }

private:
    TRajzForm& ablak_;
    platform::UzenetAblakok& uzenetek_;
    std::function<void()> betoltve_;
    TImportFuttato futtato_;
    QAction* akcio_;
};

}  // namespace viruraro
