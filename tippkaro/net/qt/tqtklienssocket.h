#pragma once

#include <QAbstractSocket>
#include <QObject>
#include <QTimer>

#include "tippkaro/net/tklienssocket.h"

class QTcpSocket;

namespace tippkaro {

// The client's connection over a QTcpSocket. The host greets at once, so a connection that has
// brought no byte within the time-out (the connect hanging, or a peer that accepts and stays
// silent) is given up and reported as a failure.
class TQtKliensSocket final : public QObject, public TKliensSocket {
    Q_OBJECT
public:
    static constexpr int AlapKapcsolodasiIdo = 15000;

    explicit TQtKliensSocket(int kapcsolodasiIdo = AlapKapcsolodasiIdo, QObject* szulo = nullptr);
    ~TQtKliensSocket() override;

    void Kapcsolodik(const std::string& gep, int port, TKliensSocketEsemenyek& esemenyek) override;
    void Kuld(std::string_view uzenet) override;
    void Bont() override;
    bool Nyitott() const override { return socket_ != nullptr; }

private:
    // Forgets the socket: it reports nothing more and goes away once its bytes are out.
    void Elenged(bool kiirja);
    void Olvas();
    void Lezart();
    void Hibazott(QAbstractSocket::SocketError hiba);

    int kapcsolodasiIdo_;
    QTcpSocket* socket_ = nullptr;
    TKliensSocketEsemenyek* esemenyek_ = nullptr;
    QTimer idoTullepes_;
};

}  // namespace tippkaro
