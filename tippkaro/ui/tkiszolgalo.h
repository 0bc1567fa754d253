#pragma once

#include <QObject>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "tippkaro/game/trendszerveletlen.h"
#include "tippkaro/host/tszerverjatek.h"
#include "tippkaro/net/qt/tqtidozitogyar.h"
#include "tippkaro/net/qt/tqtszerversocket.h"
#include "tippkaro/net/tszerverlobbi.h"
#include "tippkaro/ui/telutasitasnaplo.h"

class QSocketNotifier;

namespace tippkaro {

// The host without windows: seats from the settings file, logins, ready flags and chat as in the
// host lobby, every game started as soon as the start button's rule holds and played with the
// same timers, then back to the lobby. One plain line per event goes to the output.
class TKiszolgalo final : public QObject {
    Q_OBJECT
public:
    // Exit code of a seat layout without a network seat.
    static constexpr int NincsHalozatiSzek = 2;

    // kiir gets every event line (without line end); idozitok makes the game's and the logins'
    // timers (Qt timers when not given).
    TKiszolgalo(TBeallitasok beallitasok, std::function<void(const std::string&)> kiir,
                std::unique_ptr<TIdozitoGyar> idozitok = nullptr);
    ~TKiszolgalo() override;

    // The ini file's seat types for hosting without an own player: type 0 becomes an empty seat.
    // nullopt when no network seat is left.
    static std::optional<std::array<int, 5>> SzekTipusok(std::array<int, 5> tipusok);

    // Starts listening; false (with the reason written out) when the port cannot be used.
    bool Indit();
    int Port() const { return socket_.Port(); }
    // The host's own close: a running game ends, every connection closes, listening stops.
    void Leallit();
    // SIGINT and SIGTERM call Leallit and then end the event loop.
    void JelzesekKezelese();

    bool JatekFut() const { return allapot_.JatekFut; }
    int Jatekok() const { return jatekok_; }

private:
    class Nezet;
    class Kornyezet;
    class Uzenetek;
    class Asztal;

    void Sor(const std::string& sor) { kiir_(sor); }
    void InditasVizsgal();
    void JatekVeget();

    std::function<void(const std::string&)> kiir_;
    TBeallitasok beallitasok_;
    TRendszerVeletlen veletlen_;
    TPeldanyAllapot allapot_{veletlen_};
    std::unique_ptr<Nezet> nezet_;
    std::unique_ptr<Kornyezet> kornyezet_;
    std::unique_ptr<Uzenetek> uzenetek_;
    std::unique_ptr<Asztal> asztal_;
    std::unique_ptr<TIdozitoGyar> idozitok_;
    std::unique_ptr<TIdozito> idoMero_;
    std::unique_ptr<TIdozito> lepesIdoMero_;
    std::unique_ptr<TIdozito> elutasitasIdozito_;
    TElutasitasNaplo elutasitasok_;
    std::unique_ptr<TSzerverJatek> jatek_;
    TQtSzerverSocket socket_;
    std::unique_ptr<TSzerverLobbi> lobbi_;
    QSocketNotifier* jelzesFigyelo_ = nullptr;
    int jatekok_ = 0;
    bool leallitva_ = false;
};

}  // namespace tippkaro
