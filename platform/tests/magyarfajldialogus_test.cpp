/*
 * Shows a real QFileDialog on a temporary folder and reads the size and date columns as the user
 * would see them. The dialog reads the folder in the background, so sor keeps processing events
 * until the wanted name appears in the view.
 */
#include "platform/widgets/magyarfajldialogus.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

namespace {

// The row of a file in the dialog's detail view, once the folder is read.
QModelIndex sor(const QTreeView& nezet, const QString& nev) {
    // Stays invalid when the name does not turn up within 5 seconds.
    QModelIndex talalat;
    QTest::qWaitFor(
        [&] {
            const QAbstractItemModel* modell = nezet.model();
            for (int i = 0; i < modell->rowCount(nezet.rootIndex()); ++i) {
                const QModelIndex index = modell->index(i, 0, nezet.rootIndex());
                if (index.data().toString() == nev) talalat = index;
            }
            return talalat.isValid();
        },
        5000);
    return talalat;
}

}  // namespace

TEST(MagyarFajlDialogus, SizesAndDatesAreHungarian) {
    QTemporaryDir mappa;
    QFile fajl(mappa.filePath("fa.sav"));
    ASSERT_TRUE(fajl.open(QIODevice::WriteOnly));
    fajl.write(QByteArray(12345, 'x'));
    // Flushed before the time is set, since bytes written only on closing would give the file a
    // new modification time.
    ASSERT_TRUE(fajl.flush());
    ASSERT_TRUE(
        fajl.setFileTime(QDateTime(QDate(2026, 5, 17), QTime(14, 30)), QFileDevice::FileModificationTime));
    fajl.close();
    ASSERT_TRUE(QDir(mappa.path()).mkdir("almappa"));

    QFileDialog dialogus(nullptr, "Megnyitás", mappa.path());
    // A native dialog would have no QTreeView child to look into.
    dialogus.setOption(QFileDialog::DontUseNativeDialog);
    platform::magyarFajlDialogus(dialogus, false);
    dialogus.setViewMode(QFileDialog::Detail);
    dialogus.show();
    const auto* nezet = dialogus.findChild<QTreeView*>("treeView");
    ASSERT_TRUE(nezet);
    const QModelIndex index = sor(*nezet, "fa.sav");
    ASSERT_TRUE(index.isValid());
    EXPECT_EQ(index.siblingAtColumn(1).data().toString(), "12,1 kB");
    EXPECT_EQ(index.siblingAtColumn(3).data().toString(), "2026. 05. 17. 14:30");
    EXPECT_EQ(sor(*nezet, "almappa").siblingAtColumn(1).data().toString(), "");
}
