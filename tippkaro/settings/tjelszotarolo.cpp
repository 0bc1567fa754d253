/*
 * Keeps the last known password in tarolt_ and, beside it, a flag telling whether the secret store
 * holds the same value. Betolt sets both at start, and Tarol compares against them.
 */
#include "tippkaro/settings/tjelszotarolo.h"

#include "tippkaro/settings/beallitasokfajl.h"

namespace tippkaro {

std::string TJelszoTarolo::Betolt(const TIniFajl& ini) {
    const TTitokOlvasas olvasas = tar_.Olvas(kBejegyzes);
    if (olvasas.eredmeny == TTitokEredmeny::Rendben) {
        tarolt_ = olvasas.szoveg;
        szinkronban_ = true;
        return tarolt_;
    }
    tarolt_ = ini.ReadString(IniKulcs::Beallitasok, IniKulcs::SzerverJelszo, "");
    // Only a definite "no such entry" starts the move. An unreachable store may still hold a newer
    // password.
    if (olvasas.eredmeny == TTitokEredmeny::NincsBejegyzes) {
        szinkronban_ = tarolt_.empty() || tar_.Ir(kBejegyzes, tarolt_) == TTitokEredmeny::Rendben;
    }
    return tarolt_;
}

bool TJelszoTarolo::Tarol(const std::string& jelszo) {
    if (jelszo == tarolt_ && (szinkronban_ || jelszo.empty())) return true;
    const TTitokEredmeny eredmeny = jelszo.empty() ? tar_.Torol(kBejegyzes) : tar_.Ir(kBejegyzes, jelszo);
    tarolt_ = jelszo;
    szinkronban_ = eredmeny == TTitokEredmeny::Rendben;
    return szinkronban_;
}

}  // namespace tippkaro
