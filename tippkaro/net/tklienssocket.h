#pragma once

#include <string>
#include <string_view>

namespace tippkaro {

// What the client's connection to the host reports.
class TKliensSocketEsemenyek {
public:
    virtual ~TKliensSocketEsemenyek() = default;
    // The bytes of one read.
    virtual void KliensAdat(std::string_view bajtok) = 0;
    // The host closed the connection.
    virtual void KliensLezarult() = 0;
    // The connection could not be made (also within the time-out) or failed; no close event follows.
    virtual void KliensHiba() = 0;
};

// The client's one connection to the host. After Bont() it reports nothing more.
class TKliensSocket {
public:
    virtual ~TKliensSocket() = default;
    // Starts connecting without blocking; a connection still open is dropped first.
    virtual void Kapcsolodik(const std::string& gep, int port, TKliensSocketEsemenyek& esemenyek) = 0;
    virtual void Kuld(std::string_view uzenet) = 0;
    // Writes out what is pending, then closes.
    virtual void Bont() = 0;
    // Connecting or connected, and not closed by either side.
    virtual bool Nyitott() const = 0;
};

}  // namespace tippkaro
