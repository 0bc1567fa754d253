#include "treeshow/app/widgets/fajlvalaszto.h"

#include <QDir>
#include <QFileDialog>

namespace treeshow {

namespace {

std::optional<std::string> valaszt(QWidget* szulo, QFileDialog::AcceptMode mod) {
    QFileDialog dialogus(szulo, QString(), QDir::currentPath(), QStringLiteral("*.sav (*.sav)"));
    dialogus.setAcceptMode(mod);
    if (mod == QFileDialog::AcceptSave) {
        dialogus.setDefaultSuffix(QStringLiteral("sav"));
    } else {
        dialogus.setFileMode(QFileDialog::ExistingFile);
    }
    if (dialogus.exec() != QDialog::Accepted || dialogus.selectedFiles().isEmpty()) return std::nullopt;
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
