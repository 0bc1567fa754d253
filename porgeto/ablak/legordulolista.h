#pragma once

#include <QComboBox>
#include <functional>

namespace porgeto {

// A drop-down list whose pop-up shows a few rows with a scroll bar, as long as the list may be;
// it opens only while `nyithato` says there is something to choose.
class LegorduloLista final : public QComboBox {
    Q_OBJECT
public:
    explicit LegorduloLista(QWidget* szulo = nullptr, std::function<bool()> nyithato = {});
    void showPopup() override;

private:
    std::function<bool()> nyithato_;
};

}  // namespace porgeto
