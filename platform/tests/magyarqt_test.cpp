#include "platform/widgets/magyarqt.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

TEST(MagyarQt, QtsOwnTextsSpeakHungarian) {
    ASSERT_TRUE(platform::magyarQt(*QCoreApplication::instance()));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Mégse");
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), "Keresés itt:");
}
