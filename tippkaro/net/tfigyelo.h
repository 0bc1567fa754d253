#pragma once

#include <string>

#include "tippkaro/net/tkapcsolatesemenyek.h"

namespace tippkaro {

enum class TFigyelesEredmeny { Rendben, PortFoglalt, Hiba };

struct TFigyeles {
    TFigyelesEredmeny Eredmeny = TFigyelesEredmeny::Rendben;
    // The socket layer's own text of any other failure.
    std::string HibaSzoveg;
};

// The host's listening socket.
class TFigyelo {
public:
    virtual ~TFigyelo() = default;
    // Listens on every IPv4 and IPv6 address; accepted connections and their events go to esemenyek.
    virtual TFigyeles Figyel(int port, TKapcsolatEsemenyek& esemenyek) = 0;
    // Takes no more connections; the accepted ones stay.
    virtual void Leallit() = 0;
};

}  // namespace tippkaro
