/*
 * Puts the engine's output into Qt widgets: code listing, watch table, status labels and timer.
 * Grid cells are created the first time they are needed and reused afterwards, so callers just set
 * texts. The listing has to be shown before a row is selected, since the selection is checked
 * against the current row count.
 */
#include "treeshow/app/widgets/qtpanelek.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <algorithm>

namespace treeshow {

namespace {

const QColor kFejlecSzin(192, 220, 192);

// Gives the cell's item, creating it when the grid has none. The grid takes ownership of it.
// Heading cells get their colour here and cannot be selected.
QTableWidgetItem* cellaElem(QTableWidget& racs, int sor, int oszlop) {
    QTableWidgetItem* elem = racs.item(sor, oszlop);
    if (!elem) {
        elem = new QTableWidgetItem;
        if (sor == 0) {
            elem->setBackground(kFejlecSzin);
            elem->setFlags(Qt::ItemIsEnabled);
        } else {
            elem->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        }
        racs.setItem(sor, oszlop, elem);
    }
    return elem;
}

}  // namespace

// Also shows every row again, since an earlier gorget may have hidden some.
void QtKodNezet::sorokSzama(int db) {
    racs_.setRowCount(db);
    for (int sor = 0; sor < db; ++sor) {
        cellaElem(racs_, sor, 0);
        racs_.setRowHidden(sor, false);
    }
}

// The grid has no scroll bars and a long listing does not fit: instead of scrolling the heading
// away, the code rows above the window of visible rows are hidden.
void QtKodNezet::gorget(int n) {
    const int sorMagassag = racs_.verticalHeader()->defaultSectionSize();
    // One row is taken off for the heading. With a height of 200 and rows of 20, 9 code rows fit;
    // for n = 12 the first one shown is 4, so rows 1-3 are hidden. For n = 0 nothing is hidden.
    const int kodSorok = std::max(1, racs_.viewport()->height() / sorMagassag - 1);
    const int elso = std::max(1, n - kodSorok + 1);
    for (int sor = 1; sor < racs_.rowCount(); ++sor) racs_.setRowHidden(sor, sor < elso);
    racs_.scrollToTop();
}

void QtKodNezet::listaMutat(Listazas lista) {
    sorokSzama(static_cast<int>(lista.size()));
    for (int sor = 0; sor < static_cast<int>(lista.size()); ++sor) {
        const auto& szoveg = lista[static_cast<std::size_t>(sor)];
        cellaElem(racs_, sor, 0)
            ->setText(QString::fromUtf8(szoveg.data(), static_cast<qsizetype>(szoveg.size())));
    }
}

void QtKodNezet::sorKijelol(int n) {
    racs_.clearSelection();
    gorget(n);
    // The heading and numbers outside the listing leave no row selected.
    if (n > 0 && n < racs_.rowCount()) {
        racs_.setCurrentCell(n, 0, QItemSelectionModel::ClearAndSelect);
    } else {
        racs_.setCurrentItem(nullptr);
    }
}

void QtKodNezet::urit() {
    for (int sor = 0; sor < racs_.rowCount(); ++sor) cellaElem(racs_, sor, 0)->setText(QString());
    sorokSzama(2);
    // Shrinking the grid moves the current cell to a remaining row, which would show selected.
    racs_.setCurrentItem(nullptr);
    racs_.clearSelection();
}

void QtWatchTabla::cella(int sor, int oszlop, const std::string& szoveg) {
    // Cells outside the grid are ignored, so the grid's size decides what is shown.
    if (sor < 0 || sor >= racs_.rowCount() || oszlop < 0 || oszlop >= racs_.columnCount()) return;
    cellaElem(racs_, sor, oszlop)->setText(QString::fromStdString(szoveg));
}

void QtAllapotSor::panel(int index, const std::string& szoveg) {
    if (index < 0 || index >= static_cast<int>(panelek_.size())) return;
    panelek_[static_cast<std::size_t>(index)]->setText(QString::fromStdString(szoveg));
}

QtIdozito::QtIdozito(std::function<void()> tick) {
    QObject::connect(&timer_, &QTimer::timeout, std::move(tick));
}

void QtIdozito::indit(int ezredmasodperc) {
    // Starting a timer that already runs restarts its wait from zero.
    timer_.setInterval(ezredmasodperc);
    timer_.start();
}

void QtIdozito::leallit() {
    timer_.stop();
}

void QtIdozito::intervallum(int ezredmasodperc) {
    timer_.setInterval(ezredmasodperc);
}

}  // namespace treeshow
