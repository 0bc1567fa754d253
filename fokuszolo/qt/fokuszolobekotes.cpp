/*
 * Fills the handler's callbacks from the window, then registers the handler. They capture by
 * reference, so both objects must outlive them.
 */
#include "fokuszolo/qt/fokuszolobekotes.h"

#include "fokuszolo/qt/tfokuszform.h"

namespace fokuszolo {

void FokuszoloBekotes(viruraro::TRajzForm& ablak, TFokuszoloKezelo& kezelo) {
    kezelo.menuEngedelyez = [&ablak](const std::string& nev, bool be) { ablak.MenuEngedelyez(nev, be); };
    kezelo.teljesMeret = [&ablak] {
        return std::pair{ablak.TeljesMeret().width(), ablak.TeljesMeret().height()};
    };
    kezelo.mozgatasDialogus = [&ablak, &kezelo] {
        // exec() returns only after closing, so a local is enough.
        TFokuszForm dialogus(kezelo.Logika(), kezelo.Elozmeny(), &ablak);
        dialogus.exec();
    };
    ablak.setProgramKezelo(&kezelo);
}

}  // namespace fokuszolo
