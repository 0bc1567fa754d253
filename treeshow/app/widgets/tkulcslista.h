#pragma once

#include <QListWidget>

namespace treeshow {

// A key list of the key-list dialog: its selection can be dragged onto its partner list only.
// The drop itself is left to the dialog, which moves the entries through its logic.
class TKulcsLista final : public QListWidget {
    Q_OBJECT
public:
    explicit TKulcsLista(QWidget* szulo = nullptr);
    void partner(TKulcsLista* masik) { partner_ = masik; }

signals:
    // The selection of `forras` was dropped here.
    void ejtve(TKulcsLista* forras);

protected:
    void dragEnterEvent(QDragEnterEvent* esemeny) override;
    void dragMoveEvent(QDragMoveEvent* esemeny) override;
    void dropEvent(QDropEvent* esemeny) override;

private:
    bool partnertol(const QDropEvent* esemeny) const;

    TKulcsLista* partner_ = nullptr;
};

}  // namespace treeshow
