#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tippkaro {

// Cuts one connection's byte stream into messages at the terminator byte. A peer that sends a
// message longer than the limit is broken or hostile, however the socket split its bytes: that
// message and everything after it are dropped, the cutter takes nothing more and its owner closes
// the connection.
class TUzenetVago {
public:
    static constexpr std::size_t AlapKorlat = 64 * 1024;

    explicit TUzenetVago(std::size_t korlat = AlapKorlat) : korlat_(korlat) {}

    // Appends the bytes of one read. False once a message (finished or not, terminator not
    // counted) exceeds the limit; the whole messages that came before it can still be taken.
    bool Hozzaad(std::string_view bajtok);
    // The next whole message with its terminator, in arrival order.
    std::optional<std::string> Kovetkezo();

    bool Tulcsordult() const { return tulcsordult_; }
    // Bytes held, taken messages not counted.
    std::size_t Meret() const { return puffer_.size() - eleje_; }

private:
    std::size_t korlat_;
    std::string puffer_;
    std::size_t eleje_ = 0;
    // Where the message that has no terminator yet begins.
    std::size_t nyitottEleje_ = 0;
    bool tulcsordult_ = false;
};

}  // namespace tippkaro
