#pragma once

#include <QString>

#include "tippkaro/settings/ttitoktar.h"

namespace QKeychain {
class Job;
}

namespace tippkaro {

// The secret store of the desktop (Secret Service through QtKeychain), never a plain-text
// fallback. Each call waits for its job in a local event loop, at most `varakozasMs`; a store
// that does not answer in time counts as unreachable.
class TKulcstartoTitokTar final : public TTitokTar {
public:
    explicit TKulcstartoTitokTar(QString szolgaltatas, int varakozasMs = 10000);

    TTitokOlvasas Olvas(std::string_view nev) override;
    TTitokEredmeny Ir(std::string_view nev, std::string_view szoveg) override;
    TTitokEredmeny Torol(std::string_view nev) override;

private:
    // The job's error code, or -1 when it did not finish in time; the job deletes itself.
    int Futtat(QKeychain::Job* munka, QString* szoveg);

    QString szolgaltatas_;
    int varakozasMs_;
};

}  // namespace tippkaro
