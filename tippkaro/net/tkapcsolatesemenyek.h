#pragma once

#include <string_view>

#include "tippkaro/net/tkapcsolat.h"

namespace tippkaro {

// The events of the host's connections, as the socket layer reports them. A connection stays valid
// until the logic calls its Bont() or until Lezarult() about it returns; Hiba() alone does not end
// it, the logic still has to call Bont().
class TKapcsolatEsemenyek {
public:
    virtual ~TKapcsolatEsemenyek() = default;
    virtual void UjKapcsolat(TKapcsolat& kapcsolat) = 0;
    // The bytes of one read.
    virtual void Adat(TKapcsolat& kapcsolat, std::string_view bajtok) = 0;
    // The peer closed the connection.
    virtual void Lezarult(TKapcsolat& kapcsolat) = 0;
    // The connection failed; no close event follows.
    virtual void Hiba(TKapcsolat& kapcsolat) = 0;
};

}  // namespace tippkaro
