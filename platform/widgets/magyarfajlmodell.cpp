/*
 * Replaces the displayed text in two columns of a QFileSystemModel and leaves the other roles and
 * columns to the base class.
 */
#include "platform/widgets/magyarfajlmodell.h"

#include <QFileSystemModel>
#include <QLocale>

namespace platform {

QVariant MagyarFajlModell::data(const QModelIndex& index, int szerep) const {
    const auto* fajlok = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (szerep != Qt::DisplayRole || !fajlok ||
        (index.column() != MeretOszlop && index.column() != DatumOszlop)) {
        return QIdentityProxyModel::data(index, szerep);
    }
    // The file model understands only its own indexes, not those of the proxy.
    const QModelIndex forras = mapToSource(index);
    const QLocale magyar(QLocale::Hungarian, QLocale::Hungary);
    if (index.column() == DatumOszlop)
        return magyar.toString(fajlok->lastModified(forras), QLocale::ShortFormat);
    if (fajlok->isDir(forras)) return QString();
    // The units are of 1024 bytes: 12345 / 1024 = 12.06, written as "12,1 kB".
    return magyar.formattedDataSize(fajlok->size(forras), 1, QLocale::DataSizeTraditionalFormat);
}

}  // namespace platform
