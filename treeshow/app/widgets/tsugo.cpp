/*
 * Answers F1 for the whole application through an event filter on qApp, which sees key presses
 * before the widgets do. Objects carry their topic number in a dynamic property, and on F1 the
 * search climbs from the receiving widget to the nearest number. A number found opens that topic,
 * and 0 opens the contents.
 */
#include "treeshow/app/widgets/tsugo.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>

namespace treeshow {

namespace {
constexpr const char* kTulajdonsag = "sugoKornyezet";

// An unset property converts to 0, which is why 0 means "no context".
int sajatKornyezet(const QObject* objektum) {
    return objektum->property(kTulajdonsag).toInt();
}
}  // namespace

TSugo::TSugo(QString mappa)
    : ablak_(std::make_unique<platform::SugoAblak>(std::move(mappa), QStringLiteral("Súgó"))),
      elerheto_(ablak_->elerheto()) {
    qApp->installEventFilter(this);
}

TSugo::~TSugo() {
    qApp->removeEventFilter(this);
}

void TSugo::tartalom() {
    if (elerheto_) ablak_->tartalom();
}

void TSugo::tema(int szam) {
    if (elerheto_) ablak_->tema(szam);
}

void TSugo::kornyezet(QObject* objektum, int szam) {
    objektum->setProperty(kTulajdonsag, szam);
}

int TSugo::kornyezetKeres(QObject* cel) {
    if (auto* menu = qobject_cast<QMenu*>(cel); menu && menu->activeAction()) {
        if (const int szam = sajatKornyezet(menu->activeAction())) return szam;
    }
    for (QObject* o = cel; o; o = o->parent()) {
        if (const int szam = sajatKornyezet(o)) return szam;
        // Dialogs do not inherit the main window's context.
        if (o->isWidgetType() && static_cast<QWidget*>(o)->isWindow()) break;
    }
    return 0;
}

bool TSugo::eventFilter(QObject* figyelt, QEvent* esemeny) {
    // Non-widget receivers are let through, since Qt also delivers a key press to the window
    // object before the widget.
    if (esemeny->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(esemeny)->key() != Qt::Key_F1 ||
        !figyelt->isWidgetType()) {
        return false;
    }
    if (const int szam = kornyezetKeres(figyelt)) {
        tema(szam);
    } else {
        tartalom();
    }
    return true;
}

}  // namespace treeshow
