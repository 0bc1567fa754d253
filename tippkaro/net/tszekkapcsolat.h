#pragma once

#include <memory>

#include "tippkaro/net/tidozito.h"
#include "tippkaro/net/tkapcsolat.h"

namespace tippkaro {

// The host's network side of one seat.
struct TSzekKapcsolat {
    // A connection holds the seat, from its acceptance on (before its login too).
    bool Foglalt = false;
    // Owned by the socket layer.
    TKapcsolat* Kapcsolat = nullptr;
    // The login timer of a connection that has not logged in yet.
    std::unique_ptr<TIdozito> BelepesIdozito;

    // A connection holds the seat and has logged in.
    bool Belepett() const { return Foglalt && BelepesIdozito == nullptr; }
};

}  // namespace tippkaro
