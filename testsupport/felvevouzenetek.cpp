/*
 * Stores calls in order of arrival, so that a test can compare them afterwards.
 */
#include "testsupport/felvevouzenetek.h"

namespace teszt {

void FelvevoUzenetek::mutat(platform::UzenetTipus tipus, const std::string& cim, const std::string& szoveg) {
    uzenetek.push_back({tipus, cim, szoveg});
}

platform::Valasz FelvevoUzenetek::kerdez(const std::string&, const std::string& szoveg, platform::KerdesGombok) {
    kerdesek.push_back(szoveg);
    // Has to come before front(), which is undefined on an empty deque.
    if (valaszok.empty()) return platform::Valasz::Igen;
    const auto v = valaszok.front();
    // Each queued answer serves one question.
    valaszok.pop_front();
    return v;
}

std::vector<std::string> FelvevoUzenetek::szovegek() const {
    std::vector<std::string> ki;
    for (const auto& u : uzenetek) ki.push_back(u.szoveg);
    return ki;
}

}  // namespace teszt
