#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tippkaro {

inline constexpr int AlapSzerverPort = 5300;
inline constexpr int LegutobbiCimekSzama = 10;

struct TSzerverCim {
    std::string Gep;
    int Port = AlapSzerverPort;

    bool operator==(const TSzerverCim&) const = default;
};

// A typed server address: "host", "host:port", "[IPv6]", "[IPv6]:port" or a bare IPv6 literal
// (two or more colons and no brackets: the whole text is the host). On failure hiba gets the
// Hungarian text for the status line.
std::optional<TSzerverCim> SzerverCimBont(std::string_view cim, std::string& hiba);

// The recently used addresses, index 0 the most recent; an empty entry ends the list. A known
// address moves to the top, a new one goes there and the oldest of ten drops out. The list still
// ends where it ends, and holds the address once.
void LegutobbiCimFelvesz(std::array<std::string, LegutobbiCimekSzama>& cimek, const std::string& cim);

}  // namespace tippkaro
