/*
 * Runs one client connection at a time and reports its events to the handler given with the
 * connect call. Each way it can end, be it time-out, close, error, Bont or a new Kapcsolodik, goes
 * through Elenged, which first cuts the socket off from this object. The handler is told last, so
 * it hears of at most one ending per connection.
 */
#include "tippkaro/net/qt/tqtklienssocket.h"

#include <QTcpSocket>

#include "tippkaro/game/idozitesek.h"

namespace tippkaro {

TQtKliensSocket::TQtKliensSocket(int kapcsolodasiIdo, QObject* szulo)
    : QObject(szulo), kapcsolodasiIdo_(kapcsolodasiIdo) {
    idoTullepes_.setSingleShot(true);
    connect(&idoTullepes_, &QTimer::timeout, this, [this] {
        // Copied first because Elenged clears esemenyek_; with the old socket let go, the handler
        // can connect again from its callback.
        TKliensSocketEsemenyek* esemenyek = esemenyek_;
        Elenged(false);
        if (esemenyek) esemenyek->KliensHiba();
    });
}

TQtKliensSocket::~TQtKliensSocket() {
    Elenged(false);
}

void TQtKliensSocket::Kapcsolodik(const std::string& gep, int port, TKliensSocketEsemenyek& esemenyek) {
    Elenged(false);
    esemenyek_ = &esemenyek;
    socket_ = new QTcpSocket(this);
    connect(socket_, &QTcpSocket::connected, this,
            [this] { socket_->setSocketOption(QAbstractSocket::LowDelayOption, 1); });
    connect(socket_, &QTcpSocket::readyRead, this, &TQtKliensSocket::Olvas);
    connect(socket_, &QTcpSocket::disconnected, this, &TQtKliensSocket::Lezart);
    connect(socket_, &QTcpSocket::errorOccurred, this, &TQtKliensSocket::Hibazott);
    // Covers name lookup, connecting and the wait for the first byte; Olvas stops it, and later
    // silence has no limit here.
    idoTullepes_.start(kapcsolodasiIdo_);
    socket_->connectToHost(QString::fromStdString(gep), static_cast<quint16>(port));
}

void TQtKliensSocket::Kuld(std::string_view uzenet) {
    if (socket_) socket_->write(uzenet.data(), static_cast<qint64>(uzenet.size()));
}

void TQtKliensSocket::Bont() {
    Elenged(true);
}

void TQtKliensSocket::Elenged(bool kiirja) {
    idoTullepes_.stop();
    esemenyek_ = nullptr;
    QTcpSocket* socket = socket_;
    socket_ = nullptr;
    if (!socket) return;
    socket->disconnect(this);
    // Bytes queued while still connecting are dropped even with kiirja, as there is no open
    // connection to carry them.
    if (!kiirja || socket->state() != QAbstractSocket::ConnectedState) {
        socket->abort();
        socket->deleteLater();
        return;
    }
    // From here the socket sees to its own end, so a new Kapcsolodik can run while the old bytes
    // go out.
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    socket->disconnectFromHost();
    if (socket->state() == QAbstractSocket::UnconnectedState) {
        socket->deleteLater();
        return;
    }
    // Bound to the socket, so the time limit lapses if the close completes earlier.
    QTimer::singleShot(Idozitesek::KiirasiIdo, socket, [socket] {
        socket->abort();
        socket->deleteLater();
    });
}

void TQtKliensSocket::Olvas() {
    if (!socket_ || !esemenyek_) return;
    idoTullepes_.stop();
    const QByteArray bajtok = socket_->readAll();
    esemenyek_->KliensAdat(std::string_view(bajtok.constData(), static_cast<std::size_t>(bajtok.size())));
}

void TQtKliensSocket::Lezart() {
    if (!socket_) return;
    // Bytes that came with the close are still handed over first.
    if (socket_->bytesAvailable() > 0) Olvas();
    if (!socket_) return;
    TKliensSocketEsemenyek* esemenyek = esemenyek_;
    Elenged(false);
    if (esemenyek) esemenyek->KliensLezarult();
}

void TQtKliensSocket::Hibazott(QAbstractSocket::SocketError hiba) {
    // The host's own close is reported by the close event that follows.
    if (!socket_ || hiba == QAbstractSocket::RemoteHostClosedError) return;
    TKliensSocketEsemenyek* esemenyek = esemenyek_;
    Elenged(false);
    if (esemenyek) esemenyek->KliensHiba();
}

}  // namespace tippkaro
