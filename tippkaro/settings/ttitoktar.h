#pragma once

#include <string>
#include <string_view>

namespace tippkaro {

enum class TTitokEredmeny { Rendben, NincsBejegyzes, NemElerheto };

struct TTitokOlvasas {
    TTitokEredmeny eredmeny;
    std::string szoveg;
};

// The user's protected store of secrets, entries by name. Reaching the store may fail (no
// keyring on the machine); the caller decides what to tell the user.
class TTitokTar {
public:
    virtual ~TTitokTar() = default;
    virtual TTitokOlvasas Olvas(std::string_view nev) = 0;
    // Rendben or NemElerheto.
    virtual TTitokEredmeny Ir(std::string_view nev, std::string_view szoveg) = 0;
    // Removing a missing entry is Rendben.
    virtual TTitokEredmeny Torol(std::string_view nev) = 0;
};

}  // namespace tippkaro
