/*
 * Holds the table of drawing records and moves it byte for byte between memory and settings files,
 * in row order. Problems come back as message texts for the caller to show, and an empty optional
 * means there is nothing to report. At start-up a missing default file is first written from the
 * coloured defaults and then read back like any other.
 */
#include "viruraro_core/trajzbeallitasok.h"

#include <fstream>
#include <system_error>

namespace viruraro {

namespace {

constexpr std::uint32_t Piros = 0x000000FF;
constexpr std::uint32_t Kek = 0x00FF0000;

std::string FajlNev(const std::filesystem::path& fajl) {
    return fajl.string();
}

}  // namespace

TRajzBeallitasok::TRajzBeallitasok(int sorSzam) : sorok_(static_cast<std::size_t>(sorSzam)) {
    AlapRekordokkal();
}

void TRajzBeallitasok::AlapRekordokkal() {
    for (auto& r : sorok_) r = AlapRekord();
}

void TRajzBeallitasok::AlapBeallitas() {
    AlapRekordokkal();
    Sor(1).SetJelSzin(Aktualis, Piros);
    Sor(1).SetBetuSzin(Piros);
    // Row 1 must exist, since Sor throws on a missing row; row 2 is coloured only when the table
    // has one.
    if (SorSzam() >= 2) {
        Sor(2).SetJelSzin(3 + Aktualis, Kek);
        Sor(2).SetBetuSzin(Kek);
    }
}

std::optional<std::string> TRajzBeallitasok::BeallitasBetoltes(const std::filesystem::path& fajl) {
    std::ifstream be;
    std::error_code mappaHiba;
    // A folder opens here but cannot be opened as a file of records.
    if (!std::filesystem::is_directory(fajl, mappaHiba)) be.open(fajl, std::ios::binary);
    if (!be.is_open()) {
        AlapRekordokkal();
        return std::nullopt;
    }
    return BeallitasBetoltes(be, FajlNev(fajl));
}

std::optional<std::string> TRajzBeallitasok::BeallitasBetoltes(std::istream& be, const std::string& nev) {
    for (std::size_t i = 0; i < sorok_.size(); ++i) {
        // Each record is read into a buffer first, so a partial one never reaches the table. If
        // the file ends in the middle of the sixth record, rows 1 to 5 are replaced and the
        // message reports 5 whole records. Bytes after the last row are not read.
        TRajzRekord::TBajtok bajtok;
        be.read(reinterpret_cast<char*>(bajtok.data()), bajtok.size());
        if (be.gcount() != static_cast<std::streamsize>(bajtok.size())) {
            return "A(z) \"" + nev + "\" beállításfájl túl rövid: " + std::to_string(i) +
                   " teljes rekordot tartalmaz " + std::to_string(sorok_.size()) + " helyett.";
        }
        sorok_[i].bajtok = bajtok;
    }
    return std::nullopt;
}

std::optional<std::string> TRajzBeallitasok::BeallitasMentes(const std::filesystem::path& fajl) const {
    // Written beside the file and renamed over it, so a failed write never leaves half a file.
    auto ideiglenes = fajl;
    ideiglenes += ".mentes~";
    bool rendben;
    {
        std::ofstream ki(ideiglenes, std::ios::binary | std::ios::trunc);
        for (const auto& r : sorok_) {
            if (!ki) break;
            ki.write(reinterpret_cast<const char*>(r.bajtok.data()), r.bajtok.size());
        }
        // Closing flushes the buffered bytes and can fail itself, so the result is taken only
        // afterwards.
        if (ki) ki.close();
        rendben = !ki.fail();
    }
    std::error_code hiba;
    if (rendben) std::filesystem::rename(ideiglenes, fajl, hiba);
    if (!rendben || hiba) {
        std::filesystem::remove(ideiglenes, hiba);
        return "A(z) \"" + FajlNev(fajl) + "\" beállításfájl nem írható.";
    }
    return std::nullopt;
}

std::optional<std::string> TRajzBeallitasok::IndulasiBetoltes(const std::filesystem::path& mappa,
                                                              const std::string& alapNev) {
    const auto utvonal = mappa / alapNev;
    BeallitasFajl = alapNev;
    std::error_code hiba;
    if (!std::filesystem::exists(utvonal, hiba)) {
        AlapBeallitas();
        // Returning here keeps the coloured defaults in the table; going on to load a file that is
        // not there would replace them with plain records.
        if (auto uzenet = BeallitasMentes(utvonal)) return uzenet;
    }
    return BeallitasBetoltes(utvonal);
}

}  // namespace viruraro
