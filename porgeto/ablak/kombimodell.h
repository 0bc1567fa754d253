#pragma once

#include <QAbstractListModel>

#include "porgeto/kombi.h"

namespace porgeto {

// Shows a Kombi in a QComboBox without copying its items. It keeps the list as the view last
// saw it, so the view learns of every change through `frissit`.
class KombiModell final : public QAbstractListModel {
    Q_OBJECT
public:
    explicit KombiModell(const Kombi& kombi, QObject* szulo = nullptr)
        : QAbstractListModel(szulo), kombi_(kombi) {}

    int rowCount(const QModelIndex& szulo = {}) const override {
        return szulo.isValid() ? 0 : static_cast<int>(kombi_.darab());
    }
    QVariant data(const QModelIndex& index, int szerep) const override {
        if (!index.isValid() || (szerep != Qt::DisplayRole && szerep != Qt::EditRole)) return {};
        return QString::fromStdString(kombi_.elem(index.row()));
    }
    // Resets the view only when the items changed, so an open drop-down survives the spin.
    void frissit(const Kombi& uj) {
        if (kombi_.azonosElemek(uj)) {
            kombi_ = uj;
            return;
        }
        beginResetModel();
        kombi_ = uj;
        endResetModel();
    }

private:
    Kombi kombi_;
};

}  // namespace porgeto
