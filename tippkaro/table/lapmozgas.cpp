/*
 * Computes a card's straight path in integer arithmetic.
 */
#include "tippkaro/table/lapmozgas.h"

namespace tippkaro {

int KerekitParosra(long long szamlalo, long long nevezo) {
    long long egesz = szamlalo / nevezo;
    long long maradek = szamlalo % nevezo;
    // Division truncates toward zero; this turns it into a floor. -7 / 2 gives -3 rest -1,
    // corrected to -4 rest 1; the tie then stays at the even -4.
    if (maradek < 0) {
        maradek += nevezo;
        --egesz;
    }
    const long long ketszeres = 2 * maradek;
    if (ketszeres > nevezo || (ketszeres == nevezo && egesz % 2 != 0)) ++egesz;
    return static_cast<int>(egesz);
}

std::array<TPont, MozgasLepesek> LapUtvonal(TPont honnan, TPont hova) {
    std::array<TPont, MozgasLepesek> utvonal;
    // Counting from the start point keeps rounding errors from adding up.
    for (int i = 1; i <= MozgasLepesek; ++i) {
        utvonal[i - 1] = {
            honnan.X + KerekitParosra(static_cast<long long>(hova.X - honnan.X) * i, MozgasLepesek),
            honnan.Y + KerekitParosra(static_cast<long long>(hova.Y - honnan.Y) * i, MozgasLepesek)};
    }
    return utvonal;
}

}  // namespace tippkaro
