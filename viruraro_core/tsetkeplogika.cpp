/*
 * Holds the choice of one highlight's colour and size, turning a list index into a size.
 */
#include "viruraro_core/tsetkeplogika.h"

namespace viruraro {

namespace {

constexpr int LegkisebbMeret = 1;
constexpr int LegnagyobbMeret = 20;

}  // namespace

TSetKepLogika::TSetKepLogika(int kezdoMeret, bool pont, platform::UzenetAblakok& uzenetek)
    : meret(kezdoMeret), pont_(pont) {
    ComboBoxBeallit(lista_, LegkisebbMeret, LegnagyobbMeret, kezdoMeret, uzenetek);
}

void TSetKepLogika::ListaValasztas(int index) {
    if (index < 0 || index >= static_cast<int>(lista_.elemek.size())) return;
    lista_.kijelolt = index;
    // Index 4 gives size 5; an index rejected above leaves the old size.
    meret = LegkisebbMeret + index;
}

}  // namespace viruraro
