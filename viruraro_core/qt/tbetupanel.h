#pragma once

#include <QFrame>
#include <QString>
#include <functional>

#include "viruraro_core/trajzrekord.h"

namespace viruraro {

// The font panel of a settings row: its caption drawn in the row's label font and colour,
// raised, or lowered while the font dialog is open; a left click is passed on.
class TBetuPanel final : public QFrame {
    Q_OBJECT
public:
    explicit TBetuPanel(QWidget* szulo = nullptr);

    void Mutat(const QString& felirat, const TBetu& betu, bool lenyomott);
    const TBetu& Betu() const { return betu_; }

    std::function<void()> kattintas;

protected:
    void paintEvent(QPaintEvent* esemeny) override;
    void mouseReleaseEvent(QMouseEvent* esemeny) override;

private:
    QString felirat_;
    TBetu betu_;
};

}  // namespace viruraro
