#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/uzenetek.h"
#include "viruraro_core/trajzfelulet.h"

namespace viruraro {

// What a sample image of the settings dialogs shows: a point symbol or a segment pen.
struct TMinta {
    bool pont = true;
    std::uint32_t szin = 0;
    int meret = 1;
    bool operator==(const TMinta&) const = default;
};

// A drop-down list's items and its selection (-1: none).
struct TLista {
    std::vector<std::string> elemek;
    int kijelolt = -1;
    bool operator==(const TLista&) const = default;
};

// Fills the list with the numbers tol..ig and selects kijelolt; a value that is not in the list
// brings an error message and selects the first item.
void ComboBoxBeallit(TLista& lista, int tol, int ig, int kijelolt, platform::UzenetAblakok& uzenetek);

// The samples are drawn on a surface of the image's own size: white, the symbol or the pen
// through the middle, then a grey frame on the outermost pixels.
void PontMinta(TRajzFelulet& kep, int szelesseg, int magassag, std::uint32_t szin, int meret);
void SzakaszMinta(TRajzFelulet& kep, int szelesseg, int magassag, std::uint32_t szin, int vastagsag);
void MintaRajzol(TRajzFelulet& kep, int szelesseg, int magassag, const TMinta& minta);

}  // namespace viruraro
