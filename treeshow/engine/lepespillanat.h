#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "treeshow/engine/fapillanat.h"
#include "treeshow/engine/paneltukor.h"

namespace treeshow {

// Everything the demonstrator shows after one step and everything the next step depends on.
struct TLepesPillanat {
    TFaPillanat Fa;
    TPanelAllapot Panelek;
    std::vector<std::string> MuveletSor;
    int SorTag = 0;
    std::vector<std::string> Adatok;
    std::uint8_t FoSor = 0;
    std::uint8_t JavitSor = 0;
    std::uint8_t ForgatSor = 0;
    bool FeketeMagassagBe = false;
    bool FeketeMagassagEngedelyezett = true;
    // Position of the picture in the drawing record.
    std::size_t RajzHossz = 0;
    // An operation ended here (or a document command gave a new queue).
    bool MuveletHatar = false;

    // Same document state: the queue and the keys (what an undone operation changes).
    bool UgyanazADokumentum(const TLepesPillanat& masik) const {
        return MuveletSor == masik.MuveletSor && SorTag == masik.SorTag && Adatok == masik.Adatok;
    }
    // Same screen and state, wherever the picture sits in the record.
    bool UgyanazAzAllapot(const TLepesPillanat& masik) const {
        return Fa == masik.Fa && Panelek == masik.Panelek && UgyanazADokumentum(masik) &&
               FoSor == masik.FoSor && JavitSor == masik.JavitSor && ForgatSor == masik.ForgatSor &&
               FeketeMagassagBe == masik.FeketeMagassagBe &&
               FeketeMagassagEngedelyezett == masik.FeketeMagassagEngedelyezett;
    }
};

}  // namespace treeshow
