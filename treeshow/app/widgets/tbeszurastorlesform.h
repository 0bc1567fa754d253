#pragma once

#include <QDialog>

#include "treeshow/app/kulcslistalogika.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace treeshow {

class TKulcsLista;

// The key-list dialog: keys to insert, keys to delete, or the pending key list to edit.
class TBeszurasTorlesForm final : public QDialog {
    Q_OBJECT
public:
    TBeszurasTorlesForm(platform::UzenetAblakok& uzenetek, QWidget* szulo);

    // Prepares the mode and shows the dialog modally; the result list when closed with OK.
    std::optional<std::vector<std::string>> kerdez(KulcsListaLogika::Mod mod,
                                                   const std::vector<std::string>& adatLista,
                                                   const std::vector<std::string>& sor);
    void beallit(KulcsListaLogika::Mod mod, const std::vector<std::string>& adatLista,
                 const std::vector<std::string>& sor);

    KulcsListaLogika& logika() { return logika_; }

    TKulcsLista* Lista;
    TKulcsLista* ToroltAdat;
    QLabel* ListaCimke;
    QLabel* BevCimke;
    QLineEdit* Bevitel;
    QPushButton* Hozzaad;
    QPushButton* Torles;
    QPushButton* Balra;
    QPushButton* Jobbra;
    QPushButton* Ok;
    QPushButton* Megse;

    void HozzaadClick();
    void BalraClick();
    void JobbraClick();

private:
    void frissit();

    KulcsListaLogika logika_;
};

}  // namespace treeshow
