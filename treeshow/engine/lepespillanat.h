#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "treeshow/engine/fapillanat.h"
#include "treeshow/engine/kozos.h"
#include "treeshow/engine/paneltukor.h"

namespace treeshow {

// A key list that the snapshots of one operation share while it stays the same.
using TKozosLista = TKozos<std::vector<std::string>>;

// Everything the demonstrator shows after one step and everything the next step depends on.
struct TLepesPillanat {
    TFaPillanat Fa;
    TPanelAllapot Panelek;
    TKozosLista MuveletSor = std::make_shared<const std::vector<std::string>>();
    int SorTag = 0;
    TKozosLista Adatok = std::make_shared<const std::vector<std::string>>();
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
        return Egyforma(MuveletSor, masik.MuveletSor) && SorTag == masik.SorTag &&
               Egyforma(Adatok, masik.Adatok);
    }
    // Same screen and state, wherever the picture sits in the record.
    bool UgyanazAzAllapot(const TLepesPillanat& masik) const {
        return Fa == masik.Fa && Panelek == masik.Panelek && UgyanazADokumentum(masik) &&
               FoSor == masik.FoSor && JavitSor == masik.JavitSor && ForgatSor == masik.ForgatSor &&
               FeketeMagassagBe == masik.FeketeMagassagBe &&
               FeketeMagassagEngedelyezett == masik.FeketeMagassagEngedelyezett;
    }

    // Memory this snapshot adds to a history whose last snapshot is `elozo` (or none): its own, and
    // the lists and texts it does not share with that one.
    std::size_t Bajt(const TLepesPillanat* elozo) const {
        std::size_t bajt = sizeof(TLepesPillanat) - sizeof(TFaPillanat) + Fa.Bajt() +
                           Panelek.SzovegBajt(elozo ? &elozo->Panelek : nullptr);
        for (const auto lista : {&TLepesPillanat::MuveletSor, &TLepesPillanat::Adatok}) {
            const TKozosLista& sajat = this->*lista;
            if (elozo != nullptr && elozo->*lista == sajat) continue;
            bajt += sizeof(std::vector<std::string>) + sajat->capacity() * sizeof(std::string);
            for (const std::string& s : *sajat) bajt += SzovegBajt(s);
        }
        return bajt;
    }
};

}  // namespace treeshow
