#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "viruraro_core/terkepkoord.h"

namespace viruraro {

struct TKonyvjelzo {
    std::string nev;  // UTF-8
    TTerkepTeglalap terulet;
    bool operator==(const TKonyvjelzo&) const = default;
};

// The named views of one map folder, kept in "konyvjelzok.txt" next to the map files: UTF-8, one
// bookmark a line, the name and the view's left, right, bottom and top edge in map units, separated
// by tabs. Lines that do not read are kept as they are and written back, so a hand-edited file
// loses nothing. A save merges: lines another program added to the file since this one last
// read or wrote it are kept.
class TKonyvjelzok {
public:
    static constexpr const char* FajlNev = "konyvjelzok.txt";
    static constexpr std::size_t LegfeljebbBajt = 1 << 20;

    // Reads the folder's file (a missing file is an empty list). Returns one message for the
    // whole file: lines that did not read (a repeated name is one of them), or a file that cannot
    // be read (over 1 MB, not a regular file), which is then never overwritten.
    std::optional<std::string> Betoltes(const std::filesystem::path& mappa);
    // The same over a file's contents; the name only labels the message.
    std::optional<std::string> BetoltesSzovegbol(std::string_view szoveg, const std::filesystem::path& fajl);
    // Writes the list together with what others added to the file meanwhile, which then joins
    // the list; on failure the list stays and a message comes back.
    std::optional<std::string> Mentes();
    // What Mentes writes: the bookmarks, then the lines that did not read.
    std::string Szoveg() const;
    const std::vector<std::string>& HibasSorok() const { return hibasSorok_; }

    const std::vector<TKonyvjelzo>& Lista() const { return lista_; }
    // The index of the bookmark with this name, or none.
    std::optional<std::size_t> Keres(std::string_view nev) const;
    // Adds a bookmark, or replaces the one with the same name in its place.
    void Beallit(TKonyvjelzo konyvjelzo);
    void Torles(std::size_t index);
    const std::filesystem::path& Fajl() const { return fajl_; }

    // A name as stored: control characters (a tab would split the line) become spaces, and the
    // surrounding spaces go.
    static std::string NevTisztitas(std::string_view nev);
    static std::optional<TKonyvjelzo> SorOlvasas(std::string_view sor);
    static std::string SorIras(const TKonyvjelzo& konyvjelzo);

private:
    // The non-empty lines of a file's text, without their line ends and the byte order mark.
    static std::vector<std::string_view> Sorok(std::string_view szoveg);
    static std::set<std::string> SorHalmaz(std::string_view szoveg);
    // Takes over the lines of the file as it is now that this program did not write or read.
    void Osszefesules(std::string_view most);

    std::filesystem::path fajl_ = FajlNev;
    std::vector<TKonyvjelzo> lista_;
    std::vector<std::string> hibasSorok_;
    // The lines of the file at the last load or save.
    std::set<std::string> betoltottSorok_;
    bool felulirhato_ = true;
};

}  // namespace viruraro
