/*
 * Holds a table of fixed-size drawing records and moves it to and from files as raw bytes, row
 * after row. Loading by path collects at most one table's worth of bytes and passes them to the
 * stream overload, which is where rows are filled from a file. IndulasiBetoltes writes the default
 * file first if there is none, then loads it the same way.
 */
#include "viruraro_core/trajzbeallitasok.h"

#include <sstream>
#include <system_error>

#include "platform/fajlmentes.h"
#include "platform/fajlolvasas.h"

namespace viruraro {

namespace {

// Red sits in the lowest byte and blue in the third, the order of a Windows COLORREF.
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
    // Needs at least one row: on an empty table Sor(1) throws out_of_range.
    Sor(1).SetJelSzin(Aktualis, Piros);
    Sor(1).SetBetuSzin(Piros);
    if (SorSzam() >= 2) {
        Sor(2).SetJelSzin(3 + Aktualis, Kek);
        Sor(2).SetBetuSzin(Kek);
    }
}

std::optional<std::string> TRajzBeallitasok::BeallitasBetoltes(const std::filesystem::path& fajl) {
    // Only as much as the table holds is read: a longer file (another program's table, or
    // anything at all) costs no more memory. A pipe in its place is never waited on.
    const std::size_t kell = sorok_.size() * TRajzRekord::Meret;
    std::string tartalom;
    const auto olvasott = platform::fajlOlvasas(fajl, [&](std::string_view adag) {
        // tartalom never grows past kell, so the subtraction cannot wrap: with 90 of 100 bytes
        // held, at most 10 of the next chunk are taken.
        tartalom.append(adag.substr(0, kell - tartalom.size()));
        return tartalom.size() < kell;
    });
    if (!olvasott.rendben()) {
        // A file that cannot be opened gives the plain records, as a missing one does.
        AlapRekordokkal();
        return std::nullopt;
    }
    std::istringstream be(std::move(tartalom));
    return BeallitasBetoltes(be, FajlNev(fajl));
}

std::optional<std::string> TRajzBeallitasok::BeallitasBetoltes(std::istream& be, const std::string& nev) {
    for (std::size_t i = 0; i < sorok_.size(); ++i) {
        TRajzRekord::TBajtok bajtok;
        // Read into a temporary first, so a record cut off by the end of the file never reaches
        // its row. With 12 rows and two and a half records, rows 1 and 2 are replaced and the
        // message reports 2 of 12.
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
    std::string tartalom;
    for (const auto& r : sorok_)
        tartalom.append(reinterpret_cast<const char*>(r.bajtok.data()), r.bajtok.size());
    return platform::fajlMentes(fajl, tartalom);
}

std::optional<std::string> TRajzBeallitasok::IndulasiBetoltes(const std::filesystem::path& mappa,
                                                              const std::string& alapNev) {
    const auto utvonal = mappa / alapNev;
    // The bare name without the folder, set before any step that can fail.
    BeallitasFajl = alapNev;
    std::error_code hiba;
    if (!std::filesystem::exists(utvonal, hiba)) {
        AlapBeallitas();
        // If the file cannot be written, the built-in defaults set just above stay in the table
        // and loading is skipped.
        if (auto uzenet = BeallitasMentes(utvonal)) return uzenet;
    }
    return BeallitasBetoltes(utvonal);
}

}  // namespace viruraro
