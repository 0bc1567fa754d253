/*
 * Asks for the name of a tree file to open or save, with both dialogs built by one helper. An
 * empty result means that the user cancelled.
 */
#include "treeshow/app/widgets/fajlvalaszto.h"

#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>

#include "platform/widgets/magyarfajldialogus.h"

namespace treeshow {

namespace {

// The system's file types name ".sav" after a foreign program, and folders in English.
class FajlTipusok final : public QFileIconProvider {
public:
    QString type(const QFileInfo& info) const override {
        // Folders come first, so a folder named "x.sav" is still shown as a folder.
        if (info.isDir()) return QStringLiteral("Mappa");
        if (info.suffix().compare(QStringLiteral("sav"), Qt::CaseInsensitive) == 0) {
            return QStringLiteral("Piros-fekete fa");
        }
        return QFileIconProvider::type(info);
    }
};

std::optional<std::string> valaszt(QWidget* szulo, QFileDialog::AcceptMode mod) {
    const bool mentes = mod == QFileDialog::AcceptSave;
    // Declared before the dialog so that it is destroyed after it: the dialog keeps only a pointer
    // to the icon provider and does not own it.
    FajlTipusok tipusok;
    QFileDialog dialogus(szulo, mentes ? QStringLiteral("Mentés másként") : QStringLiteral("Megnyitás"),
                         QDir::currentPath(), QStringLiteral("Piros-fekete fák (*.sav)"));
    dialogus.setIconProvider(&tipusok);
    // A missing file is reported by the loader, in Hungarian.
    platform::magyarFajlDialogus(dialogus, mentes);
    // Typing "fa" gives "fa.sav"; a name that already has an extension is kept.
    if (mentes) dialogus.setDefaultSuffix(QStringLiteral("sav"));
    if (dialogus.exec() != QDialog::Accepted || dialogus.selectedFiles().isEmpty()) return std::nullopt;
    // The path is returned as UTF-8.
    return dialogus.selectedFiles().constFirst().toStdString();
}

}  // namespace

std::optional<std::string> QtFajlValaszto::megnyitando(QWidget* szulo) {
    return valaszt(szulo, QFileDialog::AcceptOpen);
}

std::optional<std::string> QtFajlValaszto::mentendo(QWidget* szulo) {
    return valaszt(szulo, QFileDialog::AcceptSave);
}

}  // namespace treeshow
