#pragma once

#include <functional>
#include <map>
#include <string>

#include "tippkaro/net/tidozito.h"

namespace tippkaro {

// Refused connections and logins in the host's output. The first refusal is written out whole;
// further ones within the next minute are only counted, and when the minute is over one line
// tells how many of each reason came. A peer that knocks thousands of times a minute so costs
// one line a minute (Idozitesek::ElutasitasOsszegzes).
class TElutasitasNaplo {
public:
    TElutasitasNaplo(TIdozito& idozito, std::function<void(const std::string&)> kiir);

    // ok is what the summary counts by, sor the whole line of the first one.
    void Elutasitas(const std::string& ok, const std::string& sor);

private:
    void IdoszakVege();

    TIdozito& idozito_;
    std::function<void(const std::string&)> kiir_;
    bool figyel_ = false;
    std::map<std::string, int> szamok_;
};

}  // namespace tippkaro
