/*
 * Converts between the byte form of a message and TUzenet. UzenetBont cuts the bytes at the
 * separators into strings of its own and checks the keyword last, so a caller gets either a
 * well-formed message or nothing. Fields stay raw until an accessor reads them; the accessors
 * count from 1 and rest on Mezo, so a missing field ends as empty text or nullopt. Both UzenetEpit
 * forms share Epit.
 */
#include "tippkaro/net/tuzenet.h"

#include "platform/cp1250.h"

namespace tippkaro {
namespace {

bool KulcsszoErvenyes(std::string_view kulcsszo) {
    if (kulcsszo.size() < 3 || kulcsszo.size() > 13) return false;
    for (char c : kulcsszo) {
        if (!((c >= 'A' && c <= 'Z') || c == '_')) return false;
    }
    return true;
}

}  // namespace

std::string_view TUzenet::Mezo(int i) const {
    if (i < 1 || i > static_cast<int>(Mezok.size())) return {};
    return Mezok[i - 1];
}

std::optional<int> TUzenet::Szam(int i) const {
    std::string_view mezo = Mezo(i);
    const bool negativ = !mezo.empty() && mezo.front() == '-';
    if (negativ) mezo.remove_prefix(1);
    // A lone "-" is empty by now and is refused. Nine digits reach at most 999999999, which fits a
    // 32-bit int, so neither the loop below nor the final negation can overflow.
    if (mezo.empty() || mezo.size() > 9) return std::nullopt;
    int ertek = 0;
    for (char c : mezo) {
        if (c < '0' || c > '9') return std::nullopt;
        ertek = ertek * 10 + (c - '0');
    }
    return negativ ? -ertek : ertek;
}

std::optional<int> TUzenet::Szek(int i) const {
    const auto szek = Szam(i);
    if (!szek || *szek < 1 || *szek > 5) return std::nullopt;
    return szek;
}

std::string TUzenet::Szoveg(int i) const {
    return platform::cp1250ToUtf8Lossy(Mezo(i));
}

std::optional<TUzenet> UzenetBont(std::string_view uzenet) {
    if (!uzenet.empty() && uzenet.back() == UzenetVege) uzenet.remove_suffix(1);
    TUzenet eredmeny;
    std::size_t eleje = 0;
    bool kulcsszo = true;
    for (;;) {
        const std::size_t vege = uzenet.find(MezoElvalaszto, eleje);
        // For the last piece vege is npos, and substr cuts the huge count this gives to the rest
        // of the text. A trailing separator therefore yields one more, empty field.
        const std::string_view darab = uzenet.substr(eleje, vege - eleje);
        if (kulcsszo) {
            eredmeny.Kulcsszo.assign(darab);
            kulcsszo = false;
        } else {
            if (static_cast<int>(eredmeny.Mezok.size()) == MaxMezoSzam) return std::nullopt;
            eredmeny.Mezok.emplace_back(darab);
        }
        if (vege == std::string_view::npos) break;
        eleje = vege + 1;
    }
    if (!KulcsszoErvenyes(eredmeny.Kulcsszo)) return std::nullopt;
    return eredmeny;
}

namespace {

template <typename TMezok>
std::string Epit(std::string_view kulcsszo, const TMezok& mezok) {
    std::string bajtok(kulcsszo);
    for (std::string_view mezo : mezok) {
        bajtok += MezoElvalaszto;
        for (char c : mezo) {
            if (c != MezoElvalaszto && c != UzenetVege) bajtok += c;
        }
    }
    bajtok += UzenetVege;
    return bajtok;
}

}  // namespace

std::string UzenetEpit(std::string_view kulcsszo, std::initializer_list<std::string_view> mezok) {
    return Epit(kulcsszo, mezok);
}

std::string UzenetEpit(const TUzenet& uzenet) {
    return Epit(uzenet.Kulcsszo, uzenet.Mezok);
}

std::string SzovegMezo(std::string_view utf8) {
    return platform::utf8ToCp1250Lossy(utf8);
}

}  // namespace tippkaro
