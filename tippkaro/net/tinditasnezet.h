#pragma once

#include <string>
#include <string_view>

namespace tippkaro {

// What one seat row of the host lobby shows.
struct TInditasSor {
    int Tipus = 4;
    std::string Nev;
    bool Kesz = false;
    bool Kirughato = false;
    // The host's own seat: yellow label.
    bool Sajat = false;
    // A pro seat that plays at the "Mester" level.
    bool Mester = false;

    bool operator==(const TInditasSor&) const = default;
};

// The host lobby window as its logic sees it.
class TInditasNezet {
public:
    virtual ~TInditasNezet() = default;
    // Shows the window, not modal, centred over the main window.
    virtual void Megjelenit() = 0;
    virtual void Elrejt() = 0;
    // Seats 1-5. Setting the seat type here never runs the window's change handler.
    virtual void SorMutat(int szek, const TInditasSor& sor) = 0;
    virtual void InditGombEngedelyez(bool engedelyezett) = 0;
    // Appends a line and selects it, so that the last line is in view.
    virtual void ChatHozzaad(std::string_view sor) = 0;
    virtual void ChatTorol() = 0;
};

}  // namespace tippkaro
