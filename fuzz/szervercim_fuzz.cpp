// The connect dialog's addresses: each typed text parsed, and the ones that parse taken into the
// recent list as the dialog does. Input: a byte giving how many stored entries come first (0-10,
// empty ones included), then the stored entries and the typed texts, each ending at a NUL.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/ellenorzes.h"
#include "tippkaro/net/szervercim.h"

using namespace tippkaro;

namespace {

using TLista = std::array<std::string, LegutobbiCimekSzama>;

// The entries up to the first empty one.
std::vector<std::string> Lathato(const TLista& cimek) {
    std::vector<std::string> lista;
    for (const std::string& c : cimek) {
        if (c.empty()) break;
        lista.push_back(c);
    }
    return lista;
}

bool VanIsmetles(std::vector<std::string> lista) {
    std::sort(lista.begin(), lista.end());
    return std::adjacent_find(lista.begin(), lista.end()) != lista.end();
}

void Bont(std::string_view cim) {
    std::string hiba = "korábbi";
    const auto szerver = SzerverCimBont(cim, hiba);
    FUZZ_ELLENORIZ(szerver.has_value() == hiba.empty());
    if (!szerver) {
        FUZZ_ELLENORIZ(hiba.starts_with("Hibás "));
        return;
    }
    FUZZ_ELLENORIZ(!szerver->Gep.empty());
    FUZZ_ELLENORIZ(szerver->Port >= 1 && szerver->Port <= 65535);
    // Without brackets and a port part the whole text is the host on the default port; so is a
    // bare IPv6 literal.
    if (cim.front() != '[' && std::count(cim.begin(), cim.end(), ':') != 1) {
        FUZZ_ELLENORIZ(szerver->Gep == cim && szerver->Port == AlapSzerverPort);
    }
    // The address written back in its plain form parses to the same host and port.
    if (szerver->Gep.find_first_of("[]") == std::string::npos) {
        const bool ipv6 = szerver->Gep.find(':') != std::string::npos;
        const std::string ujra =
            (ipv6 ? "[" + szerver->Gep + "]" : szerver->Gep) + ":" + std::to_string(szerver->Port);
        std::string hiba2;
        FUZZ_ELLENORIZ(SzerverCimBont(ujra, hiba2) == szerver);
    }
}

void Felvesz(TLista& cimek, const std::string& cim) {
    const TLista elotte = cimek;
    const std::vector<std::string> regi = Lathato(elotte);
    LegutobbiCimFelvesz(cimek, cim);
    const std::vector<std::string> uj = Lathato(cimek);

    // The address on top, the older ones below it in their order, at most ten in all; an entry
    // equal to the address is not kept twice.
    std::vector<std::string> vart{cim};
    for (const std::string& c : regi) {
        if (c != cim) vart.push_back(c);
    }
    vart.resize(std::min<std::size_t>(vart.size(), LegutobbiCimekSzama));
    FUZZ_ELLENORIZ(uj == vart);
    FUZZ_ELLENORIZ(std::count(uj.begin(), uj.end(), cim) == 1);
    if (!VanIsmetles(regi)) FUZZ_ELLENORIZ(!VanIsmetles(uj));
    // Past the list and the empty entry that ends it, the stored entries stay as they were.
    for (std::size_t i = uj.size() + 1; i < cimek.size(); ++i) FUZZ_ELLENORIZ(cimek[i] == elotte[i]);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* adat, std::size_t meret) {
    fuzz::TBemenet bemenet(adat, meret);
    const int tarolt = bemenet.Bajt() % (LegutobbiCimekSzama + 1);
    TLista cimek;
    for (int i = 0; i < tarolt; ++i) cimek[static_cast<std::size_t>(i)] = std::string(bemenet.DarabNulig());
    while (!bemenet.Maradek().empty()) {
        const std::string cim(bemenet.DarabNulig());
        Bont(cim);
        // As the dialog does: an empty text or one that does not parse leaves the list alone.
        std::string hiba;
        if (!cim.empty() && SzerverCimBont(cim, hiba)) Felvesz(cimek, cim);
    }
    return 0;
}
