#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tippkaro {

// Cuts one connection's byte stream into messages at the terminator byte. A peer that sends more
// than the limit without a terminator is broken or hostile: the unfinished bytes are dropped, the
// cutter takes nothing more and its owner closes the connection.
class TUzenetVago {
public:
    static constexpr std::size_t AlapKorlat = 64 * 1024;

    explicit TUzenetVago(std::size_t korlat = AlapKorlat) : korlat_(korlat) {}

    // Appends the bytes of one read. False once the unfinished tail exceeds the limit; the whole
    // messages that came before it can still be taken.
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
    bool tulcsordult_ = false;
};

}  // namespace tippkaro
