#pragma once

#include <QHostAddress>
#include <QTcpSocket>
#include <QTest>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "tippkaro/net/tuzenet.h"
#include "tippkaro/net/tuzenetvago.h"

namespace tippkaro::teszt {

// A scripted network player: connects to the host on 127.0.0.1 and speaks the codec. Received
// messages read as text with "|" before every field and no terminator, e.g. "KESZ|2|1".
class TesztKliens {
public:
    static constexpr int Varakozas = 10000;

    explicit TesztKliens(int port, const QHostAddress& cim = QHostAddress(QHostAddress::LocalHost)) {
        QObject::connect(&socket_, &QTcpSocket::readyRead, [this] {
            const QByteArray bajtok = socket_.readAll();
            vago_.Hozzaad(std::string_view(bajtok.constData(), static_cast<std::size_t>(bajtok.size())));
            while (auto uzenet = vago_.Kovetkezo()) uzenetek_.push_back(Olvashato(*uzenet));
        });
        QObject::connect(&socket_, &QTcpSocket::disconnected, [this] { bontva_ = true; });
        socket_.connectToHost(cim, static_cast<quint16>(port));
    }

    static std::string Olvashato(std::string uzenet) {
        if (!uzenet.empty() && uzenet.back() == UzenetVege) uzenet.pop_back();
        for (char& c : uzenet) {
            if (c == MezoElvalaszto) c = '|';
        }
        return uzenet;
    }

    // The next message if one is in already.
    std::optional<std::string> MarMegjott() {
        if (uzenetek_.empty()) return std::nullopt;
        std::string uzenet = uzenetek_.front();
        uzenetek_.pop_front();
        return uzenet;
    }

    // The next message not taken yet; "(semmi)" when none comes in time.
    std::string Kovetkezo() {
        if (!QTest::qWaitFor([this] { return !uzenetek_.empty(); }, Varakozas)) return "(semmi)";
        return *MarMegjott();
    }

    std::vector<std::string> Kovetkezok(int db) {
        std::vector<std::string> ki;
        for (int i = 0; i < db; ++i) ki.push_back(Kovetkezo());
        return ki;
    }

    // Skips messages up to and including the first that starts with elotag.
    std::string Var(std::string_view elotag) {
        for (;;) {
            std::string uzenet = Kovetkezo();
            if (uzenet == "(semmi)" || uzenet.rfind(elotag, 0) == 0) return uzenet;
        }
    }

    void Kuld(std::string_view bajtok) {
        socket_.write(bajtok.data(), static_cast<qint64>(bajtok.size()));
        socket_.flush();
    }

    // Sends a chat line and waits for its echo: everything the host sent before it is in by then.
    std::vector<std::string> Szinkron() {
        const std::string jel = "szinkron" + std::to_string(++szinkronok_);
        Kuld(UzenetEpit("CHAT", {jel}));
        std::vector<std::string> elotte;
        for (;;) {
            std::string uzenet = Kovetkezo();
            if (uzenet == "(semmi)" || uzenet.find(jel) != std::string::npos) return elotte;
            elotte.push_back(uzenet);
        }
    }

    bool BontasraVar() {
        return QTest::qWaitFor([this] { return bontva_; }, Varakozas);
    }
    bool Bontva() const { return bontva_; }
    void Bezar() { socket_.disconnectFromHost(); }
    QTcpSocket& Socket() { return socket_; }

private:
    QTcpSocket socket_;
    TUzenetVago vago_{1 << 20};
    std::deque<std::string> uzenetek_;
    bool bontva_ = false;
    static inline int szinkronok_ = 0;
};

}  // namespace tippkaro::teszt
