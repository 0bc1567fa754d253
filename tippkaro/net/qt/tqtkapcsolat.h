#pragma once

#include <QAbstractSocket>
#include <QObject>

#include "tippkaro/net/tkapcsolat.h"
#include "tippkaro/net/tkapcsolatesemenyek.h"

class QTcpSocket;

namespace tippkaro {

// One accepted connection over a QTcpSocket. It reports its events until the logic closes it or
// has been told that it ended, and then deletes itself.
class TQtKapcsolat final : public QObject, public TKapcsolat {
    Q_OBJECT
public:
    // Bytes that may wait for a peer. A peer that lets more pile up does not read: its connection
    // counts as failed, so no peer can make the host hold its output without end.
    static constexpr qint64 KimenetKorlat = 256 * 1024;

    // Takes the socket over.
    TQtKapcsolat(QTcpSocket* socket, TKapcsolatEsemenyek& esemenyek, QObject* szulo);
    ~TQtKapcsolat() override;

    void Kuld(std::string_view uzenet) override;
    // Writes out what is pending, then closes; a peer that does not take the bytes is cut off.
    void Bont() override;

private:
    void Olvas();
    void Lezart();
    void Hibazott(QAbstractSocket::SocketError hiba);

    QTcpSocket* socket_;
    TKapcsolatEsemenyek& esemenyek_;
    // The logic is done with the connection: nothing more is reported or written.
    bool vege_ = false;
    // A failure was reported; the close that follows it waits for the logic's Bont().
    bool hibas_ = false;
    // Over the output limit: nothing pending is worth handing over.
    bool tulTeli_ = false;
};

}  // namespace tippkaro
