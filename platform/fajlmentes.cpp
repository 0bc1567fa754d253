#include "platform/fajlmentes.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <random>
#include <thread>

#include "platform/fajlolvasas.h"
#include "platform/rendszerhiba.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

constexpr int kProbalkozasok = 100;
constexpr auto kZarVaras = std::chrono::seconds(10);

class Leiro {
public:
    explicit Leiro(int fd = -1) : fd_(fd) {}
    ~Leiro() {
        if (fd_ >= 0) ::close(fd_);
    }
    Leiro(const Leiro&) = delete;
    Leiro& operator=(const Leiro&) = delete;
    int fd() const { return fd_; }
    // Closes now, so that the error of the close is seen.
    int lezar() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd);
    }

private:
    int fd_;
};

class VeletlenNevek : public IdeiglenesNevek {
public:
    std::string nev(const std::string& celNev, int) override {
        static constexpr char kJelek[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
        std::uniform_int_distribution<std::size_t> jel(0, sizeof kJelek - 2);
        // A shortened name, so that the temporary name stays within the limit when the target's does.
        std::string eredmeny = "." + celNev.substr(0, 32) + ".";
        for (int i = 0; i < 8; ++i) eredmeny += kJelek[jel(veletlen_)];
        return eredmeny + ".tmp";
    }

private:
    std::random_device veletlen_;
};

std::string mentesiHiba(const fs::path& ut, const std::string& ok) {
    return "A fájl nem menthető: " + ut.string() + "\n" + ok;
}

bool mindetIr(int fd, std::string_view adat) {
    while (!adat.empty()) {
        const ssize_t n = ::write(fd, adat.data(), adat.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = ENOSPC;
            return false;
        }
        adat.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// The file the save replaces: the target itself, or where its links lead.
fs::path valodiCel(const fs::path& ut) {
    fs::path cel = ut;
    for (int i = 0; i < 40; ++i) {
        std::error_code hiba;
        if (!fs::is_symlink(cel, hiba)) return cel;
        const fs::path mutat = fs::read_symlink(cel, hiba);
        if (hiba) return cel;
        cel = mutat.is_absolute() ? mutat : cel.parent_path() / mutat;
    }
    return cel;
}

fs::path mappaja(const fs::path& cel) {
    return cel.has_parent_path() ? cel.parent_path() : fs::path(".");
}

}  // namespace

std::optional<std::string> fajlMentes(const fs::path& ut, std::string_view tartalom, IdeiglenesNevek* nevek) {
    const fs::path cel = valodiCel(ut);
    struct stat regi {};
    const bool letezik = ::stat(cel.c_str(), &regi) == 0;
    if (letezik) {
        if (S_ISDIR(regi.st_mode)) return mentesiHiba(ut, rendszerHibaOka(EISDIR));
        if (!S_ISREG(regi.st_mode)) return mentesiHiba(ut, "Nem közönséges fájl.");
        // A file marked read-only stays as it is, also for a user whom the system would let write.
        if ((regi.st_mode & S_IWUSR) == 0) return mentesiHiba(ut, "A fájl csak olvasható.");
        if (::access(cel.c_str(), W_OK) != 0) return mentesiHiba(ut, rendszerHibaOka(errno));
    }

    VeletlenNevek veletlen;
    IdeiglenesNevek& nevado = nevek != nullptr ? *nevek : veletlen;
    const fs::path mappa = mappaja(cel);
    fs::path ideiglenes;
    int fd = -1;
    for (int i = 0; i < kProbalkozasok && fd < 0; ++i) {
        ideiglenes = mappa / nevado.nev(cel.filename().string(), i);
        // O_EXCL with O_NOFOLLOW: a file or a link planted at the name is never written through.
        // A new file gets the usual mode (the umask applies); a replaced one gets its old mode below.
        fd = ::open(ideiglenes.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                    letezik ? 0600 : 0666);
        if (fd < 0 && errno != EEXIST) return mentesiHiba(ut, rendszerHibaOka(errno));
    }
    if (fd < 0) return mentesiHiba(ut, rendszerHibaOka(EEXIST));
    Leiro fajl(fd);

    int hiba = mindetIr(fajl.fd(), tartalom) ? 0 : errno;
    if (hiba == 0 && letezik) {
        // The owner is kept where the system allows it (a root saving a user's file); before the
        // mode, since a change of owner clears the set-id bits.
        if (regi.st_uid != ::geteuid() || regi.st_gid != ::getegid()) {
            (void)::fchown(fajl.fd(), regi.st_uid, regi.st_gid);
        }
        if (::fchmod(fajl.fd(), regi.st_mode & 07777) != 0) hiba = errno;
    }
    if (hiba == 0 && ::fsync(fajl.fd()) != 0) hiba = errno;
    if (fajl.lezar() != 0 && hiba == 0) hiba = errno;
    if (hiba == 0 && ::rename(ideiglenes.c_str(), cel.c_str()) != 0) hiba = errno;
    if (hiba != 0) {
        ::unlink(ideiglenes.c_str());
        return mentesiHiba(ut, rendszerHibaOka(hiba));
    }
    // The rename itself reaches the disk only with the folder.
    const Leiro mappaLeiro(::open(mappa.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (mappaLeiro.fd() >= 0) ::fsync(mappaLeiro.fd());
    return std::nullopt;
}

std::optional<std::string> fajlFrissites(const fs::path& ut, std::size_t korlat,
                                         const std::function<std::string(std::string_view)>& frissit) {
    const fs::path cel = valodiCel(ut);
    // The folder is locked, not the file: the file is replaced by every save.
    const Leiro mappa(::open(mappaja(cel).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (mappa.fd() < 0) return mentesiHiba(ut, rendszerHibaOka(errno));
    const auto hatarido = std::chrono::steady_clock::now() + kZarVaras;
    while (::flock(mappa.fd(), LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR) return mentesiHiba(ut, rendszerHibaOka(errno));
        if (std::chrono::steady_clock::now() > hatarido) {
            return mentesiHiba(ut, "A fájlt egy másik program tartja lefoglalva.");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    const OlvasottFajl jelenlegi = fajlOlvasas(cel, korlat);
    if (jelenlegi.allapot == OlvasottFajl::Allapot::Hiba) return jelenlegi.hiba;
    return fajlMentes(ut, frissit(jelenlegi.tartalom));
}

}  // namespace platform
