#pragma once

#include <QWidget>

namespace treeshow {

class TQtVaszon;

// Shows the drawing surface; the tree draws only on the surface, this widget copies it.
class TKepPanel final : public QWidget {
    Q_OBJECT
public:
    TKepPanel(TQtVaszon& vaszon, QWidget* szulo);

protected:
    void paintEvent(QPaintEvent* esemeny) override;

private:
    TQtVaszon& vaszon_;
};

}  // namespace treeshow
