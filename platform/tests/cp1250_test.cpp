/*
 * Checks both directions against known bytes, over all 256 byte values and with characters or
 * sequences that cannot be converted.
 */
#include "platform/cp1250.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(Cp1250, HungarianLettersRoundTrip) {
    const std::string utf8 = "Árvíztűrő tükörfúrógép ÁRVÍZTŰRŐ TÜKÖRFÚRÓGÉP";
    const auto bajtok = utf8ToCp1250(utf8);
    ASSERT_TRUE(bajtok);
    EXPECT_EQ(bajtok->size(), 45u);  // one byte per letter
    // Counted in converted bytes: ű is the seventh letter, though in UTF-8 it starts at offset 8.
    EXPECT_EQ(static_cast<unsigned char>((*bajtok)[6]), 0xFB);  // ű
    EXPECT_EQ(static_cast<unsigned char>((*bajtok)[7]), 0x72);
    EXPECT_EQ(cp1250ToUtf8(*bajtok), utf8);
}

TEST(Cp1250, EveryAssignedByteRoundTrips) {
    for (int b = 0; b < 256; ++b) {
        const std::string bajt(1, static_cast<char>(b));
        const auto utf8 = cp1250ToUtf8(bajt);
        if (b == 0x81 || b == 0x83 || b == 0x88 || b == 0x90 || b == 0x98) {
            EXPECT_FALSE(utf8) << b;
            EXPECT_EQ(cp1250ToUtf8Lossy(bajt), "\xEF\xBF\xBD") << b;
            continue;
        }
        ASSERT_TRUE(utf8) << b;
        EXPECT_EQ(utf8ToCp1250(*utf8), bajt) << b;
    }
    EXPECT_EQ(cp1250ToUtf8("\x80"), "€");
}

TEST(Cp1250, MissingCharactersAreErrorsOrQuestionMarks) {
    EXPECT_FALSE(utf8ToCp1250("mañana"));
    EXPECT_EQ(utf8ToCp1250Lossy("mañana ő"), "ma?ana \xF5");
    EXPECT_FALSE(utf8ToCp1250("\xC3"));          // cut sequence
    EXPECT_FALSE(utf8ToCp1250("\xC0\xAF"));      // overlong
    // The literal is split because \xFF followed directly by b would be read as one longer hex
    // escape.
    EXPECT_EQ(utf8ToCp1250Lossy("a\xFF" "b"), "a?b");
    EXPECT_EQ(utf8ToCp1250Lossy("😀"), "?");
    // The length is given because a plain literal would end at the zero byte.
    EXPECT_EQ(utf8ToCp1250(std::string("a\0b", 3)), std::string("a\0b", 3));
}
