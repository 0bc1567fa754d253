/*
 * Builds the key list for a new tree, which the caller reads once ok() has accepted it. Keys
 * arrive one by one through a check, or all at once from a random draw that replaces whatever was
 * there. Refusals are reported through the message windows and leave the list as it was.
 */
#include "treeshow/app/ujfalogika.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <memory>
#include <random>

#include "treeshow/app/kulcsszoveg.h"

namespace treeshow {

UjFaLogika::UjFaLogika(platform::UzenetAblakok& uzenetek, Veletlen veletlen)
    : uzenetek_(uzenetek), veletlen_(std::move(veletlen)) {}

void UjFaLogika::megjelenik() {
    ujFaValaszt();
}

void UjFaLogika::ujFaValaszt() {
    lista_.clear();
}

void UjFaLogika::generalas() {
    lista_.clear();
    // A local copy, so veletlen_ stays empty when no source was given and the next call seeds
    // again.
    Veletlen veletlen = veletlen_;
    if (!veletlen) {
        auto motor = std::make_shared<std::mt19937>(static_cast<std::mt19937::result_type>(
            std::chrono::system_clock::now().time_since_epoch().count()));
        veletlen = [motor](int felso) { return std::uniform_int_distribution<int>(0, felso - 1)(*motor); };
    }
    const int db = 10 + veletlen(20);
    std::array<bool, 100> huzott{};
    for (int i = 0; i < db; ++i) {
        // Draws again until the key is new. At most 29 of the 100 values get taken, so this ends
        // quickly, provided the source varies and stays within 0-99, as the result is used as an
        // index.
        int kulcs = veletlen(100);
        while (huzott[static_cast<std::size_t>(kulcs)]) kulcs = veletlen(100);
        huzott[static_cast<std::size_t>(kulcs)] = true;
        lista_.push_back(std::to_string(kulcs));
    }
}

bool UjFaLogika::hozzaad(const std::string& szoveg) {
    // A key already in the list is not refused here.
    if (szoveg.empty() || static_cast<int>(lista_.size()) >= kMaxKulcsSzam || !ervenyesKulcsSzoveg(szoveg)) {
        uzenetek_.mutat(platform::UzenetTipus::Hiba, "Hiba", limitUzenet(static_cast<int>(lista_.size())));
        return false;
    }
    lista_.push_back(szoveg);
    return true;
}

void UjFaLogika::torol(const std::vector<int>& kijeloltek) {
    kijeloltetKivesz(lista_, kijeloltek);
}

bool UjFaLogika::ok() {
    if (lista_.empty()) {
        uzenetek_.mutat(platform::UzenetTipus::Hiba, "Hiba", "Nem adott meg adatot!");
        return false;
    }
    return true;
}

// Walks the list and the sorted, unique indexes side by side. For a, b, c, d and the indexes 3, 1,
// 1 it returns b, d and leaves a, c; negative indexes are skipped and those past the end match
// nothing.
std::vector<std::string> kijeloltetKivesz(std::vector<std::string>& lista, std::vector<int> kijeloltek) {
    std::sort(kijeloltek.begin(), kijeloltek.end());
    kijeloltek.erase(std::unique(kijeloltek.begin(), kijeloltek.end()), kijeloltek.end());
    std::vector<std::string> kivett;
    std::vector<std::string> marad;
    std::size_t k = 0;
    for (std::size_t i = 0; i < lista.size(); ++i) {
        while (k < kijeloltek.size() && kijeloltek[k] < static_cast<int>(i)) ++k;
        if (k < kijeloltek.size() && kijeloltek[k] == static_cast<int>(i)) {
            kivett.push_back(std::move(lista[i]));
            ++k;
        } else {
            marad.push_back(std::move(lista[i]));
        }
    }
    lista = std::move(marad);
    return kivett;
}

}  // namespace treeshow
