#include "tippkaro/net/qt/tqtkapcsolat.h"

#include <QTcpSocket>
#include <QTimer>

#include "tippkaro/game/idozitesek.h"

namespace tippkaro {

TQtKapcsolat::TQtKapcsolat(QTcpSocket* socket, TKapcsolatEsemenyek& esemenyek, QObject* szulo)
    : QObject(szulo), socket_(socket), esemenyek_(esemenyek) {
    socket_->setParent(this);
    socket_->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    connect(socket_, &QTcpSocket::readyRead, this, &TQtKapcsolat::Olvas);
    connect(socket_, &QTcpSocket::disconnected, this, &TQtKapcsolat::Lezart);
    connect(socket_, &QTcpSocket::errorOccurred, this, &TQtKapcsolat::Hibazott);
}

TQtKapcsolat::~TQtKapcsolat() {
    // The abort can emit disconnected; unhooking first keeps Lezart() from running on an object
    // under destruction.
    socket_->disconnect(this);
    socket_->abort();
}

void TQtKapcsolat::Kuld(std::string_view uzenet) {
    if (vege_ || hibas_) return;
    const auto meret = static_cast<qint64>(uzenet.size());
    if (socket_->bytesToWrite() + meret > KimenetKorlat) {
        hibas_ = true;
        tulTeli_ = true;
        // Reported from the event loop: the logic may be in the middle of a broadcast.
        QTimer::singleShot(0, this, [this] {
            if (!vege_) esemenyek_.Hiba(*this);
        });
        return;
    }
    socket_->write(uzenet.data(), meret);
}

void TQtKapcsolat::Bont() {
    if (vege_) return;
    vege_ = true;
    if (tulTeli_) {
        socket_->abort();
        deleteLater();
        return;
    }
    if (socket_->state() != QAbstractSocket::UnconnectedState) socket_->disconnectFromHost();
    if (socket_->state() == QAbstractSocket::UnconnectedState) {
        deleteLater();
        return;
    }
    // A timer of its own goes with the connection: a thousand closes a second leave no timers behind.
    auto* kiirasiIdo = new QTimer(this);
    kiirasiIdo->setSingleShot(true);
    connect(kiirasiIdo, &QTimer::timeout, this, [this] {
        socket_->abort();
        deleteLater();
    });
    kiirasiIdo->start(Idozitesek::KiirasiIdo);
}

void TQtKapcsolat::Olvas() {
    if (vege_ || hibas_) return;
    const QByteArray bajtok = socket_->readAll();
    esemenyek_.Adat(*this, std::string_view(bajtok.constData(), static_cast<std::size_t>(bajtok.size())));
}

void TQtKapcsolat::Lezart() {
    if (vege_) {
        deleteLater();
        return;
    }
    if (hibas_) return;
    // Set before the callback, so that a Bont() made inside Lezarult() returns at once.
    vege_ = true;
    esemenyek_.Lezarult(*this);
    deleteLater();
}

void TQtKapcsolat::Hibazott(QAbstractSocket::SocketError hiba) {
    // The peer's own close is reported by the close event that follows.
    if (vege_ || hibas_ || hiba == QAbstractSocket::RemoteHostClosedError) return;
    hibas_ = true;
    esemenyek_.Hiba(*this);
}

}  // namespace tippkaro
