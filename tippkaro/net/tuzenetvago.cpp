/*
 * Collects a connection's bytes in one buffer and hands out whole messages from it. Hozzaad checks
 * lengths as bytes arrive; Kovetkezo moves eleje_ past each message taken and erases the used
 * bytes only when no whole message is left.
 */
#include "tippkaro/net/tuzenetvago.h"

#include "tippkaro/net/tuzenet.h"

namespace tippkaro {

bool TUzenetVago::Hozzaad(std::string_view bajtok) {
    if (tulcsordult_) return false;
    // The bytes held from nyitottEleje_ on contain no terminator, so the search can start at the
    // new ones.
    std::size_t keres = puffer_.size();
    puffer_.append(bajtok);
    std::size_t uzenetEleje = nyitottEleje_;
    for (;;) {
        const std::size_t vege = puffer_.find(UzenetVege, keres);
        const std::size_t hossz = (vege == std::string::npos ? puffer_.size() : vege) - uzenetEleje;
        if (hossz > korlat_) {
            puffer_.resize(uzenetEleje);
            nyitottEleje_ = uzenetEleje;
            tulcsordult_ = true;
            return false;
        }
        if (vege == std::string::npos) break;
        uzenetEleje = keres = vege + 1;
    }
    nyitottEleje_ = uzenetEleje;
    return true;
}

std::optional<std::string> TUzenetVago::Kovetkezo() {
    const std::size_t vege = puffer_.find(UzenetVege, eleje_);
    if (vege == std::string::npos) {
        puffer_.erase(0, eleje_);
        nyitottEleje_ -= eleje_;
        eleje_ = 0;
        return std::nullopt;
    }
    std::string uzenet = puffer_.substr(eleje_, vege + 1 - eleje_);
    eleje_ = vege + 1;
    return uzenet;
}

}  // namespace tippkaro
