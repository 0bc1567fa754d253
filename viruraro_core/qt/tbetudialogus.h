#pragma once

#include <QDialog>
#include <optional>

#include "viruraro_core/trajzrekord.h"

class QCheckBox;
class QComboBox;
class QFontComboBox;
class QLabel;
class QSpinBox;

namespace viruraro {

// The label font dialog in Hungarian: face, height in pixels, style, colour and a sample. The
// character set and a height left alone come back as they were.
class TBetuDialogus final : public QDialog {
    Q_OBJECT
public:
    TBetuDialogus(const TBetu& betu, QWidget* szulo = nullptr);

    TBetu Betu() const;

    // Modal; nothing when cancelled.
    static std::optional<TBetu> Valaszt(const TBetu& betu, QWidget* szulo);

    QFontComboBox* Nev;
    QSpinBox* Meret;
    QCheckBox* Felkover;
    QCheckBox* Dolt;
    QCheckBox* Alahuzott;
    QCheckBox* Athuzott;
    QComboBox* Szin;

private:
    void MintaFrissites();

    TBetu eredeti_;
    QString kezdoNev_;
    QLabel* minta_;
};

}  // namespace viruraro
