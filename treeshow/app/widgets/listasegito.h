#pragma once

#include <QListWidget>
#include <string>
#include <vector>

namespace treeshow {

// Shows the texts in the list widget, keeping nothing selected.
void listaTolt(QListWidget& lista, const std::vector<std::string>& szovegek);
// Row numbers of the selected entries.
std::vector<int> kijeloltSorok(const QListWidget& lista);

}  // namespace treeshow
