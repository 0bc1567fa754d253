#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tippkaro/net/szervercim.h"

namespace tippkaro {
namespace {

TEST(SzerverCimTest, CimekEsPortok) {
    struct Eset {
        std::string cim;
        std::optional<TSzerverCim> vart;
    };
    const std::vector<Eset> esetek = {
        {"localhost", TSzerverCim{"localhost", 5300}},
        {"192.168.1.5:6000", TSzerverCim{"192.168.1.5", 6000}},
        {"gep.example.org:1", TSzerverCim{"gep.example.org", 1}},
        {"gep:65535", TSzerverCim{"gep", 65535}},
        {"[::1]:5301", TSzerverCim{"::1", 5301}},
        {"[::1]", TSzerverCim{"::1", 5300}},
        {"fe80::1", TSzerverCim{"fe80::1", 5300}},
        {"::1", TSzerverCim{"::1", 5300}},
        {"gep:abc", std::nullopt},
        {"gep:70000", std::nullopt},
        {"gep:0", std::nullopt},
        {"gep:", std::nullopt},
        {"gep:-5", std::nullopt},
        {"gep:5300x", std::nullopt},
        {"gep:00000000005300", std::nullopt},
        {":5300", std::nullopt},
        {"[::1", std::nullopt},
        {"[::1]5300", std::nullopt},
        {"[]:5300", std::nullopt},
    };
    for (const Eset& e : esetek) {
        std::string hiba = "korabbi";
        EXPECT_EQ(SzerverCimBont(e.cim, hiba), e.vart) << e.cim;
        EXPECT_EQ(hiba.empty(), e.vart.has_value()) << e.cim << ": " << hiba;
    }
}

TEST(SzerverCimTest, RosszPortAzOkatMondja) {
    std::string hiba;
    ASSERT_FALSE(SzerverCimBont("gep:abc", hiba));
    EXPECT_EQ(hiba, "Hibás port: \"abc\". A port 1 és 65535 közötti egész szám.");
    ASSERT_FALSE(SzerverCimBont("gep:70000", hiba));
    EXPECT_THAT(hiba, testing::HasSubstr("\"70000\""));
}

using Lista = std::array<std::string, LegutobbiCimekSzama>;

TEST(SzerverCimTest, LegutobbiCimekSorrendje) {
    Lista lista{};
    LegutobbiCimFelvesz(lista, "a");
    LegutobbiCimFelvesz(lista, "b");
    LegutobbiCimFelvesz(lista, "c");
    EXPECT_EQ(lista, (Lista{"c", "b", "a"}));
    // A known address moves to the top instead of being added twice.
    LegutobbiCimFelvesz(lista, "a");
    EXPECT_EQ(lista, (Lista{"a", "c", "b"}));
    LegutobbiCimFelvesz(lista, "a");
    EXPECT_EQ(lista, (Lista{"a", "c", "b"}));
    // Exact text only.
    LegutobbiCimFelvesz(lista, "a:5300");
    EXPECT_EQ(lista, (Lista{"a:5300", "a", "c", "b"}));
}

TEST(SzerverCimTest, TizenegyedikCimALegregebbitEjtiKi) {
    Lista lista{};
    for (int i = 1; i <= 10; ++i) LegutobbiCimFelvesz(lista, "gep" + std::to_string(i));
    EXPECT_EQ(lista.front(), "gep10");
    EXPECT_EQ(lista.back(), "gep1");
    LegutobbiCimFelvesz(lista, "gep11");
    EXPECT_EQ(lista,
              (Lista{"gep11", "gep10", "gep9", "gep8", "gep7", "gep6", "gep5", "gep4", "gep3", "gep2"}));
    // The oldest of a full list moves up without anything dropping out.
    LegutobbiCimFelvesz(lista, "gep2");
    EXPECT_EQ(lista,
              (Lista{"gep2", "gep11", "gep10", "gep9", "gep8", "gep7", "gep6", "gep5", "gep4", "gep3"}));
}

// A hand-edited file may leave a gap in the stored list, or list an address twice.
TEST(SzerverCimTest, HezagEsIsmetlesATaroltListaban) {
    struct Eset {
        Lista elotte;
        std::string cim;
        Lista utana;
    };
    const Eset esetek[] = {
        // The list still ends at the gap: the entries behind it stay there, hidden.
        {{"a", "", "regi", "regebbi"}, "b", {"b", "a", "", "regebbi"}},
        {{"a", "", "b"}, "b", {"b", "a", ""}},
        {{"", "regi"}, "a", {"a", ""}},
        // Every copy of a known address moves to the top as one.
        {{"a", "b", "a", "c"}, "a", {"a", "b", "c", ""}},
        {{"b", "a", "b"}, "a", {"a", "b", "b"}},
    };
    for (const Eset& e : esetek) {
        Lista lista = e.elotte;
        LegutobbiCimFelvesz(lista, e.cim);
        EXPECT_EQ(lista, e.utana) << e.elotte[0] << "," << e.elotte[1] << "," << e.elotte[2] << " + " << e.cim;
    }
}

}  // namespace
}  // namespace tippkaro
