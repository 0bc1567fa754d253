#include "tippkaro/net/szervercim.h"

#include <algorithm>
#include <vector>

namespace tippkaro {
namespace {

std::optional<int> Port(std::string_view szoveg) {
    if (szoveg.empty() || szoveg.size() > 5) return std::nullopt;
    int port = 0;
    for (char c : szoveg) {
        if (c < '0' || c > '9') return std::nullopt;
        port = port * 10 + (c - '0');
    }
    if (port < 1 || port > 65535) return std::nullopt;
    return port;
}

std::string PortHiba(std::string_view szoveg) {
    return "Hibás port: \"" + std::string(szoveg) + "\". A port 1 és 65535 közötti egész szám.";
}

}  // namespace

std::optional<TSzerverCim> SzerverCimBont(std::string_view cim, std::string& hiba) {
    TSzerverCim ki;
    std::string_view portResz;
    bool vanPort = false;
    if (!cim.empty() && cim.front() == '[') {
        const auto zaro = cim.find(']');
        if (zaro == std::string_view::npos) {
            hiba = "Hibás cím: hiányzik a záró \"]\".";
            return std::nullopt;
        }
        ki.Gep = std::string(cim.substr(1, zaro - 1));
        const std::string_view maradek = cim.substr(zaro + 1);
        if (!maradek.empty()) {
            if (maradek.front() != ':') {
                hiba = "Hibás cím: a \"]\" után csak \":\" és a port állhat.";
                return std::nullopt;
            }
            portResz = maradek.substr(1);
            vanPort = true;
        }
    } else if (std::count(cim.begin(), cim.end(), ':') >= 2) {
        ki.Gep = std::string(cim);
    } else if (const auto kettospont = cim.find(':'); kettospont != std::string_view::npos) {
        ki.Gep = std::string(cim.substr(0, kettospont));
        portResz = cim.substr(kettospont + 1);
        vanPort = true;
    } else {
        ki.Gep = std::string(cim);
    }
    if (ki.Gep.empty()) {
        hiba = "Hibás cím: hiányzik a számítógép neve vagy IP-címe.";
        return std::nullopt;
    }
    if (vanPort) {
        const auto port = Port(portResz);
        if (!port) {
            hiba = PortHiba(portResz);
            return std::nullopt;
        }
        ki.Port = *port;
    }
    hiba.clear();
    return ki;
}

void LegutobbiCimFelvesz(std::array<std::string, LegutobbiCimekSzama>& cimek, const std::string& cim) {
    std::vector<std::string> lista;
    for (const std::string& c : cimek) {
        if (c.empty()) break;
        lista.push_back(c);
    }
    // A hand-edited file may hold the address more than once: it goes to the top once.
    std::erase(lista, cim);
    lista.insert(lista.begin(), cim);
    if (lista.size() > cimek.size()) lista.resize(cimek.size());
    // Entries past the list keep their values, but the one right after it is emptied: the list
    // has to end there still, or older entries behind a gap in the file would come back into it.
    std::copy(lista.begin(), lista.end(), cimek.begin());
    if (lista.size() < cimek.size()) cimek[lista.size()].clear();
}

}  // namespace tippkaro
