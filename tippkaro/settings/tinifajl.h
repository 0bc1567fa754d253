#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tippkaro {

// A settings file in the Windows profile format: "[Section]" lines, then "key=value" lines.
// Sections and keys compare without regard to case; lines the program does not know are kept
// as they are. The file holds Windows-1250, the interface speaks UTF-8. Lines end in CR LF when
// written; LF or CR alone also ends a line on reading.
//
// Every write goes to the disk at once through the platform's saver, so a failed write leaves the
// old file whole. A write changes only its own key, in the file as it is at that moment (read
// again under a lock), so keys another program wrote meanwhile stay. A failed write returns
// false, keeps the object as it was and leaves a Hungarian message in Hiba().
class TIniFajl {
public:
    static constexpr std::size_t LegfeljebbBajt = 1 << 20;

    // Reads the file when it exists; a missing or unreadable file (a pipe, one over
    // LegfeljebbBajt) reads as empty, and then no write replaces it.
    explicit TIniFajl(std::filesystem::path ut);

    const std::filesystem::path& Ut() const { return ut_; }

    bool ValueExists(std::string_view szakasz, std::string_view kulcs) const;
    std::string ReadString(std::string_view szakasz, std::string_view kulcs, std::string_view alap) const;
    // A value that is not a whole number gives the default.
    int ReadInteger(std::string_view szakasz, std::string_view kulcs, int alap) const;
    // True when the value read as an integer is not 0.
    bool ReadBool(std::string_view szakasz, std::string_view kulcs, bool alap) const;

    bool WriteString(std::string_view szakasz, std::string_view kulcs, std::string_view ertek);
    bool WriteInteger(std::string_view szakasz, std::string_view kulcs, int ertek);
    bool WriteBool(std::string_view szakasz, std::string_view kulcs, bool ertek);
    // Deleting a missing key succeeds without touching the file.
    bool DeleteKey(std::string_view szakasz, std::string_view kulcs);

    const std::string& Hiba() const { return hiba_; }

private:
    struct THely {
        std::size_t szakaszSor;   // npos: no such section
        std::size_t kulcsSor;     // npos: no such key in it
        std::size_t beszurasSor;  // where a new key of the section goes
    };

    static std::vector<std::string> Sorok(std::string_view tartalom);
    static THely Keres(const std::vector<std::string>& sorok, std::string_view szakasz,
                       std::string_view kulcs);
    // Applies `valtoztat` to the lines of the file as it is now and saves them.
    bool Modosit(const std::function<void(std::vector<std::string>&)>& valtoztat);

    std::filesystem::path ut_;
    std::vector<std::string> sorok_;  // raw Windows-1250 lines without their line ends
    std::string hiba_;
};

}  // namespace tippkaro
