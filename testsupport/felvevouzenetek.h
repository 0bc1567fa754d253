#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/uzenetek.h"

namespace teszt {

// Records every message box and answers questions from a queue (Igen when the queue is empty).
class FelvevoUzenetek final : public platform::UzenetAblakok {
public:
    struct Uzenet {
        platform::UzenetTipus tipus;
        std::string cim;
        std::string szoveg;
    };

    void mutat(platform::UzenetTipus tipus, const std::string& cim, const std::string& szoveg) override;
    platform::Valasz kerdez(const std::string& cim, const std::string& szoveg,
                            platform::KerdesGombok gombok) override;

    std::vector<Uzenet> uzenetek;
    std::vector<std::string> kerdesek;
    std::deque<platform::Valasz> valaszok;

    std::vector<std::string> szovegek() const;
};

}  // namespace teszt
