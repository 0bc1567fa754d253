#pragma once

#include <string_view>

namespace tippkaro {

// What the host's connection handling tells the lobby.
class TSzerverLobbiErtesito {
public:
    virtual ~TSzerverLobbiErtesito() = default;
    // The seat's name, ready flag or connection changed: its row and the start button follow.
    virtual void SzekValtozott(int szek) = 0;
    // A chat or system line: the lobby's chat when the lobby is open, else the main window's.
    virtual void ChatSor(std::string_view sor) = 0;
    // A connection or login was refused with the keyword sent; nev is empty before a login.
    virtual void BelepesElutasitva(std::string_view /*nev*/, std::string_view /*kulcsszo*/) {}
};

}  // namespace tippkaro
