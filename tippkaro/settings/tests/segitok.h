/*
 * Helpers shared by the settings tests: raw reading and writing of files, and a secret store kept
 * in a map. Tests fill and inspect the map directly, which leaves the call counter untouched,
 * while the code under test goes through the TTitokTar interface.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "tippkaro/settings/ttitoktar.h"

namespace teszt {

// Binary mode keeps line ends byte for byte. The temporary stream closes at the end of the
// statement, so the content can be read right after the call.
inline void FajlIr(const std::filesystem::path& ut, const std::string& tartalom) {
    std::ofstream(ut, std::ios::binary) << tartalom;
}

// A file that cannot be opened reads as an empty string.
inline std::string FajlOlvas(const std::filesystem::path& ut) {
    std::ifstream be(ut, std::ios::binary);
    return {std::istreambuf_iterator<char>(be), std::istreambuf_iterator<char>()};
}

// A secret store in memory that can be switched unreachable.
class HamisTitokTar final : public tippkaro::TTitokTar {
public:
    tippkaro::TTitokOlvasas Olvas(std::string_view nev) override {
        // Calls are counted before the reachability check, so failed attempts count too.
        ++hivasok;
        if (!elerheto) return {tippkaro::TTitokEredmeny::NemElerheto, {}};
        const auto it = bejegyzesek.find(std::string(nev));
        if (it == bejegyzesek.end()) return {tippkaro::TTitokEredmeny::NincsBejegyzes, {}};
        return {tippkaro::TTitokEredmeny::Rendben, it->second};
    }
    tippkaro::TTitokEredmeny Ir(std::string_view nev, std::string_view szoveg) override {
        ++hivasok;
        if (!elerheto) return tippkaro::TTitokEredmeny::NemElerheto;
        bejegyzesek[std::string(nev)] = szoveg;
        return tippkaro::TTitokEredmeny::Rendben;
    }
    tippkaro::TTitokEredmeny Torol(std::string_view nev) override {
        ++hivasok;
        if (!elerheto) return tippkaro::TTitokEredmeny::NemElerheto;
        // Erasing a missing name also reports Rendben, as the keyring test expects of the real
        // store.
        bejegyzesek.erase(std::string(nev));
        return tippkaro::TTitokEredmeny::Rendben;
    }

    std::map<std::string, std::string> bejegyzesek;
    bool elerheto = true;
    int hivasok = 0;
};

}  // namespace teszt
