/*
 * Gives the fixed coordinates of the card table. A constant table holds one row per seat, Szek
 * picks the row, and small accessors return one column of it. Hand and trick places are computed
 * from a base point plus a fixed step per card.
 */
#include "tippkaro/table/asztalelrendezes.h"

namespace tippkaro::elrendezes {
namespace {

struct TSzekHelyek {
    TPont AlsoSor;  // slot 1; slot 6 sits 24 pixels higher at the same x
    TPont NevTabla;
    TPont IdoCsik;
    TPont UtesKupac;
    TPont OsztoJel;
    TPont SzekSzam;
};

constexpr std::array<TSzekHelyek, 5> Helyek{{
    {{504, 176}, {496, 200}, {496, 225}, {616, 192}, {472, 200}, {440, 200}},
    {{456, 304}, {448, 328}, {448, 353}, {568, 320}, {432, 264}, {416, 240}},
    {{280, 352}, {272, 376}, {272, 401}, {392, 368}, {320, 296}, {320, 264}},
    {{96, 304}, {88, 328}, {88, 353}, {208, 320}, {200, 264}, {224, 240}},
    {{24, 176}, {16, 200}, {16, 225}, {136, 192}, {176, 200}, {200, 200}},
}};

const TSzekHelyek& Szek(int szek) {
    return Helyek[(szek >= 1 && szek <= 5) ? szek - 1 : 0];
}

}  // namespace

// Slot 8 of seat 2 is column 2 of the upper row: X = 456 + 16 * 2 = 488, Y = 304 - 24 = 280.
TPont KezHely(int szek, int hely) {
    const TPont also = Szek(szek).AlsoSor;
    const bool felso = hely > 5;
    const int oszlop = (felso ? hely - 6 : hely - 1);
    return {also.X + LapEltolas * oszlop, felso ? also.Y - 24 : also.Y};
}

TPont NevTabla(int szek) {
    return Szek(szek).NevTabla;
}
TPont IdoCsik(int szek) {
    return Szek(szek).IdoCsik;
}
TPont UtesKupac(int szek) {
    return Szek(szek).UtesKupac;
}
TPont OsztoJel(int szek) {
    return Szek(szek).OsztoJel;
}
TPont SzekSzam(int szek) {
    return Szek(szek).SzekSzam;
}

TPont TalonHely(int hely) {
    return {280 + LapEltolas * (hely - 1), 192};
}

}  // namespace tippkaro::elrendezes
