#pragma once

#include <QString>
#include <memory>

#include "platform/uzenetek.h"
#include "tippkaro/game/trendszerveletlen.h"
#include "tippkaro/host/tszerverjatek.h"
#include "tippkaro/net/qt/tqtidozitogyar.h"
#include "tippkaro/net/qt/tqtklienssocket.h"
#include "tippkaro/net/qt/tqtszerversocket.h"
#include "tippkaro/net/tidozito.h"
#include "tippkaro/net/tklienskornyezet.h"
#include "tippkaro/net/tklienslobbi.h"
#include "tippkaro/net/tpeldanyallapot.h"
#include "tippkaro/net/tszerverkornyezet.h"
#include "tippkaro/net/tszerverlobbi.h"
#include "tippkaro/game/tbeallitasok.h"
#include "tippkaro/settings/tinifajl.h"
#include "tippkaro/table/tkliensjatek.h"

namespace tippkaro {

class TCsatlakozasAblak;
class TCsatlakozvaAblak;
class TFoAblak;
class TInditasAblak;
class TJatekAsztal;

// Ties the main window to one program instance's game: the instance state, the host's game flow,
// lobby and listening socket, and the joining side with its connection and client game flow. The main window's game events (chat Enter, "Játék megszakítása",
// closing, the results window closing) come here and go on by the instance's network role.
// Must be destroyed before the main window.
class TJatekVezerlo final : private TSzerverKornyezet, private TKliensKornyezet {
public:
    // idoMero: answer, computer-card and trick-display timer; lepesIdoMero: the 1 s bar tick.
    TJatekVezerlo(TFoAblak& ablak, TBeallitasok& beallitasok, TIniFajl& ini,
                  platform::UzenetAblakok& uzenetek, std::unique_ptr<TIdozito> idoMero,
                  std::unique_ptr<TIdozito> lepesIdoMero);
    // The program's own: the main window's message boxes and Qt timers.
    TJatekVezerlo(TFoAblak& ablak, TBeallitasok& beallitasok, TIniFajl& ini);
    ~TJatekVezerlo() override;

    TPeldanyAllapot& Peldany() { return peldany_; }
    TSzerverJatek& SzerverJatek() { return jatek_; }
    TSzerverLobbi& SzerverLobbi() { return lobbi_; }
    TKliensLobbi& KliensLobbi() { return kliensLobbi_; }
    TKliensJatek& KliensJatek() { return kliensJatek_; }
    TInditasAblak& InditasAblak() { return *inditasAblak_; }
    // The port the host listens on; 0 when it does not.
    int SzerverPort() const { return socket_.Port(); }

    // The main window's game events; each goes on by JatekMod (host: the lobby and the game flow).
    // Enter in the main window's chat edit.
    void ChatUzenKeyPress(const QString& szoveg);
    // "Játék megszakítása".
    void MegszakitGombClick();
    // The main window is about to close; false keeps it open.
    bool FoAblakBezarhato();
    // The results window has closed.
    void EredmenyBezarva();

private:
    // TSzerverKornyezet and TKliensKornyezet
    void FoAblakEngedelyez(bool engedelyezett) override;
    void BeallitasokNevhez() override;
    // TSzerverKornyezet
    void JatekIndult() override;
    void SzabalyokAblak() override;
    void SzekTipusTarol(int szek, int tipus, bool mester) override;
    // TKliensKornyezet
    void SzabalyokMegtekint() override;
    void SzabalyokFrissit() override;
    void SzabalyokBezar() override;
    void SzerverekTarol() override;
    bool EredmenyNyitva() const override;

    bool Kliens() const { return peldany_.JatekMod == JatekModok::Kliens; }

    TFoAblak& ablak_;
    TJatekAsztal& asztal_;
    TBeallitasok& beallitasok_;
    TIniFajl& ini_;
    platform::UzenetAblakok& uzenetek_;
    TRendszerVeletlen veletlen_;
    TPeldanyAllapot peldany_{veletlen_};
    std::unique_ptr<TIdozito> idoMero_;
    std::unique_ptr<TIdozito> lepesIdoMero_;
    TSzerverJatek jatek_;
    TQtSzerverSocket socket_;
    TQtIdozitoGyar idozitok_;
    TSzerverLobbi lobbi_;
    std::unique_ptr<TInditasAblak> inditasAblak_;
    TQtKliensSocket kliensSocket_;
    std::unique_ptr<TIdozito> kliensLepesIdoMero_;
    TKliensLobbi kliensLobbi_;
    TKliensJatek kliensJatek_;
    TKliensJatekAtjaro<TKliensJatek> kliensKapu_{kliensJatek_};
    std::unique_ptr<TCsatlakozasAblak> csatlakozasAblak_;
    std::unique_ptr<TCsatlakozvaAblak> csatlakozvaAblak_;
};

}  // namespace tippkaro
