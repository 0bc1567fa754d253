#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// A user's own settings of a program: "key=value" lines in UTF-8. A "[group]" line of an older
// file puts "group/" before the keys under it ("[General]" puts nothing), so the file the earlier
// versions left keeps its values. Other lines are not kept by a save.
//
// Every change goes into the file as it is at that moment, under the saver's lock, so a key
// another instance of the program saved meanwhile stays; of two changes of the same key the later
// one holds. A file that cannot be read (a pipe, one over LegfeljebbBajt) reads as empty, and no
// save replaces it.
class FelhasznaloBeallitasok {
public:
    static constexpr std::size_t LegfeljebbBajt = 16 * 1024;

    // "<config>/kisprogramok/<program>.conf", where <config> is $XDG_CONFIG_HOME or ~/.config.
    static std::filesystem::path programFajlja(std::string_view program);

    // Reads the file at once; a missing one is created by the first save.
    explicit FelhasznaloBeallitasok(std::filesystem::path ut);

    const std::filesystem::path& ut() const { return ut_; }
    std::optional<std::string> ertek(std::string_view kulcs) const;
    // Saves one key (a single line each, the key without "="). On failure the file stays as it
    // was, this object keeps the new value till it is closed, and the result is the Hungarian
    // message.
    std::optional<std::string> beallit(std::string_view kulcs, std::string_view ertek);

private:
    using Ertekek = std::vector<std::pair<std::string, std::string>>;
    static Ertekek ertelmezes(std::string_view tartalom);
    static void csere(Ertekek& ertekek, std::string_view kulcs, std::string_view ertek);

    std::filesystem::path ut_;
    Ertekek ertekek_;
};

}  // namespace platform
