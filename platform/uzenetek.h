#pragma once

#include <string>

namespace platform {

enum class UzenetTipus { Informacio, Figyelmeztetes, Hiba };
enum class Valasz { Igen, Nem, Megse };
enum class KerdesGombok { IgenNem, IgenNemMegse };

// Message boxes as the program logic sees them, so that the logic runs without a window and a
// test can answer a question without a nested event loop. Texts are UTF-8.
class UzenetAblakok {
public:
    virtual ~UzenetAblakok() = default;
    virtual void mutat(UzenetTipus tipus, const std::string& cim, const std::string& szoveg) = 0;
    virtual Valasz kerdez(const std::string& cim, const std::string& szoveg, KerdesGombok gombok) = 0;
};

}  // namespace platform
