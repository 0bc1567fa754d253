#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QTcpSocket>
#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "tippkaro/game/szabalyoslap.h"
#include "tippkaro/game/trendszerveletlen.h"
#include "tippkaro/host/tests/kezzelidozito.h"
#include "tippkaro/host/tszerverjatek.h"
#include "tippkaro/net/kulcsszavak.h"
#include "tippkaro/net/qt/tqtidozitogyar.h"
#include "tippkaro/net/qt/tqtszerversocket.h"
#include "tippkaro/net/tests/szerverhamisitvanyok.h"
#include "tippkaro/net/tszerverlobbi.h"
#include "tippkaro/net/tuzenet.h"
#include "tippkaro/net/tuzenetvago.h"

namespace tippkaro {
namespace {

// Sockets need an event loop; the benchmark main makes no application object.
void AlkalmazasKell() {
    if (QCoreApplication::instance() != nullptr) return;
    static int argc = 1;
    static char nev[] = "tippkaro_bench";
    static char* argv[] = {nev, nullptr};
    static QCoreApplication alkalmazas(argc, argv);
}

// Runs the event loop without sleeping until the condition holds; false after five seconds.
bool Porget(const std::function<bool()>& kesz) {
    QElapsedTimer ora;
    ora.start();
    while (!kesz()) {
        if (ora.elapsed() > 5000) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    return true;
}

class NincsAblak final : public platform::UzenetAblakok {
public:
    void mutat(platform::UzenetTipus, const std::string&, const std::string&) override {}
    platform::Valasz kerdez(const std::string&, const std::string&, platform::KerdesGombok) override {
        return platform::Valasz::Nem;
    }
};

// A network player on a real QTcpSocket: keeps the messages received since the last Torol.
class Kliens {
public:
    explicit Kliens(int port) {
        QObject::connect(&socket_, &QTcpSocket::readyRead, [this] {
            const QByteArray bajtok = socket_.readAll();
            vago_.Hozzaad(std::string_view(bajtok.constData(), static_cast<std::size_t>(bajtok.size())));
            while (auto uzenet = vago_.Kovetkezo()) {
                if (auto bontott = UzenetBont(*uzenet)) uzenetek.push_back(std::move(*bontott));
            }
        });
        socket_.connectToHost(QHostAddress(QHostAddress::LocalHost), static_cast<quint16>(port));
    }

    void Kuld(const std::string& bajtok) {
        socket_.write(bajtok.data(), static_cast<qint64>(bajtok.size()));
        socket_.flush();
    }
    bool Kapott(std::string_view kulcsszo, std::string_view elsoMezo = {}) const {
        for (const TUzenet& u : uzenetek) {
            if (u.Kulcsszo == kulcsszo &&
                (elsoMezo.empty() || (!u.Mezok.empty() && u.Mezok[0] == elsoMezo))) {
                return true;
            }
        }
        return false;
    }
    void Torol() { uzenetek.clear(); }

    std::vector<TUzenet> uzenetek;

private:
    QTcpSocket socket_;
    TUzenetVago vago_{1 << 20};
};

// A host on 127.0.0.1 with a professional computer on seat 1 and two network players on seats 2
// and 3, logged in through the real lobby. The game's own timers are fired by hand, so nothing
// waits for the reaction time.
class Asztal {
public:
    Asztal() {
        beallitasok.Nev = "Gazda";
        beallitasok.SzerverPort = 0;
        beallitasok.JatekHossz = 2;
        beallitasok.SzekTipusok = {SzekTipus::GepiProfi, SzekTipus::Halozati, SzekTipus::Halozati,
                                   SzekTipus::Ures, SzekTipus::Ures};
        lobbi.NezetBeallit(&nezet);
        lobbi.InditasClick();
        if (socket.Port() == 0) {
            hiba = "the host does not listen";
            return;
        }
        for (const char* nev : {"Anna", "Bela"}) {
            kliensek.push_back(std::make_unique<Kliens>(socket.Port()));
            Kliens& k = *kliensek.back();
            if (!Porget([&] { return k.Kapott(Kulcsszo::KIVAGY); })) hiba = "no KIVAGY";
            k.Kuld(UzenetEpit(Kulcsszo::BELEP, {SzovegMezo(nev), "", "3"}));
            if (!Porget([&] { return k.Kapott(Kulcsszo::KAPCS_OK); })) hiba = "no KAPCS_OK";
        }
    }

    Kliens& KliensSzekhez(int szek) { return *kliensek[static_cast<std::size_t>(szek - 2)]; }

    bool JatekotIndit() {
        for (auto& k : kliensek) k->Kuld(UzenetEpit(Kulcsszo::KESZVAGYOK));
        if (!Porget([this] { return lobbi.InditGombEngedelyezett(); })) return false;
        lobbi.InditGombClick();
        return allapot.JatekFut;
    }

    // Plays on until a network seat's bid or card is awaited; that seat's answer, else empty.
    std::string KovetkezoValasz() {
        for (int lepes = 0; lepes < 1000; ++lepes) {
            if (!allapot.JatekFut) {
                asztal.chat.clear();
                jatek.SzerverUjJatekraVar();
                if (!JatekotIndit()) return {};
                continue;
            }
            const auto varakozas = jatek.VarakozasTipus();
            if (varakozas == TSzerverJatek::TVarakozas::Tipp) return Tipp();
            if (varakozas == TSzerverJatek::TVarakozas::Lap) return Lap();
            if (!idoMero.Fut()) return {};
            idoMero.Tuzel();
        }
        return {};
    }

    std::string hiba;
    TRendszerVeletlen veletlen{1};
    TPeldanyAllapot allapot{veletlen};
    TBeallitasok beallitasok;
    NincsAblak uzenetek;
    teszt::FelvevoKornyezet kornyezet;
    teszt::FelvevoAsztal asztal;
    teszt::FelvevoInditasNezet nezet;
    teszt::KezzelIdozito idoMero;
    teszt::KezzelIdozito lepesIdoMero;
    TSzerverJatek jatek{allapot, beallitasok,  asztal,
                        idoMero, lepesIdoMero, [this] { lobbi.LobbiMegnyit(); }};
    TQtSzerverSocket socket;
    TQtIdozitoGyar idozitok;
    TSzerverLobbi lobbi{allapot, beallitasok, uzenetek, kornyezet, asztal, jatek, socket, idozitok};
    std::vector<std::unique_ptr<Kliens>> kliensek;

private:
    std::string Tipp() const {
        const auto& sz = allapot.Szamlalok;
        const int lapok = allapot.LeosztottLapok();
        const int tiltott =
            sz.SoronLevo == sz.OsztoSzek ? allapot.Jatekosok.TiltottTipp(sz.OsztoSzek, lapok) : -1;
        return UzenetEpit(Kulcsszo::VALLALOK, {tiltott == 0 ? "1" : "0"});
    }

    std::string Lap() const {
        const THand& kez = allapot.Jatekosok[allapot.Szamlalok.SoronLevo].Lapok;
        for (int hely = 1; hely <= THand::Meret; ++hely) {
            if (kez.Lap(hely).Ures()) continue;
            if (allapot.Talon.Darab() == 0 ||
                SzabalyosLap(kez, hely, allapot.Talon.Lap(1).Szin(), allapot.Adu.Szin(),
                             allapot.Szabalyok.AdutRakniKotelezo)) {
                return UzenetEpit(Kulcsszo::LAP, {std::to_string(hely)});
            }
        }
        return {};
    }
};

// One answer of a network seat, from the player's socket write until the other network seat has
// read the broadcast it causes: host socket read, cutter, connection layer, game flow, the
// VALLALT or LAPDOB broadcast written and read. Bids and cards of whole games alternate; the
// play in between (computer turns, trick pauses, new games) is not timed.
void HalozatiValasz(benchmark::State& state) {
    AlkalmazasKell();
    Asztal asztal;
    if (!asztal.hiba.empty() || !asztal.JatekotIndit()) {
        state.SkipWithError(asztal.hiba.empty() ? "the game did not start" : asztal.hiba.c_str());
        return;
    }
    for (auto _ : state) {
        const std::string valasz = asztal.KovetkezoValasz();
        if (valasz.empty()) {
            state.SkipWithError("no network answer awaited");
            break;
        }
        const int szek = asztal.allapot.Szamlalok.SoronLevo;
        Kliens& valaszolo = asztal.KliensSzekhez(szek);
        Kliens& masik = asztal.KliensSzekhez(szek == 2 ? 3 : 2);
        const std::string_view kulcsszo = asztal.jatek.VarakozasTipus() == TSzerverJatek::TVarakozas::Tipp
                                              ? Kulcsszo::VALLALT
                                              : Kulcsszo::LAPDOB;
        // What the host sent before the question is read first, outside the measurement.
        if (!Porget([&] {
                return valaszolo.Kapott(Kulcsszo::HANYATUTSZ) || valaszolo.Kapott(Kulcsszo::LAPOT);
            })) {
            state.SkipWithError("the question did not arrive");
            break;
        }
        for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
        valaszolo.Torol();
        masik.Torol();

        const auto kezdet = std::chrono::steady_clock::now();
        valaszolo.Kuld(valasz);
        const std::string mezo = std::to_string(szek);
        if (!Porget([&] { return masik.Kapott(kulcsszo, mezo); })) {
            state.SkipWithError("the broadcast did not arrive");
            break;
        }
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - kezdet).count());
    }
    state.SetLabel("bid or card, write to broadcast read");
}
BENCHMARK(HalozatiValasz)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A chat line in the lobby, from one player's write until the other player has read the relayed
// line: the same socket read, cutter and broadcast path without the game flow.
void ChatTovabbitas(benchmark::State& state) {
    AlkalmazasKell();
    Asztal asztal;
    if (!asztal.hiba.empty()) {
        state.SkipWithError(asztal.hiba.c_str());
        return;
    }
    Kliens& anna = asztal.KliensSzekhez(2);
    Kliens& bela = asztal.KliensSzekhez(3);
    const std::string sor = UzenetEpit(Kulcsszo::CHAT, {SzovegMezo("Anna: szia")});
    for (auto _ : state) {
        for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
        anna.Torol();
        bela.Torol();
        const auto kezdet = std::chrono::steady_clock::now();
        anna.Kuld(sor);
        if (!Porget([&] { return bela.Kapott(Kulcsszo::CHAT); })) {
            state.SkipWithError("the chat line did not arrive");
            break;
        }
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - kezdet).count());
    }
}
BENCHMARK(ChatTovabbitas)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tippkaro
