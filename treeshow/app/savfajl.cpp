/*
 * Connects the ".sav" format of SavOlvaso and savTartalom to the file system through POSIX calls.
 * Loading feeds the reader block by block until it wants no more, and gives keys only when no line
 * was invalid. Saving goes through a temporary file that gets its content, mode and disk sync
 * before it takes the target's name. Failures come back as texts built from errno.
 */
#include "treeshow/app/savfajl.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "treeshow/app/savolvaso.h"

namespace treeshow {

namespace {

std::string olvasasiHiba(const std::string& utvonal, int kod) {
    return "A fájl nem olvasható: " + utvonal + "\n" + rendszerHibaOka(kod);
}

std::string irasiHiba(const std::string& utvonal, int kod) {
    return "A fájl nem menthető: " + utvonal + "\n" + rendszerHibaOka(kod);
}

bool mindetIr(int fd, const std::string& adat) {
    std::size_t kiirva = 0;
    while (kiirva < adat.size()) {
        // write may take only part of the data, so the loop goes on from the first unwritten byte.
        // A call interrupted by a signal is repeated.
        const ssize_t n = ::write(fd, adat.data() + kiirva, adat.size() - kiirva);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        kiirva += static_cast<std::size_t>(n);
    }
    return true;
}

// The mode the saved file gets: the old file's when there is one, else the usual default.
mode_t ujFajlMod(const std::string& utvonal) {
    struct stat adatok {};
    if (::stat(utvonal.c_str(), &adatok) == 0) return adatok.st_mode & 07777;
    // The mask can be read only by setting it, so it is put back at once. A mask of 022 gives 0666
    // & ~022 = 0644.
    const mode_t maszk = ::umask(0);
    ::umask(maszk);
    return 0666 & ~maszk;
}

}  // namespace

std::string rendszerHibaOka(int kod) {
    switch (kod) {
        case ENOENT:
            return "A fájl vagy a mappa nem létezik.";
        case EACCES:
        case EPERM:
            return "Nincs jogosultság a művelethez.";
        case EISDIR:
            return "A megadott név egy mappáé.";
        case ENOTDIR:
            return "Az útvonal egyik tagja nem mappa.";
        case ENOSPC:
            return "Nincs elég hely a lemezen.";
        case EROFS:
            return "A lemez csak olvasható.";
        case ENAMETOOLONG:
            return "A fájlnév túl hosszú.";
        case EIO:
            return "Be- és kiviteli hiba.";
        case EFBIG:
            return "A fájl túl nagy.";
        default:
            return std::string("Rendszerhiba: ") + std::strerror(kod);
    }
}

SavBetoltes savBetolt(const std::string& utvonal) {
    SavBetoltes eredmeny;
    const int fd = ::open(utvonal.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        eredmeny.eredmeny = SavBetoltes::Eredmeny::NemOlvashato;
        eredmeny.hiba = olvasasiHiba(utvonal, errno);
        return eredmeny;
    }
    SavOlvaso olvaso;
    char puffer[4096];
    // The reader decides when to stop: after the 30th key or a bad line the rest of the file is
    // not read.
    while (olvaso.allapot() == SavOlvaso::Allapot::Olvas) {
        const ssize_t n = ::read(fd, puffer, sizeof puffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            eredmeny.eredmeny = SavBetoltes::Eredmeny::NemOlvashato;
            eredmeny.hiba = olvasasiHiba(utvonal, errno);
            ::close(fd);
            return eredmeny;
        }
        if (n == 0) {
            // End of file moves the reader out of Olvas, which ends the loop; a last line without
            // a line break is checked here.
            olvaso.vege();
        } else {
            olvaso.adag(std::string_view(puffer, static_cast<std::size_t>(n)));
        }
    }
    ::close(fd);
    if (olvaso.allapot() == SavOlvaso::Allapot::Hibas) {
        eredmeny.eredmeny = SavBetoltes::Eredmeny::HibasSor;
    } else {
        eredmeny.kulcsok = olvaso.kulcsok();
    }
    return eredmeny;
}

std::optional<std::string> savMent(const std::string& utvonal, const std::vector<std::string>& kulcsok) {
    // A file we may not overwrite stays as it is, even though the folder would allow a rename.
    if (::access(utvonal.c_str(), F_OK) == 0 && ::access(utvonal.c_str(), W_OK) != 0) {
        return irasiHiba(utvonal, errno);
    }
    // A link is followed, so that the file it points to is replaced and the link stays.
    std::error_code hibakod;
    // The error code overloads do not throw; a path that cannot be examined is treated as an
    // ordinary file.
    const std::filesystem::path cel = std::filesystem::is_symlink(utvonal, hibakod)
                                          ? std::filesystem::weakly_canonical(utvonal, hibakod)
                                          : std::filesystem::path(utvonal);
    // A bare file name has no parent, so the current folder is used. The temporary file must be in
    // the target's folder because rename cannot cross file systems.
    const std::filesystem::path mappa = cel.has_parent_path() ? cel.parent_path() : ".";
    // A shortened name, so that the temporary name stays within the limit when the target's does.
    std::string rejtettNev = ".";
    // At most 1 + 32 + 7 = 40 bytes, however long the target's name is.
    rejtettNev += cel.filename().string().substr(0, 32);
    rejtettNev += ".XXXXXX";
    std::string ideiglenes = (mappa / rejtettNev).string();
    // Replaces the X characters in the string itself, so ideiglenes then holds the real name for
    // rename and unlink.
    const int fd = ::mkostemp(ideiglenes.data(), O_CLOEXEC);
    if (fd < 0) return irasiHiba(utvonal, errno);

    int hiba = 0;
    // The chain stops at the first failure, whose errno is kept below. mkostemp creates the file
    // for its owner only, hence the fchmod. The sync comes before the rename, so that the target's
    // name never points to data not yet on the disk.
    if (!mindetIr(fd, savTartalom(kulcsok)) || ::fchmod(fd, ujFajlMod(cel.string())) != 0 ||
        ::fsync(fd) != 0) {
        hiba = errno;
    }
    // The file is closed on every path, but an earlier error is the one reported. A delayed write
    // error may first show up here, and it too prevents the rename.
    if (::close(fd) != 0 && hiba == 0) hiba = errno;
    if (hiba == 0 && ::rename(ideiglenes.c_str(), cel.c_str()) != 0) hiba = errno;
    if (hiba != 0) {
        ::unlink(ideiglenes.c_str());
        return irasiHiba(utvonal, hiba);
    }
    return std::nullopt;
}

}  // namespace treeshow
