#pragma once

#include "tippkaro/net/tuzenet.h"

namespace tippkaro {

// What joining needs from the main window, the settings file and the other dialogs.
class TKliensKornyezet {
public:
    virtual ~TKliensKornyezet() = default;
    // The main window takes no input while the connect dialog or the client lobby is open.
    virtual void FoAblakEngedelyez(bool engedelyezett) = 0;
    // Opens the settings dialog, not modal, with the focus in its name field.
    virtual void BeallitasokNevhez() = 0;
    // Opens the rules dialog modally in its read-only view; returns when it is closed.
    virtual void SzabalyokMegtekint() = 0;
    // The rules changed: an open read-only rules dialog shows them again.
    virtual void SzabalyokFrissit() = 0;
    // Closes the rules dialog when it is open.
    virtual void SzabalyokBezar() = 0;
    // Writes the ten recent addresses to section "Szerverek" of the ini file.
    virtual void SzerverekTarol() = 0;
    // The results window of the last game is open.
    virtual bool EredmenyNyitva() const = 0;
};

// The client's game flow, as the joining side drives it.
class TKliensJatekKapu {
public:
    virtual ~TKliensJatekKapu() = default;
    // False when the message is not a game message.
    virtual bool Fogad(const TUzenet& uzenet) = 0;
    virtual void ReakcioIdoBeallit(int masodperc) = 0;
    virtual void SzekNevValtozott(int szek) = 0;
    virtual void JatekMegszakit() = 0;
};

// Adapts the client game class (or any class with the same members) to the gate above.
template <class J>
class TKliensJatekAtjaro final : public TKliensJatekKapu {
public:
    explicit TKliensJatekAtjaro(J& jatek) : jatek_(jatek) {}
    bool Fogad(const TUzenet& uzenet) override { return jatek_.Fogad(uzenet); }
    void ReakcioIdoBeallit(int masodperc) override { jatek_.ReakcioIdoBeallit(masodperc); }
    void SzekNevValtozott(int szek) override { jatek_.SzekNevValtozott(szek); }
    void JatekMegszakit() override { jatek_.JatekMegszakit(); }

private:
    J& jatek_;
};

}  // namespace tippkaro
