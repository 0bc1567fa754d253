#pragma once

#include <QObject>
#include <QTcpServer>

#include "tippkaro/net/tfigyelo.h"

namespace tippkaro {

// The host's listening socket over QTcpServer, on the UI thread. Owns the accepted connections.
class TQtSzerverSocket final : public QObject, public TFigyelo {
    Q_OBJECT
public:
    explicit TQtSzerverSocket(QObject* szulo = nullptr);

    TFigyeles Figyel(int port, TKapcsolatEsemenyek& esemenyek) override;
    void Leallit() override;

    // The port listened on (0 asks the system for a free one); 0 when not listening.
    int Port() const;

private:
    void Elfogad();

    QTcpServer szerver_;
    TKapcsolatEsemenyek* esemenyek_ = nullptr;
};

}  // namespace tippkaro
