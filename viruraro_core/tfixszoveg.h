#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace viruraro {

// Text of at most N single-byte (Windows-1250) characters kept inline, so a table of them needs
// no allocation per entry. Compared byte by byte as unsigned bytes, padding included.
template <std::size_t N>
class TFixSzoveg {
public:
    TFixSzoveg() = default;
    explicit TFixSzoveg(std::string_view s) { Beallit(s); }

    // A longer text is cut to its first N characters.
    void Beallit(std::string_view s) {
        hossz_ = static_cast<std::uint8_t>(std::min(s.size(), N));
        // Two moves of 8 (or 4) bytes that may overlap copy any length from 8 (or 4) on without a
        // call: a loader sets tens of thousands of these.
        if constexpr (N >= 8) {
            if (hossz_ >= 8) return Ket<8>(s.data());
        }
        if constexpr (N >= 4) {
            if (hossz_ >= 4) return Ket<4>(s.data());
        }
        std::copy_n(s.data(), hossz_, bajtok_.data());
    }
    std::string_view Nezet() const { return {bajtok_.data(), hossz_}; }

private:
    template <std::size_t M>
    void Ket(const char* p) {
        std::memcpy(bajtok_.data(), p, M);
        std::memcpy(bajtok_.data() + hossz_ - M, p + hossz_ - M, M);
    }

    std::array<char, N> bajtok_{};
    std::uint8_t hossz_ = 0;
};

}  // namespace viruraro
