#include "tippkaro/net/tuzenetvago.h"

#include "tippkaro/net/tuzenet.h"

namespace tippkaro {

bool TUzenetVago::Hozzaad(std::string_view bajtok) {
    if (tulcsordult_) return false;
    puffer_.append(bajtok);
    const std::size_t utolsoVeg = puffer_.rfind(UzenetVege);
    const std::size_t befejezett = utolsoVeg == std::string::npos ? eleje_ : utolsoVeg + 1;
    if (puffer_.size() - befejezett > korlat_) {
        puffer_.resize(befejezett);
        tulcsordult_ = true;
        return false;
    }
    return true;
}

std::optional<std::string> TUzenetVago::Kovetkezo() {
    const std::size_t vege = puffer_.find(UzenetVege, eleje_);
    if (vege == std::string::npos) {
        puffer_.erase(0, eleje_);
        eleje_ = 0;
        return std::nullopt;
    }
    std::string uzenet = puffer_.substr(eleje_, vege + 1 - eleje_);
    eleje_ = vege + 1;
    return uzenet;
}

}  // namespace tippkaro
