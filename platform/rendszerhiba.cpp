/*
 * Turns an errno value into a Hungarian sentence for the messages shown to users, with the
 * system's own text for codes not listed.
 */
#include "platform/rendszerhiba.h"

#include <cerrno>
#include <cstring>

namespace platform {

std::string rendszerHibaOka(int kod) {
    switch (kod) {
        case ENOENT:
            return "A fájl vagy a mappa nem létezik.";
        // Both codes mean a refusal, so the user gets one wording.
        case EACCES:
        case EPERM:
            return "Nincs jogosultság a művelethez.";
        case EISDIR:
            return "A megadott név egy mappáé.";
        case ENOTDIR:
            return "Az útvonal egyik tagja nem mappa.";
        case ENOSPC:
            return "Nincs elég hely a lemezen.";
        case EDQUOT:
            return "Elfogyott a felhasználó lemezkvótája.";
        case EROFS:
            return "A lemez csak olvasható.";
        case ENAMETOOLONG:
            return "A fájlnév túl hosszú.";
        case EIO:
            return "Be- és kiviteli hiba.";
        case EFBIG:
            return "A fájl túl nagy.";
        case ELOOP:
            return "Túl sok egymásra mutató hivatkozás.";
        default:
            // The number must be the errno saved right after the failing call; strerror's text
            // follows the process locale.
            return std::string("Rendszerhiba: ") + std::strerror(kod);
    }
}

}  // namespace platform
