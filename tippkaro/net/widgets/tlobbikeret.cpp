/*
 * Sets up the common dialog frame and keeps closing out of Qt's hands: the close button arrives in
 * closeEvent and Escape in reject, and both only ask BezarasKeres.
 */
#include "tippkaro/net/widgets/tlobbikeret.h"

#include <QCloseEvent>
#include <QPushButton>
#include <QShortcut>

namespace tippkaro {

QString Utf8Szoveg(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

TLobbiKeret::TLobbiKeret(QWidget* foAblak, const QString& nev, const QString& cim, int sugoTema)
    : QDialog(foAblak) {
    setObjectName(nev);
    setWindowTitle(cim);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint |
                   Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    // Disabling the main window itself would disable this window too, as its child.
    setWindowModality(Qt::WindowModal);

    auto* sugo = new QShortcut(QKeySequence::HelpContents, this);
    connect(sugo, &QShortcut::activated, this, [this, sugoTema] { emit Sugo(sugoTema); });
}

void TLobbiKeret::KozepenMutat(QWidget* fokusz) {
    if (const QWidget* fo = parentWidget()) {
        // Half the window's own size is taken off the centre point: a 415 by 296 window starts 207
        // left of it and 148 above it.
        move(fo->frameGeometry().center() - QPoint(width() / 2, height() / 2));
    }
    show();
    raise();
    activateWindow();
    if (fokusz) fokusz->setFocus();
}

QPushButton* TLobbiKeret::Gomb(const QString& felirat, const QString& nev, const QString& tipp) {
    auto* gomb = new QPushButton(felirat, this);
    gomb->setObjectName(nev);
    gomb->setToolTip(tipp);
    // Buttons in a QDialog are auto-default unless told otherwise, so Enter in an input line could
    // press one.
    gomb->setAutoDefault(false);
    return gomb;
}

void TLobbiKeret::closeEvent(QCloseEvent* esemeny) {
    // An accepted event would hide the window before the logic has decided.
    esemeny->ignore();
    if (isVisible()) BezarasKeres();
}

// The base class is not called, since QDialog::reject would hide the dialog at once.
void TLobbiKeret::reject() {
    BezarasKeres();
}

}  // namespace tippkaro
