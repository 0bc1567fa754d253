/*
 * Turns a password into the digest text that a login carries and the host compares; a byte 0x0a,
 * for example, is written as "0a".
 */
#include "tippkaro/net/jelszokivonat.h"

#include <openssl/evp.h>

#include <array>

#include "platform/cp1250.h"

namespace tippkaro {

std::string JelszoKivonat(std::string_view jelszoUtf8) {
    if (jelszoUtf8.empty()) return {};
    const std::string bajtok = platform::utf8ToCp1250Lossy(jelszoUtf8);
    std::array<unsigned char, EVP_MAX_MD_SIZE> kivonat{};
    unsigned int hossz = 0;
    // A failed digest gives the same empty result as an empty password.
    if (EVP_Digest(bajtok.data(), bajtok.size(), kivonat.data(), &hossz, EVP_md5(), nullptr) != 1) return {};
    static constexpr char jegyek[] = "0123456789abcdef";
    std::string hex;
    for (unsigned int i = 0; i < hossz; ++i) {
        hex += jegyek[kivonat[i] >> 4];
        hex += jegyek[kivonat[i] & 0x0f];
    }
    return hex;
}

}  // namespace tippkaro
