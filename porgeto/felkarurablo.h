#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/uzenetek.h"
#include "porgeto/idozito.h"
#include "porgeto/kombi.h"

namespace porgeto {

// The slot machine: one reel of six symbols cycled by the timer, three winning symbols paying
// ten, five and two times the stake, and the money from 100 down to the end of the game.
class FelkaruRablo {
public:
    static constexpr int SzimbolumSzam = 12;
    static constexpr int KerekMeret = 6;
    static constexpr int NyeroSzam = 3;
    static constexpr std::array<int, NyeroSzam> Szorzok{10, 5, 2};
    // The bank's limit: the stake list runs from 1 to the money, so unlimited winnings would
    // grow it past what a drop-down list can hold (and the sums past any integer).
    static constexpr std::int64_t MaxPenz = 1'000'000;
    static constexpr const char* Cim = "Eredmény";

    enum class Csoport { Kerek, Nyerok };

    FelkaruRablo(Idozito& idozito, platform::UzenetAblakok& uzenetek);

    void StartClick();
    void StopClick();
    void Forgat();
    // hely counts from 1, as the slots are numbered.
    void Leptet(Csoport csoport, int hely);
    void IdoChange(std::int64_t index);
    void TetChange(std::int64_t index);

    int kerek(int hely) const { return Kerek[hely - 1]; }
    int nyero(int hely) const { return Nyerok[hely - 1]; }
    int kijelzo() const { return Kijelzo; }
    int pozicio() const { return Pozicio; }
    std::int64_t penz() const { return Penz; }
    const Kombi& ido() const { return Ido; }
    const Kombi& tet() const { return Tet; }
    bool startEngedelyezett() const { return StartEnabled; }
    bool stopEngedelyezett() const { return StopEnabled; }
    bool forog() const { return Forog; }

private:
    void Kiertekel();
    void uzenet(const std::string& szoveg);

    Idozito& idozito_;
    platform::UzenetAblakok& uzenetek_;

    std::array<int, KerekMeret> Kerek{0, 1, 2, 3, 4, 5};
    std::array<int, NyeroSzam> Nyerok{0, 1, 2};
    int Kijelzo = 0;
    int Pozicio = 1;
    std::int64_t Penz = 100;
    Kombi Ido;
    Kombi Tet;
    bool Forog = false;
    bool StartEnabled = true;
    bool StopEnabled = false;
};

}  // namespace porgeto
