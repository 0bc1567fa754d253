#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace terkepimport {

// Files that belong together (the points and the edges of one network) are saved all or none,
// each through the project's safe saver: when one cannot be saved, the ones saved before it get
// their old contents back (or go, when they are new). Returns the saver's Hungarian message on
// failure, when the folder is as it was.
class TFajlCsoport {
public:
    void Hozzaad(std::string nev, std::string tartalom) {
        fajlok_.emplace_back(std::move(nev), std::move(tartalom));
    }
    std::optional<std::string> Mentes(const std::filesystem::path& mappa) const;

private:
    std::vector<std::pair<std::string, std::string>> fajlok_;
};

// Whether files can be made in the folder (an existing one, or one that can be created); a
// Hungarian message when not, before an import spends its time.
std::optional<std::string> MappaIrhato(const std::filesystem::path& mappa);

}  // namespace terkepimport
