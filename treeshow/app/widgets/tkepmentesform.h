#pragma once

#include <QDialog>
#include <optional>

class QComboBox;
class QSpinBox;

namespace treeshow {

// "Kép mentése": the scale and the format of the exported picture.
class TKepMentesForm final : public QDialog {
    Q_OBJECT
public:
    explicit TKepMentesForm(QWidget* szulo);

    struct Valasztas {
        double skala = 1.0;
        bool svg = false;
    };
    // Shows the dialog; nothing when cancelled.
    std::optional<Valasztas> kerdez();
    Valasztas valasztas() const;
    // Whether fajl is to be written as SVG: a name typed with the other format's extension asks
    // for that format, any other name gets the chosen one.
    static bool svgFajl(const QString& fajl, bool valasztott);

    QSpinBox* Nagyitas;
    QComboBox* Formatum;
};

}  // namespace treeshow
