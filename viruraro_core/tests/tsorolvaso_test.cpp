/*
 * Checks how TSorOlvaso cuts text into lines, with fixed cases and against a simple reference
 * cutter on random bytes. Sorok collects what the reader returns, and Egyszeruen works out the
 * same list one byte at a time.
 */
#include "viruraro_core/tsorolvaso.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

using viruraro::TSorOlvaso;

namespace {

std::vector<std::string> Sorok(std::string_view szoveg) {
    TSorOlvaso olvaso(szoveg);
    std::vector<std::string> ki;
    std::string_view sor;
    while (olvaso.Kovetkezo(sor)) ki.emplace_back(sor);
    return ki;
}

// The plain definition, one byte at a time.
std::vector<std::string> Egyszeruen(const std::string& s) {
    std::vector<std::string> ki;
    std::size_t i = 0;
    while (i < s.size()) {
        std::size_t j = i;
        while (j < s.size() && s[j] != '\r' && s[j] != '\n') ++j;
        ki.push_back(s.substr(i, j - i));
        // "\r\n" counts as one end, so the second byte is skipped too.
        if (j < s.size() && s[j] == '\r' && j + 1 < s.size() && s[j + 1] == '\n') ++j;
        // An end at the very end of the text moves i to the size and stops the loop, so no empty
        // last line is added.
        i = j + 1;
    }
    return ki;
}

TEST(SorOlvaso, LineEnds) {
    EXPECT_EQ(Sorok(""), std::vector<std::string>{});
    EXPECT_EQ(Sorok("a"), std::vector<std::string>{"a"});
    EXPECT_EQ(Sorok("a\r\n"), std::vector<std::string>{"a"});
    EXPECT_EQ(Sorok("a\r\n\r\n"), (std::vector<std::string>{"a", ""}));
    // "\n\r" is two ends, which gives the empty second line.
    EXPECT_EQ(Sorok("a\n\rb\rc\n"), (std::vector<std::string>{"a", "", "b", "c"}));
    EXPECT_EQ(Sorok("\t\x0B\x0C\x01\xF5\xFF\x80 long line with no end at all"),
              std::vector<std::string>{"\t\x0B\x0C\x01\xF5\xFF\x80 long line with no end at all"});
}

TEST(SorOlvaso, AgreesWithTheByteByByteCutOnRandomText) {
    std::mt19937 gen(99);
    // '\x8D' and '\x8A' differ from '\r' and '\n' in the top bit alone and must not end a line.
    const char jelek[] = {'\r', '\n', '\t', '\x0C', '\x0E', '\x8D', '\x8A', 'x', ' ', '\0'};
    for (int kor = 0; kor < 500; ++kor) {
        std::string s(gen() % 200, ' ');
        for (auto& c : s) c = gen() % 3 == 0 ? jelek[gen() % std::size(jelek)] : static_cast<char>(gen());
        EXPECT_EQ(Sorok(s), Egyszeruen(s)) << kor;
    }
}

}  // namespace
