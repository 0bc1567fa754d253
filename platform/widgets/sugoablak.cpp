/*
 * Shows the help pages in a QTextBrowser under a row of two buttons. tartalom and tema only choose
 * a file name; megnyit loads the page, places the window if it was hidden and brings it to the
 * front. The files are looked up on disk at each call, so no list of pages is kept.
 */
#include "platform/widgets/sugoablak.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace platform {

SugoAblak::SugoAblak(QString mappa, const QString& cim, QWidget* szulo)
    : QWidget(szulo, Qt::Window), mappa_(std::move(mappa)), bongeszo_(new QTextBrowser(this)) {
    setWindowTitle(cim);
    resize(640, 520);
    bongeszo_->setOpenExternalLinks(false);
    bongeszo_->setFocus();

    auto* vissza = new QPushButton(QStringLiteral("Vissza"), this);
    auto* tartalomGomb = new QPushButton(QStringLiteral("Tartalom"), this);
    connect(vissza, &QPushButton::clicked, bongeszo_, &QTextBrowser::backward);
    connect(bongeszo_, &QTextBrowser::backwardAvailable, vissza, &QPushButton::setEnabled);
    connect(tartalomGomb, &QPushButton::clicked, this, &SugoAblak::tartalom);
    // The signal comes only when the browser's history changes, so the state at the start is set
    // here.
    vissza->setEnabled(false);

    auto* gombok = new QHBoxLayout;
    gombok->addWidget(tartalomGomb);
    gombok->addWidget(vissza);
    gombok->addStretch();
    auto* elrendezes = new QVBoxLayout(this);
    elrendezes->addLayout(gombok);
    elrendezes->addWidget(bongeszo_);
}

bool SugoAblak::elerheto() const {
    return QFileInfo::exists(QDir(mappa_).filePath(QStringLiteral("index.html")));
}

void SugoAblak::tartalom() {
    megnyit(QStringLiteral("index.html"));
}

void SugoAblak::tema(int szam) {
    const QString fajl = QStringLiteral("tema%1.html").arg(szam);
    megnyit(QFileInfo::exists(QDir(mappa_).filePath(fajl)) ? fajl : QStringLiteral("index.html"));
}

// Esc closes the help as it closes a dialog; the pages themselves do not use it.
void SugoAblak::keyPressEvent(QKeyEvent* esemeny) {
    // Esc with a modifier goes on to the base class.
    if (esemeny->key() == Qt::Key_Escape && esemeny->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(esemeny);
}

QString SugoAblak::aktualisOldal() const {
    // Empty until the first page is opened.
    return bongeszo_->source().fileName();
}

void SugoAblak::megnyit(const QString& fajl) {
    bongeszo_->setSource(QUrl::fromLocalFile(QDir(mappa_).absoluteFilePath(fajl)));
    // A window without a parent would open at the screen's corner, over the program's menus.
    if (!isVisible()) {
        // At 640 by 520, rect().center() is (319, 259), so over a program centred at (449, 329)
        // the frame goes to (130, 70). A help window already visible keeps the place the user gave
        // it.
        if (const QWidget* program = QApplication::activeWindow(); program && program != this) {
            move(program->frameGeometry().center() - rect().center());
        }
    }
    show();
    // A help window that is already open may lie behind the program, and show() alone would not
    // bring it forward.
    raise();
    activateWindow();
}

}  // namespace platform
