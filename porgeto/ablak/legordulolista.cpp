#include "porgeto/ablak/legordulolista.h"

#include <QApplication>
#include <QProxyStyle>

namespace porgeto {
namespace {

// Styles that place the pop-up like a menu ignore maxVisibleItems and open a stake list of
// hundreds of items as a column the height of the screen.
class ListaStilus final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint tipp, const QStyleOption* opcio, const QWidget* widget,
                  QStyleHintReturn* visszaad) const override {
        if (tipp == SH_ComboBox_Popup) return 0;
        return QProxyStyle::styleHint(tipp, opcio, widget, visszaad);
    }
};

}  // namespace

LegorduloLista::LegorduloLista(QWidget* szulo, std::function<bool()> nyithato)
    : QComboBox(szulo), nyithato_(std::move(nyithato)) {
    auto* stilus = new ListaStilus(QApplication::style()->name());
    stilus->setParent(this);
    setStyle(stilus);
    setMaxVisibleItems(10);
}

void LegorduloLista::showPopup() {
    if (count() == 0 || (nyithato_ && !nyithato_())) return;
    QComboBox::showPopup();
}

}  // namespace porgeto
