#pragma once

// The floor of the network loader, written on its own: one read() per file, memchr for the line
// ends, std::from_chars for the coordinates, and an open-addressing hash whose slots hold the
// 8-byte identifier next to the point's index. It keeps what the viewer needs (identifiers,
// coordinates, the forward star of edges, road names) and checks nothing beyond what it must to
// stay in bounds.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

namespace terkepbench {

class CsupaszBetolto {
public:
    static constexpr int MaxPont = 10000, MaxEl = 60000;

    // false when a file does not read.
    bool Betolt(const std::filesystem::path& mappa) {
        std::size_t pMeret = 0, eMeret = 0;
        const auto p = Olvas(mappa / "pontok.txt", pMeret);
        const auto e = Olvas(mappa / "elek.txt", eMeret);
        if (!p || !e) return false;
        Pontok({p.get(), pMeret});
        Elek({e.get(), eMeret});
        return true;
    }
    int PontSzam() const { return pontSzam_; }
    int ElSzam() const { return elSzam_; }
    int VegPont(int j) const { return vegPont_[j]; }
    int ElsoEl(int i) const { return elsoEl_[i]; }

private:
    struct Hely {
        std::uint64_t kulcs = 0;
        std::uint32_t index = 0;
    };
    static constexpr int TablaBit = 14;

    static std::unique_ptr<char[]> Olvas(const std::filesystem::path& ut, std::size_t& meret) {
        const int fd = ::open(ut.c_str(), O_RDONLY);
        if (fd < 0) return nullptr;
        struct stat st {};
        ::fstat(fd, &st);
        meret = static_cast<std::size_t>(st.st_size);
        std::unique_ptr<char[]> puffer(new char[meret + 8]);
        std::size_t olvasott = 0;
        while (olvasott < meret) {
            const ssize_t n = ::read(fd, puffer.get() + olvasott, meret - olvasott);
            if (n <= 0) break;
            olvasott += static_cast<std::size_t>(n);
        }
        ::close(fd);
        meret = olvasott;
        std::memset(puffer.get() + meret, 0, 8);
        return puffer;
    }
    // The identifier's bytes as one number: eight bytes read at once (the buffer has eight more
    // after its end), the two after the identifier masked off.
    static std::uint64_t Kulcs(const char* p, std::size_t hossz) {
        std::uint64_t k;
        std::memcpy(&k, p, 8);
        const std::size_t n = std::min<std::size_t>(hossz, 6);
        return k & ((std::uint64_t{1} << (8 * n)) - 1);
    }
    static std::size_t Hash(std::uint64_t k) {
        return static_cast<std::size_t>((k * 0x9E3779B97F4A7C15ull) >> (64 - TablaBit));
    }
    // Calls f(line) for every line, CR LF or LF ended.
    template <class F>
    static void Sorok(std::string_view s, F&& f) {
        const char* p = s.data();
        const char* const vege = p + s.size();
        while (p < vege) {
            const char* lf =
                static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(vege - p)));
            const char* sorVege = lf ? lf : vege;
            const char* v = sorVege > p && sorVege[-1] == '\r' ? sorVege - 1 : sorVege;
            f(p, static_cast<std::size_t>(v - p));
            p = lf ? lf + 1 : vege;
        }
    }
    static std::int32_t Szam(const char* p, std::size_t hossz) {
        std::size_t i = 0;
        while (i < hossz && p[i] == ' ') ++i;
        if (i < hossz && p[i] == '+') ++i;
        std::int32_t ertek = 0;
        std::from_chars(p + i, p + hossz, ertek);
        return ertek;
    }

    void Pontok(std::string_view s) {
        std::fill(tabla_.begin(), tabla_.end(), Hely{});
        pontSzam_ = 0;
        minX_ = minY_ = INT32_MAX;
        maxX_ = maxY_ = INT32_MIN;
        Sorok(s, [&](const char* p, std::size_t hossz) {
            if (pontSzam_ == MaxPont || hossz < 7) return;
            const int i = ++pontSzam_;
            std::memcpy(azon_[i].data(), p, std::min<std::size_t>(hossz, 6));
            x_[i] = Szam(p + 6, std::min<std::size_t>(hossz - 6, 10));
            y_[i] = hossz > 16 ? Szam(p + 16, std::min<std::size_t>(hossz - 16, 10)) : 0;
            minX_ = std::min(minX_, x_[i]);
            maxX_ = std::max(maxX_, x_[i]);
            minY_ = std::min(minY_, y_[i]);
            maxY_ = std::max(maxY_, y_[i]);
            const std::uint64_t k = Kulcs(p, hossz);
            std::size_t h = Hash(k);
            while (tabla_[h].index != 0) h = (h + 1) & (tabla_.size() - 1);
            tabla_[h] = {k, static_cast<std::uint32_t>(i)};
        });
    }
    int Keres(std::uint64_t k) const {
        for (std::size_t h = Hash(k);; h = (h + 1) & (tabla_.size() - 1)) {
            if (tabla_[h].index == 0 || tabla_[h].kulcs == k) return static_cast<int>(tabla_[h].index);
        }
    }
    void Elek(std::string_view s) {
        elSzam_ = 0;
        int elozo = 0;
        Sorok(s, [&](const char* p, std::size_t hossz) {
            if (hossz < 7 || elSzam_ == MaxEl) return;
            const int a = Keres(Kulcs(p, hossz)),
                      b = Keres(Kulcs(p + 6, std::min<std::size_t>(hossz - 6, 6)));
            if (a == 0 || b == 0) return;
            const int j = ++elSzam_;
            for (int q = elozo + 1; q <= a; ++q) elsoEl_[q] = j;
            elozo = a;
            vegPont_[j] = static_cast<std::uint16_t>(b);
            if (hossz > 12) std::memcpy(nev_[j].data(), p + 12, std::min<std::size_t>(hossz - 12, 13));
        });
        for (int q = elozo + 1; q <= pontSzam_ + 1; ++q) elsoEl_[q] = elSzam_ + 1;
    }

    std::array<Hely, std::size_t{1} << TablaBit> tabla_{};
    int pontSzam_ = 0, elSzam_ = 0;
    std::int32_t minX_ = 0, maxX_ = 0, minY_ = 0, maxY_ = 0;
    std::array<std::array<char, 6>, MaxPont + 1> azon_{};
    std::array<std::int32_t, MaxPont + 1> x_{}, y_{};
    std::array<int, MaxPont + 2> elsoEl_{};
    std::array<std::uint16_t, MaxEl + 1> vegPont_{};
    std::array<std::array<char, 13>, MaxEl + 1> nev_{};
};

}  // namespace terkepbench
