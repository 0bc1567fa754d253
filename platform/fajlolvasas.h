#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace platform {

struct OlvasottFajl {
    enum class Allapot { Rendben, Hianyzik, Hiba };
    Allapot allapot = Allapot::Rendben;
    std::string tartalom;
    // For Hianyzik and Hiba: "A fájl nem olvasható: ..." with the file and the reason.
    std::string hiba;

    bool rendben() const { return allapot == Allapot::Rendben; }
};

// The one way outside files are read: only a regular file (a pipe or a device never blocks the
// program), and at most `korlat` bytes, checked before anything is allocated.
OlvasottFajl fajlOlvasas(const std::filesystem::path& ut, std::size_t korlat);

}  // namespace platform
