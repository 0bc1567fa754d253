#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

#include "treeshow/engine/farateg.h"

namespace treeshow {

class TQtVaszon;
class TRajzKeszito;

// Shows the drawing surface; the tree draws only on the surface, this widget copies it. With a
// picture maker it also shows the view's layer, and when fitting, the whole drawing shrunk to fit.
class TKepPanel final : public QWidget {
    Q_OBJECT
public:
    TKepPanel(TQtVaszon& vaszon, QWidget* szulo);

    // fa gives the current tree (or null); both must outlive the panel.
    void nezet(const TRajzKeszito* keszito, std::function<const TPFFa*()> fa);
    void rategBeallit(TRateg rateg);
    TRateg rateg() const { return rateg_; }
    void illesztesBeallit(bool be);
    bool illesztes() const { return illesztes_; }
    // The top-left part of the panel that the window's other panels leave in sight: fitting
    // shrinks the drawing into it.
    void lathatoBeallit(QSize lathato);
    // What the panel shows, at its size.
    QImage kep() const;

protected:
    void paintEvent(QPaintEvent* esemeny) override;

private:
    TQtVaszon& vaszon_;
    const TRajzKeszito* keszito_ = nullptr;
    std::function<const TPFFa*()> fa_;
    TRateg rateg_;
    bool illesztes_ = false;
    QSize lathato_;
};

}  // namespace treeshow
