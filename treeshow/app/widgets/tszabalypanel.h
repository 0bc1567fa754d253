#pragma once

#include <QDockWidget>
#include <array>

#include "treeshow/engine/szabalyellenorzo.h"

class QLabel;

namespace treeshow {

// The red-black properties of the tree as it stands after the last step, each with a tick or a
// cross. Hidden by default; while shown, the drawing rings the nodes that break a property.
class TSzabalyPanel final : public QDockWidget {
    Q_OBJECT
public:
    explicit TSzabalyPanel(QWidget* szulo);

    // fa may be null (no tree yet): an empty tree keeps every property.
    void frissit(const TPFFa* fa);
    // The row of a property as shown: "✓ ..." or "✗ ...".
    QString sor(TSzabaly szabaly) const;

private:
    std::array<QLabel*, SzabalyDb> sorok_{};
    QLabel* jeloles_ = nullptr;
};

}  // namespace treeshow
