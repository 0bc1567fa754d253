#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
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
        std::copy_n(s.data(), hossz_, bajtok_.data());
    }
    std::string_view Nezet() const { return {bajtok_.data(), hossz_}; }

private:
    std::array<char, N> bajtok_{};
    std::uint8_t hossz_ = 0;
};

}  // namespace viruraro
