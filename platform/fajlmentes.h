#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Where a save puts its temporary file. The usual one gives random names; a test gives names of
// its own to plant files at them.
class IdeiglenesNevek {
public:
    virtual ~IdeiglenesNevek() = default;
    // The `probalkozas`-th name to try (0, 1, ...) beside a file called `celNev`.
    virtual std::string nev(const std::string& celNev, int probalkozas) = 0;
};

// The one way files are saved. The bytes go into a new temporary file beside the target, every
// write, the flush and the fsync are checked, and only then is it renamed over the target, so a
// reader sees the old file or the new one, never a part. A link is written through and stays a
// link; the file keeps its mode; a read-only file is refused. On failure the old file is left as
// it was and the result is a Hungarian message naming the file and the reason.
std::optional<std::string> fajlMentes(const std::filesystem::path& ut, std::string_view tartalom,
                                      IdeiglenesNevek* nevek = nullptr);

// For files several programs share: under a lock that every caller of this function on the same
// folder takes, reads the file as it is now (a missing one reads as empty, one over `korlat` bytes
// or unreadable stops the save) and saves what `frissit` makes of it. So a change another program
// saved meanwhile is merged, not undone.
std::optional<std::string> fajlFrissites(const std::filesystem::path& ut, std::size_t korlat,
                                         const std::function<std::string(std::string_view)>& frissit);

}  // namespace platform
