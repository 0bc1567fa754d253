#pragma once

#include <cstddef>
#include <string_view>

#include "platform/uzenetek.h"
#include "viruraro_core/navigacio.h"
#include "viruraro_core/tkonyvjelzok.h"
#include "viruraro_core/trajzlogika.h"

namespace viruraro {

// "Könyvjelzők" without a window: saves the view under a name, goes to a bookmark through the
// program's own view change, deletes one. Every change is written to the map folder's file at
// once; a failed write is reported and the list stays in memory.
class TKonyvjelzoLogika {
public:
    static constexpr const char* Cim = "Könyvjelzők";

    TKonyvjelzoLogika(TRajzLogika& logika, TNavigalo& navigalo, platform::UzenetAblakok& uzenetek);

    // Reads the bookmarks of the working folder the map came from.
    void Betoltes();
    // The current view under the name; an existing name is replaced only after a question.
    // False when nothing was saved (an empty name, or the user kept the old one).
    bool Mentes(std::string_view nev);
    void Ugras(std::size_t index);
    void Torles(std::size_t index);
    bool UgrasEngedelyezett() const { return navigalo_.NezetValtasEngedelyezett(); }

    const TKonyvjelzok& Konyvjelzok() const { return konyvjelzok_; }

private:
    void Iras();

    TRajzLogika& logika_;
    TNavigalo& navigalo_;
    platform::UzenetAblakok& uzenetek_;
    TKonyvjelzok konyvjelzok_;
};

}  // namespace viruraro
