/*
 * A list that takes drops only from the one list set as its partner: the three drag handlers share
 * one test of the event's source, and a drop moves no items here but emits a signal that names the
 * source list.
 */
#include "treeshow/app/widgets/tkulcslista.h"

#include <QDragEnterEvent>
#include <QDropEvent>

namespace treeshow {

TKulcsLista::TKulcsLista(QWidget* szulo) : QListWidget(szulo) {
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    // Copy, so that the source view does not remove the entries itself: the dialog moves them.
    setDefaultDropAction(Qt::CopyAction);
}

bool TKulcsLista::partnertol(const QDropEvent* esemeny) const {
    // Until a partner is set, each drag is refused; without the null test a drag from another
    // program, whose source is null, would match.
    return partner_ != nullptr && esemeny->source() == partner_;
}

void TKulcsLista::dragEnterEvent(QDragEnterEvent* esemeny) {
    if (partnertol(esemeny)) {
        esemeny->setDropAction(Qt::CopyAction);
        esemeny->accept();
    } else {
        esemeny->ignore();
    }
}

void TKulcsLista::dragMoveEvent(QDragMoveEvent* esemeny) {
    if (partnertol(esemeny)) {
        esemeny->setDropAction(Qt::CopyAction);
        esemeny->accept();
    } else {
        esemeny->ignore();
    }
}

void TKulcsLista::dropEvent(QDropEvent* esemeny) {
    if (!partnertol(esemeny)) {
        esemeny->ignore();
        return;
    }
    esemeny->setDropAction(Qt::CopyAction);
    esemeny->accept();
    emit ejtve(partner_);
}

}  // namespace treeshow
