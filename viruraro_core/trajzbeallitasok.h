#pragma once

#include <filesystem>
#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "viruraro_core/trajzrekord.h"

namespace viruraro {

// The drawing settings table: one record per row, row 1 "Pont", row 2 "Szakasz"; further rows
// are carried through the files unchanged. A settings file is the rows' bytes, no header.
class TRajzBeallitasok {
public:
    explicit TRajzBeallitasok(int sorSzam);

    int SorSzam() const { return static_cast<int>(sorok_.size()); }
    TRajzRekord& Sor(int sor) { return sorok_.at(sor - 1); }
    const TRajzRekord& Sor(int sor) const { return sorok_.at(sor - 1); }

    // Built-in defaults: plain records with red current point and blue current segment.
    void AlapBeallitas();
    void AlapRekordokkal();

    // A file that cannot be opened gives the plain records silently. A short file fills the rows
    // it holds whole records for and returns a message; the other rows keep their contents.
    std::optional<std::string> BeallitasBetoltes(const std::filesystem::path& fajl);
    // The same from an open stream; nev only labels the message.
    std::optional<std::string> BeallitasBetoltes(std::istream& be, const std::string& nev);
    // Any failure returns a message; the table is not touched.
    std::optional<std::string> BeallitasMentes(const std::filesystem::path& fajl) const;

    // Start-up: create the default file with the built-in defaults when missing, then load it.
    std::optional<std::string> IndulasiBetoltes(const std::filesystem::path& mappa,
                                                const std::string& alapNev);

    std::string BeallitasFajl;

    bool operator==(const TRajzBeallitasok& masik) const { return sorok_ == masik.sorok_; }

private:
    std::vector<TRajzRekord> sorok_;
};

}  // namespace viruraro
