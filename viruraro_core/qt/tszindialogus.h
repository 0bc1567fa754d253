#pragma once

#include <QDialog>
#include <cstdint>
#include <optional>

class QSpinBox;
class QFrame;

namespace viruraro {

// A small colour dialog in Hungarian: the basic colours as buttons, red, green and blue values,
// and a sample of the chosen colour.
class TSzinDialogus final : public QDialog {
    Q_OBJECT
public:
    TSzinDialogus(std::uint32_t szin, QWidget* szulo = nullptr);

    std::uint32_t Szin() const;
    void SzinBeallit(std::uint32_t szin);

    // Modal; nothing when cancelled.
    static std::optional<std::uint32_t> Valaszt(std::uint32_t szin, QWidget* szulo);

private:
    void MintaFrissites();

    QSpinBox* piros_;
    QSpinBox* zold_;
    QSpinBox* kek_;
    QFrame* minta_;
};

}  // namespace viruraro
