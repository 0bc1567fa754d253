#pragma once

#include <QObject>
#include <QString>
#include <memory>

#include "platform/widgets/sugoablak.h"

class QWidget;

namespace treeshow {

// The help of the program: a folder of HTML pages beside the executable, "Ta&rtalom" and F1.
// F1 opens the topic of the focused widget, of its nearest ancestor that has one, or of the
// highlighted menu item. Without the pages every help request does nothing.
class TSugo final : public QObject {
    Q_OBJECT
public:
    explicit TSugo(QString mappa);
    ~TSugo() override;

    bool elerheto() const { return elerheto_; }
    void tartalom();
    void tema(int szam);

    // Marks a widget or a menu action with its help context.
    static void kornyezet(QObject* objektum, int szam);
    // The help context for F1 pressed while `cel` has the focus; 0 when there is none.
    static int kornyezetKeres(QObject* cel);

    platform::SugoAblak* ablak() const { return ablak_.get(); }

protected:
    bool eventFilter(QObject* figyelt, QEvent* esemeny) override;

private:
    std::unique_ptr<platform::SugoAblak> ablak_;
    bool elerheto_;
};

}  // namespace treeshow
