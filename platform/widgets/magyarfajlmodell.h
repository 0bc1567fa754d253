#pragma once

#include <QIdentityProxyModel>

namespace platform {

// The file list of a file dialog with its sizes and dates written the Hungarian way ("12,1 kB",
// "2027. 01. 02. 20:51"), whatever the system's locale says: Qt writes them in that one.
class MagyarFajlModell final : public QIdentityProxyModel {
    Q_OBJECT
public:
    // The columns of QFileSystemModel it writes.
    static constexpr int MeretOszlop = 1;
    static constexpr int DatumOszlop = 3;

    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex& index, int szerep) const override;
};

}  // namespace platform
