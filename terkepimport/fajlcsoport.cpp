/*
 * Checks ahead of time whether a folder can take files, and saves a group of files with a way
 * back: old contents are read into memory first, then the files are written in order, and a failed
 * write sets off the restoring of those written before it.
 */
#include "terkepimport/fajlcsoport.h"

#include <unistd.h>

#include <cerrno>

#include "platform/fajlmentes.h"
#include "platform/fajlolvasas.h"
#include "platform/rendszerhiba.h"

namespace terkepimport {

namespace {

// The old map files are put back from memory; a map file is at most a few megabytes.
constexpr std::size_t RegiKorlat = std::size_t{256} << 20;

std::string Uzenet(const std::filesystem::path& mappa, const std::string& ok) {
    return "A térkép nem menthető a(z) \"" + mappa.string() + "\" mappába (" + ok +
           "); a mappában minden a régiben maradt.";
}

}  // namespace

std::optional<std::string> MappaIrhato(const std::filesystem::path& mappa) {
    std::error_code e;
    std::filesystem::path van = mappa.empty() ? "." : mappa;
    while (!std::filesystem::exists(van, e) && van.has_parent_path() && van != van.parent_path()) {
        van = van.parent_path();
    }
    if (!std::filesystem::is_directory(van, e)) return Uzenet(mappa, platform::rendszerHibaOka(ENOTDIR));
    // Making a file in a folder takes both the right to write it and the right to enter it.
    if (::access(van.c_str(), W_OK | X_OK) != 0) return Uzenet(mappa, platform::rendszerHibaOka(errno));
    return std::nullopt;
}

std::optional<std::string> TFajlCsoport::Mentes(const std::filesystem::path& mappa) const {
    std::error_code e;
    // Remembered before the folder is created, so that a failure removes it only if this call made
    // it.
    const bool ujMappa = !std::filesystem::exists(mappa, e);
    if (ujMappa) {
        std::filesystem::create_directories(mappa, e);
        if (e) return Uzenet(mappa, platform::rendszerHibaOka(e.value()));
    }

    // Runs parallel to fajlok_; nullopt marks a file with no old contents to put back. All are
    // read before the first write, so a read error returns with no file touched.
    std::vector<std::optional<std::string>> regiek;
    for (const auto& [nev, tartalom] : fajlok_) {
        auto regi = platform::fajlOlvasas(mappa / nev, RegiKorlat);
        if (regi.allapot == platform::OlvasottFajl::Allapot::Hiba) return regi.hiba;
        regiek.push_back(regi.rendben() ? std::optional(std::move(regi.tartalom)) : std::nullopt);
    }
    for (std::size_t i = 0; i < fajlok_.size(); ++i) {
        auto hiba = platform::fajlMentes(mappa / fajlok_[i].first, fajlok_[i].second);
        if (!hiba) continue;
        // Covers the files before the failed one: if the second save fails, i is 1 and just the
        // first file is restored or removed.
        for (std::size_t j = 0; j < i; ++j) {
            if (regiek[j]) {
                platform::fajlMentes(mappa / fajlok_[j].first, *regiek[j]);
            } else {
                std::filesystem::remove(mappa / fajlok_[j].first, e);
            }
        }
        // Comes after the files have been removed, because remove deletes a folder only when it is
        // empty.
        if (ujMappa) std::filesystem::remove(mappa, e);
        return *hiba + " A mappában minden a régiben maradt.";
    }
    return std::nullopt;
}

}  // namespace terkepimport
