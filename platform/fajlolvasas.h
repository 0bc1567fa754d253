#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

struct OlvasottFajl {
    enum class Allapot { Rendben, Hianyzik, Hiba };
    Allapot allapot = Allapot::Rendben;
    std::string tartalom;
    // For Hianyzik and Hiba: "A fájl nem olvasható: ..." with the file and the reason.
    std::string hiba;
    // The reason alone, for a caller that words its own message.
    std::string ok;

    bool rendben() const { return allapot == Allapot::Rendben; }
};

// The one way outside files are read: only a regular file (a pipe or a device never blocks the
// program), and at most `korlat` bytes, checked before anything is allocated.
OlvasottFajl fajlOlvasas(const std::filesystem::path& ut, std::size_t korlat);

// The same for a reader that stops on its own: the bytes go to `adag` piece by piece until it
// returns false or the file ends. The result's `tartalom` stays empty.
OlvasottFajl fajlOlvasas(const std::filesystem::path& ut, const std::function<bool(std::string_view)>& adag);

}  // namespace platform
