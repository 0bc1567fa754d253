/*
 * Runs normalHely on one work area and frame with sizes that are absent, empty, fitting or too
 * large.
 */
#include "platform/widgets/normalhely.h"

#include <gtest/gtest.h>

TEST(NormalHely, FillsTheWorkAreaOrFitsTheUsersSizeInIt) {
    const QRect munkaterulet(0, 24, 1366, 744);
    // Left, top, right, bottom: what remains starts at (1, 44) and is 1366 - 2 = 1364 wide and 744
    // - 25 = 719 high.
    const QMargins keret(1, 20, 1, 5);
    struct Eset {
        std::optional<QSize> meret;
        QRect vart;
    };
    const Eset esetek[] = {
        {std::nullopt, QRect(1, 44, 1364, 719)},
        {QSize(), QRect(1, 44, 1364, 719)},
        {QSize(800, 500), QRect(283, 154, 800, 500)},
        // Larger than the screen, in one direction or both: shrunk to it.
        {QSize(1920, 500), QRect(1, 154, 1364, 500)},
        {QSize(3000, 2000), QRect(1, 44, 1364, 719)},
    };
    for (const Eset& e : esetek) {
        EXPECT_EQ(platform::normalHely(e.meret, munkaterulet, keret), e.vart)
            << (e.meret ? e.meret->width() : -1);
    }
}
