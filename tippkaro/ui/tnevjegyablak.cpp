/*
 * Builds the modal about box in its constructor: labels and button are created first, coloured and
 * filled next, and then handed to a vertical layout, which makes the dialog their parent. The size
 * is fixed at the end, and the position is set at every show.
 */
#include "tippkaro/ui/tnevjegyablak.h"

#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "tippkaro/ui/kozepre.h"

// The pictures are compiled into a static library: they have to be registered by hand.
static void KepekBetoltese() {
    // Q_INIT_RESOURCE must not be used inside a namespace, which is why this function stands
    // outside tippkaro.
    Q_INIT_RESOURCE(tippkaro_ui);
}

namespace tippkaro {

TNevjegyAblak::TNevjegyAblak(QWidget* szulo)
    : QDialog(szulo, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      Nev(new QLabel(QStringLiteral("Tippkaro"))),
      Kep(new QLabel),
      Verzio(new QLabel(QStringLiteral("Verzió: %1").arg(QLatin1String(kVerzio)))),
      OKGomb(new QPushButton(QStringLiteral("OK"))) {
    // Has to come before the pixmap is loaded below, or the ":/" path would not be found.
    KepekBetoltese();
    setWindowTitle(QStringLiteral("Névjegy"));
    setModal(true);
    setAutoFillBackground(true);
    QPalette fekete = palette();
    fekete.setColor(QPalette::Window, Qt::black);
    fekete.setColor(QPalette::WindowText, Qt::white);
    setPalette(fekete);

    QFont nagy = Nev->font();
    nagy.setBold(true);
    nagy.setPixelSize(36);
    Nev->setFont(nagy);
    Nev->setAlignment(Qt::AlignCenter);
    Kep->setPixmap(QIcon(QStringLiteral(":/tippkaro/kepek/kartyak.svg")).pixmap(160, 120));
    Kep->setAlignment(Qt::AlignCenter);
    Verzio->setAlignment(Qt::AlignCenter);
    // The button keeps the ordinary colours on the black window.
    OKGomb->setPalette(QPalette());
    OKGomb->setDefault(true);
    OKGomb->setMinimumWidth(75);
    connect(OKGomb, &QPushButton::clicked, this, &QDialog::accept);

    auto* elrendezes = new QVBoxLayout(this);
    elrendezes->setContentsMargins(16, 12, 16, 12);
    elrendezes->addWidget(Nev);
    elrendezes->addWidget(Kep);
    elrendezes->addWidget(Verzio);
    elrendezes->addSpacing(6);
    elrendezes->addWidget(OKGomb, 0, Qt::AlignHCenter);
    // The width is fixed; the height comes from the filled layout, so this must follow the last
    // addWidget.
    setFixedSize(280, sizeHint().height());
}

void TNevjegyAblak::showEvent(QShowEvent* esemeny) {
    QDialog::showEvent(esemeny);
    KozepreIgazit(this);
}

}  // namespace tippkaro
