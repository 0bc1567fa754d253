/*
 * Keeps a program's settings as an ordered list of key and value pairs, read from the file once at
 * construction. A change goes into that list first, then into a fresh parse of the file made
 * inside the locked update, and that parse becomes the list once the save succeeds. Reading and
 * saving share one parser and one replace-or-append step, so both treat duplicate keys alike.
 */
#include "platform/felhasznalobeallitasok.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>

#include "platform/fajlmentes.h"
#include "platform/fajlolvasas.h"

namespace platform {
namespace {

// Taking "\r" as blank lets files with CRLF line ends parse the same.
std::string_view levagott(std::string_view s) {
    const auto eleje = s.find_first_not_of(" \t\r");
    if (eleje == std::string_view::npos) return {};
    return s.substr(eleje, s.find_last_not_of(" \t\r") - eleje + 1);
}

std::filesystem::path konfigMappa() {
    // As the desktop's rules say: a relative XDG_CONFIG_HOME is ignored.
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && std::filesystem::path(xdg).is_absolute()) return xdg;
    const char* otthon = std::getenv("HOME");
    // Without HOME this is the relative ".config", under the working directory.
    return std::filesystem::path(otthon ? otthon : "") / ".config";
}

}  // namespace

std::filesystem::path FelhasznaloBeallitasok::programFajlja(std::string_view program) {
    return konfigMappa() / "kisprogramok" / (std::string(program) + ".conf");
}

FelhasznaloBeallitasok::FelhasznaloBeallitasok(std::filesystem::path ut) : ut_(std::move(ut)) {
    const OlvasottFajl fajl = fajlOlvasas(ut_, LegfeljebbBajt);
    // A failed read is not reported here; the list just stays empty.
    if (fajl.rendben()) ertekek_ = ertelmezes(fajl.tartalom);
}

std::optional<std::string> FelhasznaloBeallitasok::ertek(std::string_view kulcs) const {
    const auto it =
        std::find_if(ertekek_.begin(), ertekek_.end(), [&](const auto& e) { return e.first == kulcs; });
    if (it == ertekek_.end()) return std::nullopt;
    return it->second;
}

std::optional<std::string> FelhasznaloBeallitasok::beallit(std::string_view kulcs, std::string_view ertek) {
    csere(ertekek_, kulcs, ertek);
    // The saver locks the folder, so it must be there; a failure here is reported by the save.
    std::error_code hiba;
    std::filesystem::create_directories(ut_.parent_path(), hiba);
    Ertekek most;
    // Called only when the file was readable or missing, so `most` is filled whenever the save
    // succeeds.
    const auto mentesHiba = fajlFrissites(ut_, LegfeljebbBajt, [&](std::string_view tartalom) {
        most = ertelmezes(tartalom);
        csere(most, kulcs, ertek);
        std::string uj;
        // Groups are written flat: "[A]" with "x=1" under it becomes "A/x=1", which parses back to
        // the same key.
        for (const auto& [k, e] : most) uj.append(k).append("=").append(e).append("\n");
        return uj;
    });
    if (mentesHiba) return mentesHiba;
    // What the others saved meanwhile is read with it.
    ertekek_ = std::move(most);
    return std::nullopt;
}

FelhasznaloBeallitasok::Ertekek FelhasznaloBeallitasok::ertelmezes(std::string_view tartalom) {
    Ertekek ertekek;
    std::string csoport;
    while (!tartalom.empty()) {
        // The last line may lack its newline; the end is then the end of the text.
        const auto vege = std::min(tartalom.find('\n'), tartalom.size());
        const std::string_view sor = levagott(tartalom.substr(0, vege));
        tartalom.remove_prefix(std::min(vege + 1, tartalom.size()));
        if (sor.size() >= 2 && sor.front() == '[' && sor.back() == ']') {
            const std::string_view nev = levagott(sor.substr(1, sor.size() - 2));
            csoport = nev.empty() || nev == "General" ? "" : std::string(nev) + "/";
        } else if (const auto egyenlo = sor.find('='); egyenlo != std::string_view::npos && egyenlo > 0) {
            // Only the first "=" splits, so "a=b=c" gives key "a" and value "b=c". A repeated key
            // keeps its first place and takes the later value.
            csere(ertekek, csoport + std::string(levagott(sor.substr(0, egyenlo))),
                  levagott(sor.substr(egyenlo + 1)));
        }
    }
    return ertekek;
}

void FelhasznaloBeallitasok::csere(Ertekek& ertekek, std::string_view kulcs, std::string_view ertek) {
    const auto it =
        std::find_if(ertekek.begin(), ertekek.end(), [&](const auto& e) { return e.first == kulcs; });
    if (it != ertekek.end()) {
        it->second = ertek;
    } else {
        ertekek.emplace_back(kulcs, ertek);
    }
}

}  // namespace platform
