#pragma once

#include <QDialog>

namespace treeshow {

// "Névjegy": the program's icon, name and version.
class TNevjegyForm final : public QDialog {
    Q_OBJECT
public:
    explicit TNevjegyForm(QWidget* szulo);
};

}  // namespace treeshow
