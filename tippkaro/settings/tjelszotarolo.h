#pragma once

#include <string>

#include "tippkaro/settings/tinifajl.h"
#include "tippkaro/settings/ttitoktar.h"

namespace tippkaro {

// The host's password: kept in the secret store as "SzerverJelszo", never in the ini file.
// An older ini file may still hold it; it is moved into the store and the key is deleted at the
// next store of the settings.
class TJelszoTarolo {
public:
    static constexpr const char* kBejegyzes = "SzerverJelszo";
    static constexpr const char* kNemTarolhato =
        "A szerver jelszavát nem sikerült biztonságosan tárolni, mert a rendszer jelszótárolója (kulcstartó) "
        "nem érhető el. A jelszó csak a program futásáig marad meg; fájlba nem került.";

    explicit TJelszoTarolo(TTitokTar& tar) : tar_(tar) {}

    // Program start: the store's entry (none: empty); without one a non-empty value left in the
    // ini file is taken and put into the store. An unreachable store does not stop the program.
    std::string Betolt(const TIniFajl& ini);

    // The settings dialog stores `jelszo` (empty removes the entry); false when the store could
    // not keep it: the caller tells the user with kNemTarolhato. Nothing is asked of the store when
    // the password is unchanged and already kept there.
    bool Tarol(const std::string& jelszo);

private:
    TTitokTar& tar_;
    std::string tarolt_;
    // Whether tarolt_ is what the store holds.
    bool szinkronban_ = false;
};

}  // namespace tippkaro
