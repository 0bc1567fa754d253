#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace treeshow {

// Reads the keys of a ".sav" tree file byte by byte, so that a huge or endless file is never
// loaded whole: reading stops at the 30th key, at the first invalid line or at Ctrl+Z.
// Line ends are LF or CR LF; a CR not followed by LF is dropped and the line continues.
class SavOlvaso {
public:
    enum class Allapot { Olvas, Kesz, Hibas };

    // Feeds the next bytes; returns Olvas while more input is wanted.
    Allapot adag(std::string_view bajtok);
    // The end of the data: a last line without a line break still counts.
    Allapot vege();

    Allapot allapot() const { return allapot_; }
    // The keys read; empty after an invalid line.
    const std::vector<std::string>& kulcsok() const { return kulcsok_; }

    // The whole content at once.
    static SavOlvaso olvas(std::string_view tartalom);

private:
    void bajt(char c);
    void sorVege();
    void elutasit();

    Allapot allapot_ = Allapot::Olvas;
    std::vector<std::string> kulcsok_;
    std::string sor_;
    bool sorElkezdve_ = false;
};

// The file content for the given keys, each line ended by CR LF.
std::string savTartalom(const std::vector<std::string>& kulcsok);

}  // namespace treeshow
