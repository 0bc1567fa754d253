/*
 * Fills a list widget from strings and reads its selection back as row numbers, in the order Qt
 * gives them, which need not be ascending.
 */
#include "treeshow/app/widgets/listasegito.h"

namespace treeshow {

void listaTolt(QListWidget& lista, const std::vector<std::string>& szovegek) {
    lista.clear();
    for (const auto& szoveg : szovegek) lista.addItem(QString::fromStdString(szoveg));
}

std::vector<int> kijeloltSorok(const QListWidget& lista) {
    std::vector<int> sorok;
    for (const QListWidgetItem* elem : lista.selectedItems()) sorok.push_back(lista.row(elem));
    return sorok;
}

}  // namespace treeshow
