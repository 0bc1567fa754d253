#pragma once

#include <string>
#include <string_view>

namespace tippkaro {

inline constexpr std::string_view ProtokollVerzio = "3";
// Field 4 of BELEP: the client understands JATEKALLAPOT and can come back into a running game.
inline constexpr std::string_view VisszaterhetJelzo = "1";

// MD5 of the password's Windows-1250 bytes as 32 lower-case hex digits; an empty password gives
// an empty field, not the digest of the empty text.
std::string JelszoKivonat(std::string_view jelszoUtf8);

}  // namespace tippkaro
