// A fixed text keeps exactly the first N bytes it is given, whatever their number, also over a
// longer text set before it.
#include "viruraro_core/tfixszoveg.h"

#include <gtest/gtest.h>

#include <string>

using namespace viruraro;

namespace {

template <std::size_t N>
void MindenHossz() {
    const std::string forras = "Bajcsy-Zsilinszky ut 12";
    TFixSzoveg<N> szoveg;
    for (std::size_t hossz = forras.size() + 1; hossz-- > 0;) {  // longest first: shorter ones overwrite
        SCOPED_TRACE(testing::Message() << N << " bytes, from " << hossz);
        szoveg.Beallit(std::string_view(forras).substr(0, hossz));
        EXPECT_EQ(szoveg.Nezet(), std::string_view(forras).substr(0, std::min(hossz, N)));
    }
}

TEST(FixSzoveg, KeepsTheFirstNBytesOfAnyLength) {
    MindenHossz<6>();
    MindenHossz<13>();
}

}  // namespace
