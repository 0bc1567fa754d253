#pragma once

#include <string>
#include <string_view>

namespace tippkaro {

// What one seat row of the client lobby shows.
struct TCsatlakozvaSor {
    std::string TipusSzoveg;
    std::string Nev;
    bool Kesz = false;
    // The own seat: yellow label.
    bool Sajat = false;

    bool operator==(const TCsatlakozvaSor&) const = default;
};

// The client lobby window as its logic sees it.
class TCsatlakozvaNezet {
public:
    virtual ~TCsatlakozvaNezet() = default;
    // Shows the window, not modal, centred over the main window.
    virtual void Megjelenit() = 0;
    virtual void Elrejt() = 0;
    // Seats 1-5.
    virtual void SorMutat(int szek, const TCsatlakozvaSor& sor) = 0;
    // "Készen állok" or "Nem állok készen".
    virtual void KeszFelirat(std::string_view felirat) = 0;
    // Appends a line and selects it.
    virtual void ChatHozzaad(std::string_view sor) = 0;
    virtual void ChatTorol() = 0;
};

}  // namespace tippkaro
