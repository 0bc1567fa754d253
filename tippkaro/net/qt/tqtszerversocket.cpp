/*
 * Listens on a port and wraps each accepted socket in a TQtKapcsolat, which is announced through
 * UjKapcsolat() and then reports to the same event sink. Figyel() has to come first, as it sets
 * the sink that Elfogad() dereferences. Stopping closes only the listening socket: accepted
 * connections are children of this object and go on until they end or it is destroyed.
 */
#include "tippkaro/net/qt/tqtszerversocket.h"

#include <QTcpSocket>

#include "tippkaro/net/qt/tqtkapcsolat.h"

namespace tippkaro {

TQtSzerverSocket::TQtSzerverSocket(QObject* szulo) : QObject(szulo) {
    connect(&szerver_, &QTcpServer::newConnection, this, &TQtSzerverSocket::Elfogad);
}

TFigyeles TQtSzerverSocket::Figyel(int port, TKapcsolatEsemenyek& esemenyek) {
    // Closing first lets Figyel() be called again to change the port, since a QTcpServer already
    // listening refuses another listen().
    szerver_.close();
    esemenyek_ = &esemenyek;
    const auto kapu = static_cast<quint16>(port);
    // The any address takes IPv4 and IPv6 together; a system without IPv6 gets IPv4 alone.
    bool rendben = szerver_.listen(QHostAddress::Any, kapu);
    if (!rendben && szerver_.serverError() == QAbstractSocket::UnsupportedSocketOperationError) {
        rendben = szerver_.listen(QHostAddress::AnyIPv4, kapu);
    }
    if (rendben) return {};
    if (szerver_.serverError() == QAbstractSocket::AddressInUseError)
        return {TFigyelesEredmeny::PortFoglalt, {}};
    return {TFigyelesEredmeny::Hiba, szerver_.errorString().toStdString()};
}

void TQtSzerverSocket::Leallit() {
    szerver_.close();
}

int TQtSzerverSocket::Port() const {
    return szerver_.isListening() ? szerver_.serverPort() : 0;
}

void TQtSzerverSocket::Elfogad() {
    // One newConnection signal may stand for several waiting sockets, so the queue is emptied each
    // time.
    while (QTcpSocket* socket = szerver_.nextPendingConnection()) {
        auto* kapcsolat = new TQtKapcsolat(socket, *esemenyek_, this);
        esemenyek_->UjKapcsolat(*kapcsolat);
    }
}

}  // namespace tippkaro
