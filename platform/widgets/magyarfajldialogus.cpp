/*
 * Sets up a QFileDialog for opening or saving and puts a MagyarFajlModell between its file model
 * and its views. The flag mentes decides only the accept mode and the text of the accept button.
 */
#include "platform/widgets/magyarfajldialogus.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QTreeView>

#include "platform/widgets/magyarfajlmodell.h"

namespace platform {

void magyarFajlDialogus(QFileDialog& dialogus, bool mentes) {
    dialogus.setAcceptMode(mentes ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialogus.setLabelText(QFileDialog::LookIn, QStringLiteral("Hely:"));
    dialogus.setLabelText(QFileDialog::FileName, QStringLiteral("Fájlnév:"));
    dialogus.setLabelText(QFileDialog::FileType, QStringLiteral("Fájltípus:"));
    dialogus.setLabelText(QFileDialog::Accept,
                          mentes ? QStringLiteral("Mentés") : QStringLiteral("Megnyitás"));
    dialogus.setLabelText(QFileDialog::Reject, QStringLiteral("Mégse"));
    dialogus.setOption(QFileDialog::DontConfirmOverwrite);
    // The dialog gives the proxy its own file model as the source and, being its parent, deletes
    // it.
    dialogus.setProxyModel(new MagyarFajlModell(&dialogus));
    // The Hungarian date is longer than the column Qt makes for it.
    if (auto* nezet = dialogus.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        nezet->header()->setSectionResizeMode(MagyarFajlModell::DatumOszlop, QHeaderView::ResizeToContents);
    }
}

}  // namespace platform
