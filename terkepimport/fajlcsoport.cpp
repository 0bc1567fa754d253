#include "terkepimport/fajlcsoport.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace terkepimport {

namespace {

std::string Ok(int hiba) {
    switch (hiba) {
        case EACCES:
        case EPERM:
            return "nincs írási jog";
        case EROFS:
            return "a mappa csak olvasható";
        case ENOSPC:
        case EDQUOT:
            return "megtelt a lemez";
        case ENOENT:
        case ENOTDIR:
            return "a mappa nem létezik";
        default:
            return "rendszerhiba " + std::to_string(hiba);
    }
}

std::string Uzenet(const std::filesystem::path& mappa, int hiba) {
    return "A térkép nem menthető a(z) \"" + mappa.string() + "\" mappába (" + Ok(hiba) +
           "); a mappában minden a régiben maradt.";
}

bool MindetIr(int fd, const std::string& tartalom) {
    std::size_t kesz = 0;
    while (kesz < tartalom.size()) {
        const ssize_t n = ::write(fd, tartalom.data() + kesz, tartalom.size() - kesz);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        kesz += static_cast<std::size_t>(n);
    }
    return true;
}

struct TCel {
    std::filesystem::path cel;
    std::string ideiglenes;
    std::string regi;  // a second name of the old file while the new ones go in; empty when none
};

// Writes the new file beside the target; errno on failure, with nothing left behind.
int Iras(TCel& c, const std::string& tartalom) {
    c.ideiglenes = (c.cel.parent_path() / ("." + c.cel.filename().string() + ".uj-XXXXXX")).string();
    const int fd = ::mkstemp(c.ideiglenes.data());
    if (fd < 0) {
        const int hiba = errno;
        c.ideiglenes.clear();
        return hiba;
    }
    struct stat regi {};
    const bool vanRegi = ::stat(c.cel.c_str(), &regi) == 0;
    const mode_t mod = vanRegi ? regi.st_mode & 07777 : 0666 & ~[] {
        const mode_t m = ::umask(0);
        ::umask(m);
        return m;
    }();
    int hiba = 0;
    if (!MindetIr(fd, tartalom) || ::fchmod(fd, mod) != 0 || ::fsync(fd) != 0) hiba = errno ? errno : EIO;
    if (::close(fd) != 0 && hiba == 0) hiba = errno;
    if (hiba != 0) {
        ::unlink(c.ideiglenes.c_str());
        c.ideiglenes.clear();
    }
    return hiba;
}

void Takaritas(const std::vector<TCel>& celok) {
    for (const auto& c : celok) {
        if (!c.ideiglenes.empty()) ::unlink(c.ideiglenes.c_str());
        if (!c.regi.empty()) ::unlink(c.regi.c_str());
    }
}

}  // namespace

std::optional<std::string> MappaIrhato(const std::filesystem::path& mappa) {
    std::error_code e;
    std::filesystem::path van = mappa.empty() ? "." : mappa;
    while (!std::filesystem::exists(van, e) && van.has_parent_path() && van != van.parent_path()) {
        van = van.parent_path();
    }
    if (!std::filesystem::is_directory(van, e)) return Uzenet(mappa, ENOTDIR);
    if (::access(van.c_str(), W_OK | X_OK) != 0) return Uzenet(mappa, errno);
    return std::nullopt;
}

std::optional<std::string> TFajlCsoport::Mentes(const std::filesystem::path& mappa) const {
    std::error_code e;
    const bool ujMappa = !std::filesystem::exists(mappa, e);
    if (ujMappa && !std::filesystem::create_directories(mappa, e)) return Uzenet(mappa, e.value());
    const auto feladas = [&](const std::vector<TCel>& celok, int hiba) {
        Takaritas(celok);
        if (ujMappa) std::filesystem::remove(mappa, e);
        return Uzenet(mappa, hiba);
    };

    std::vector<TCel> celok;
    for (const auto& [nev, tartalom] : fajlok_) {
        TCel c{mappa / nev, {}, {}};
        if (std::filesystem::is_symlink(c.cel, e)) c.cel = std::filesystem::weakly_canonical(c.cel, e);
        const int hiba = Iras(c, tartalom);
        celok.push_back(c);
        if (hiba != 0) return feladas(celok, hiba);
    }
    // The old files keep a second name until every new one is in place.
    for (auto& c : celok) {
        if (!std::filesystem::exists(c.cel, e)) continue;
        c.regi = c.ideiglenes + ".regi";
        if (::link(c.cel.c_str(), c.regi.c_str()) != 0) {
            const int hiba = errno;
            c.regi.clear();
            return feladas(celok, hiba);
        }
    }
    for (std::size_t i = 0; i < celok.size(); ++i) {
        if (::rename(celok[i].ideiglenes.c_str(), celok[i].cel.c_str()) == 0) {
            celok[i].ideiglenes.clear();
            continue;
        }
        const int hiba = errno;
        for (std::size_t j = 0; j < i; ++j) {
            if (celok[j].regi.empty()) {
                ::unlink(celok[j].cel.c_str());
            } else if (::rename(celok[j].regi.c_str(), celok[j].cel.c_str()) == 0) {
                celok[j].regi.clear();
            }
        }
        return feladas(celok, hiba);
    }
    Takaritas(celok);
    // The renames themselves reach the disk with the folder.
    const int fd = ::open(mappa.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
    return std::nullopt;
}

}  // namespace terkepimport
