#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

// What every fuzz target shares: a broken invariant aborts with its place, so libFuzzer keeps the
// input and the corpus replay fails; the input is read as a few setting bytes and the rest.

#define FUZZ_ELLENORIZ(feltetel)                                                              \
    do {                                                                                      \
        if (!(feltetel)) {                                                                    \
            std::fprintf(stderr, "%s:%d: nem teljesül: %s\n", __FILE__, __LINE__, #feltetel); \
            std::abort();                                                                     \
        }                                                                                     \
    } while (false)

namespace fuzz {

class TBemenet {
public:
    TBemenet(const std::uint8_t* adat, std::size_t meret)
        : maradek_(reinterpret_cast<const char*>(adat), meret) {}

    // The next byte, 0 once the input is used up.
    std::uint8_t Bajt() {
        if (maradek_.empty()) return 0;
        const auto b = static_cast<std::uint8_t>(maradek_.front());
        maradek_.remove_prefix(1);
        return b;
    }
    // The bytes up to the first NUL (which is dropped), or all that is left.
    std::string_view DarabNulig() {
        const std::size_t veg = maradek_.find('\0');
        const std::string_view darab = maradek_.substr(0, veg);
        maradek_.remove_prefix(veg == std::string_view::npos ? maradek_.size() : veg + 1);
        return darab;
    }
    std::string_view Maradek() const { return maradek_; }

private:
    std::string_view maradek_;
};

// A small deterministic generator for split points and choices drawn from one input byte.
class TLepteto {
public:
    explicit TLepteto(std::uint32_t mag) : allapot_(mag * 2654435761u + 1) {}
    std::uint32_t Kovetkezo(std::uint32_t felso) {
        allapot_ ^= allapot_ << 13;
        allapot_ ^= allapot_ >> 17;
        allapot_ ^= allapot_ << 5;
        return felso == 0 ? 0 : allapot_ % felso;
    }

private:
    std::uint32_t allapot_;
};

}  // namespace fuzz
