#pragma once

#include <string_view>

namespace tippkaro {

// What the host lobby needs from the main window, the settings file and the settings dialogs.
class TSzerverKornyezet {
public:
    virtual ~TSzerverKornyezet() = default;
    // The main window takes no input while the lobby is open. The lobby window already blocks it
    // as a window-modal child; disabling the main window widget itself would disable the lobby too.
    virtual void FoAblakEngedelyez(bool engedelyezett) = 0;
    // The game has started: chat input and "Játék megszakítása" enabled; the menu items
    // "Játék indítása...", "Csatlakozás..." and "Beállítások" disabled.
    virtual void JatekIndult() = 0;
    // Opens the settings dialog, not modal, with the focus in its name field.
    virtual void BeallitasokNevhez() = 0;
    // Opens the rules dialog modally; returns when it is closed.
    virtual void SzabalyokAblak() = 0;
    // Writes the keys "Jatekos" + szek and "Mester" + szek of section "Jatekosok".
    virtual void SzekTipusTarol(int szek, int tipus, bool mester) = 0;
    // A connection or login was refused with the keyword sent; nev is empty before a login.
    virtual void BelepesElutasitva(std::string_view /*nev*/, std::string_view /*kulcsszo*/) {}
};

}  // namespace tippkaro
