#pragma once

#include <QDialog>
#include <optional>
#include <vector>

#include "platform/uzenetek.h"
#include "terkepimport/terkepimport.h"

class QCheckBox;
class QLineEdit;

namespace viruraro {

// "Térkép importálása OpenStreetMap-fájlból": the source file, the folder the map goes to, an
// optional rectangle and the road classes. OK is taken only when the fields check out.
class TImportDialogus final : public QDialog {
    Q_OBJECT
public:
    TImportDialogus(const QString& mappa, platform::UzenetAblakok& uzenetek, QWidget* szulo = nullptr);

    // What the user chose, after OK.
    const terkepimport::TImportBeallitas& Beallitas() const { return beallitas_; }
    QLineEdit* ForrasMezo() const { return forras_; }
    QLineEdit* MappaMezo() const { return mappa_; }
    QLineEdit* TeglalapMezo() const { return teglalap_; }
    const std::vector<QCheckBox*>& UtMezok() const { return utak_; }

    void accept() override;

private:
    void ForrasTallozas();
    void MappaTallozas();

    platform::UzenetAblakok& uzenetek_;
    QLineEdit* forras_;
    QLineEdit* mappa_;
    QLineEdit* teglalap_;
    std::vector<QCheckBox*> utak_;
    terkepimport::TImportBeallitas beallitas_;
};

}  // namespace viruraro
