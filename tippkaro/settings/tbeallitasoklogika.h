#pragma once

#include <string>

#include "platform/uzenetek.h"
#include "tippkaro/game/tbeallitasok.h"
#include "tippkaro/settings/tinifajl.h"
#include "tippkaro/settings/tjelszotarolo.h"

namespace tippkaro {

// The settings dialog without its widgets. The window copies the fields into its controls after
// FormShow and back before FormClose.
class TBeallitasokLogika {
public:
    enum class TMezo { Nincs, Nev, Port };
    static constexpr int kMinPozicio = 1;
    static constexpr int kMaxPozicio = 12;

    TBeallitasokLogika(platform::UzenetAblakok& uzenetek, TBeallitasok& beallitasok, TIniFajl& ini,
                       TJelszoTarolo& jelszo);

    // The controls.
    std::string NevMezo;
    std::string SzerverPort;
    std::string Jelszo;
    int ReakcioPozicio = 2;
    // The card table's display choices.
    bool TiltottLapokHalvanyan = true;
    bool LapokJatekosElott = true;
    bool RendezettKez = true;

    std::string Masodperc() const;
    bool ListaTorolEngedelyezett() const { return listaTorolhato_; }
    // The field that gets the focus after a failed check.
    TMezo Fokusz() const { return fokusz_; }

    void FormShow();
    void ReakcioIdoChange(int pozicio);
    void ListaTorolClick();
    // Runs the checks and stores; false when the dialog has to stay open.
    bool FormClose();

private:
    bool NevRossz(const std::string& szoveg);
    void Iras(bool sikeres);
    void IrasHibaJelzes();

    platform::UzenetAblakok& uzenetek_;
    TBeallitasok& beallitasok_;
    TIniFajl& ini_;
    TJelszoTarolo& jelszo_;
    bool listaTorolhato_ = false;
    TMezo fokusz_ = TMezo::Nincs;
    bool irasHiba_ = false;
};

}  // namespace tippkaro
