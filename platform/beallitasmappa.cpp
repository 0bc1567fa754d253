#include "platform/beallitasmappa.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

namespace platform {

bool beallitasMappaAlkalmas(const std::filesystem::path& mappa) {
    if (mappa.empty()) return false;
    struct stat adatok {};
    if (::stat(mappa.c_str(), &adatok) != 0 || !S_ISDIR(adatok.st_mode) || (adatok.st_mode & S_IWOTH) != 0) {
        return false;
    }
    // A real try: the permission bits alone say nothing of a read-only disk, nor for a root.
    std::string proba = (mappa / ".kisprogramok-proba-XXXXXX").string();
    const int fd = ::mkostemp(proba.data(), O_CLOEXEC);
    if (fd < 0) return false;
    ::close(fd);
    ::unlink(proba.c_str());
    return true;
}

}  // namespace platform
