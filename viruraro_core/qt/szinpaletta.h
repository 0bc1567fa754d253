#pragma once

#include <QString>
#include <cstdint>
#include <span>

namespace viruraro {

struct TNevesSzin {
    const char* nev;
    std::uint32_t szin;  // Windows colour value 0x00BBGGRR
};

// The sixteen basic colours offered by the font and colour dialogs, with their Hungarian names.
std::span<const TNevesSzin> AlapSzinek();

}  // namespace viruraro
