/*
 * Presents a Kombi as a Qt list model that reads its items on demand.
 */
#pragma once

#include <QAbstractListModel>

#include "porgeto/kombi.h"

namespace porgeto {

// Shows a Kombi in a QComboBox without copying its items.
class KombiModell final : public QAbstractListModel {
    Q_OBJECT
public:
    explicit KombiModell(const Kombi& kombi, QObject* szulo = nullptr) : QAbstractListModel(szulo), kombi_(kombi) {}

    int rowCount(const QModelIndex& szulo = {}) const override {
        // A flat list: only the invisible root has rows.
        return szulo.isValid() ? 0 : static_cast<int>(kombi_.darab());
    }
    QVariant data(const QModelIndex& index, int szerep) const override {
        if (!index.isValid() || (szerep != Qt::DisplayRole && szerep != Qt::EditRole)) return {};
        return QString::fromStdString(kombi_.elem(index.row()));
    }
    // Call after the Kombi has changed: the reset makes the views read it again.
    void frissit() {
        beginResetModel();
        endResetModel();
    }

private:
    // Only referenced, so the Kombi must outlive the model.
    const Kombi& kombi_;
};

}  // namespace porgeto
