/*
 * Reads outside files in two ways, whole into memory up to a bound or in pieces handed to a
 * callback. Both get their descriptor from one opener, which refuses what is not a regular file
 * and fills the result with the reason, and both hold it in an owner that closes it on every
 * return. Failures come back in the result with a Hungarian message.
 */
#include "platform/fajlolvasas.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/rendszerhiba.h"

namespace platform {

namespace {

// Starts from a fresh result, so a read that fails half way gives no partial bytes.
OlvasottFajl hibas(const std::filesystem::path& ut, const std::string& ok, bool hianyzik = false) {
    OlvasottFajl eredmeny;
    eredmeny.allapot = hianyzik ? OlvasottFajl::Allapot::Hianyzik : OlvasottFajl::Allapot::Hiba;
    eredmeny.hiba = "A fájl nem olvasható: " + ut.string() + "\n" + ok;
    eredmeny.ok = ok;
    return eredmeny;
}

std::string tulNagy(std::size_t korlat) {
    return "A fájl nagyobb a megengedett " + std::to_string(korlat) + " bájtnál.";
}

class Leiro {
public:
    explicit Leiro(int fd) : fd_(fd) {}
    ~Leiro() {
        if (fd_ >= 0) ::close(fd_);
    }
    Leiro(const Leiro&) = delete;
    Leiro& operator=(const Leiro&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

// Opens a regular file for reading, or says why not.
int regularisFajl(const std::filesystem::path& ut, OlvasottFajl& eredmeny, struct stat& adatok) {
    // O_NONBLOCK: opening a pipe with no writer would otherwise wait for one.
    const int fd = ::open(ut.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        // Kept at once, since building the message can change errno.
        const int kod = errno;
        eredmeny = hibas(ut, rendszerHibaOka(kod), kod == ENOENT);
        return -1;
    }
    std::string ok;
    if (::fstat(fd, &adatok) != 0) {
        ok = rendszerHibaOka(errno);
    } else if (S_ISDIR(adatok.st_mode)) {
        ok = rendszerHibaOka(EISDIR);
    } else if (!S_ISREG(adatok.st_mode)) {
        ok = "Nem közönséges fájl.";
    }
    if (ok.empty()) return fd;
    ::close(fd);
    eredmeny = hibas(ut, ok);
    return -1;
}

}  // namespace

OlvasottFajl fajlOlvasas(const std::filesystem::path& ut, std::size_t korlat) {
    OlvasottFajl eredmeny;
    struct stat adatok {};
    const Leiro fajl(regularisFajl(ut, eredmeny, adatok));
    if (fajl.fd() < 0) return eredmeny;
    if (static_cast<std::size_t>(adatok.st_size) > korlat) return hibas(ut, tulNagy(korlat));

    // One byte more than the bound, so a file that grew since fstat is still caught.
    eredmeny.tartalom.resize(static_cast<std::size_t>(adatok.st_size) + 1);
    std::size_t olvasva = 0;
    while (true) {
        // A full buffer is either over the bound or doubled. With a bound of 100 and a size of 10
        // at fstat, a growing file gets buffers of 11, 22, 44, 88 and 101 bytes; filling the last
        // proves it too large.
        if (olvasva == eredmeny.tartalom.size()) {
            if (olvasva > korlat) return hibas(ut, tulNagy(korlat));
            eredmeny.tartalom.resize(std::min(korlat + 1, olvasva * 2));
        }
        const ssize_t n =
            ::read(fajl.fd(), eredmeny.tartalom.data() + olvasva, eredmeny.tartalom.size() - olvasva);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return hibas(ut, rendszerHibaOka(errno));
        // Zero means the end of the file only because the check above leaves room in the buffer.
        if (n == 0) break;
        olvasva += static_cast<std::size_t>(n);
    }
    if (olvasva > korlat) return hibas(ut, tulNagy(korlat));
    eredmeny.tartalom.resize(olvasva);
    return eredmeny;
}

OlvasottFajl fajlOlvasas(const std::filesystem::path& ut, const std::function<bool(std::string_view)>& adag) {
    OlvasottFajl eredmeny;
    struct stat adatok {};
    const Leiro fajl(regularisFajl(ut, eredmeny, adatok));
    if (fajl.fd() < 0) return eredmeny;
    char puffer[4096];
    while (true) {
        const ssize_t n = ::read(fajl.fd(), puffer, sizeof puffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return hibas(ut, rendszerHibaOka(errno));
        // An early stop by the callback counts as success, as the end does. A later read error
        // does not take back pieces already handed over.
        if (n == 0 || !adag(std::string_view(puffer, static_cast<std::size_t>(n)))) return eredmeny;
    }
}

}  // namespace platform
