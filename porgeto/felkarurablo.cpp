/*
 * Runs the game as a small state machine. StartClick sets the reel going, Forgat moves it one slot
 * per tick, and StopClick halts it and lets Kiertekel settle the stake. Each settlement refills
 * the stake list, so that it ends at the money left.
 */
#include "porgeto/felkarurablo.h"

#include <algorithm>

namespace porgeto {

FelkaruRablo::FelkaruRablo(Idozito& idozito, platform::UzenetAblakok& uzenetek)
    : idozito_(idozito), uzenetek_(uzenetek) {
    KombiFeltolt(Ido, 100, "100", 100, 1000);
    KombiFeltolt(Tet, 1, "1", 1, Penz);
    idozito_.intervallum(100);
}

void FelkaruRablo::StartClick() {
    if (!StartEnabled) return;
    Forog = true;
    idozito_.indit();
    StartEnabled = false;
    StopEnabled = true;
}

void FelkaruRablo::StopClick() {
    if (!StopEnabled) return;
    Forog = false;
    idozito_.leallit();
    StartEnabled = true;
    StopEnabled = false;
    // Comes last because Kiertekel may switch Start off again at the end of the game, and its
    // boxes should already see the new button states.
    Kiertekel();
}

void FelkaruRablo::Forgat() {
    if (!Forog) return;
    // Positions run from 1 to 6, so 6 is followed by 1.
    Pozicio = Pozicio == KerekMeret ? 1 : Pozicio + 1;
    Kijelzo = Kerek[Pozicio - 1];
}

void FelkaruRablo::Leptet(Csoport csoport, int hely) {
    const bool kerekben = csoport == Csoport::Kerek;
    if (hely < 1 || hely > (kerekben ? KerekMeret : NyeroSzam)) return;
    int& szimbolum = kerekben ? Kerek[hely - 1] : Nyerok[hely - 1];
    szimbolum = (szimbolum + 1) % SzimbolumSzam;
}

void FelkaruRablo::IdoChange(std::int64_t index) {
    Ido.kijelol(index);
    // An index outside the list clears the selection and leaves the timer's interval as it was.
    if (const auto ms = Ido.kijeloltErtek()) idozito_.intervallum(static_cast<int>(*ms));
}

void FelkaruRablo::TetChange(std::int64_t index) {
    // A negative index is dropped, so the stake chosen before stays in force.
    if (index >= 0) Tet.kijelol(index);
}

void FelkaruRablo::Kiertekel() {
    const std::int64_t tet = Tet.kijeloltErtek().value_or(0);
    const std::string tetSzoveg = std::to_string(tet);

    int nyertesHely = 0;
    for (int hely = 1; hely <= NyeroSzam; ++hely) {
        // There is no break: with equal winning symbols the last slot counts, which has the lowest
        // multiplier.
        if (Nyerok[hely - 1] == Kijelzo) nyertesHely = hely;
    }

    if (nyertesHely != 0) {
        // Caps the payment at the room left under MaxPenz: with 600000 in hand and all of it
        // staked, 400000 is paid, not 6000000.
        const std::int64_t nyeremeny = std::min(tet * Szorzok[nyertesHely - 1], MaxPenz - Penz);
        uzenet("Nyertünk:" + std::to_string(nyeremeny));
        Penz += nyeremeny;
        KombiFeltolt(Tet, 1, tetSzoveg, 1, Penz);
        return;
    }

    uzenet("Vesztettünk:" + tetSzoveg);
    Penz -= tet;
    if (Penz != 0) {
        // Keeps the stake if it is still affordable: after losing 60 of 100 only 40 is left, so
        // the selection falls back to 1.
        KombiFeltolt(Tet, 1, tet <= Penz ? tetSzoveg : "1", 1, Penz);
        return;
    }
    uzenet("Vége a játéknak!");
    KombiFeltolt(Tet, 0, "", 1, 0);
    StartEnabled = false;
    StopEnabled = false;
}

void FelkaruRablo::uzenet(const std::string& szoveg) {
    uzenetek_.mutat(platform::UzenetTipus::Informacio, Cim, szoveg);
}

}  // namespace porgeto
