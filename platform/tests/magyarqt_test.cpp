/*
 * Checks that Qt's texts turn Hungarian once the translator is installed, and that the two dialog
 * buttons carry their captions and close the dialog with the matching result.
 */
#include "platform/widgets/magyarqt.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

#include "platform/widgets/okmegsegombok.h"

TEST(MagyarQt, QtsOwnTextsSpeakHungarian) {
    ASSERT_TRUE(platform::magyarQt(*QCoreApplication::instance()));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Mégse");
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), "Keresés itt:");
}

TEST(MagyarQt, OkAndMegseCloseTheDialogTheirWay) {
    for (const bool ok : {true, false}) {
        QDialog dialogus;
        // A new dialog's result is already Rejected; -1 makes sure that the click set it.
        dialogus.setResult(-1);
        QDialogButtonBox* gombok = platform::okMegseGombok(dialogus);
        QPushButton* gomb = gombok->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
        EXPECT_EQ(gomb->text(), ok ? "OK" : "Mégse");
        gomb->click();
        EXPECT_EQ(dialogus.result(), ok ? QDialog::Accepted : QDialog::Rejected);
    }
}
