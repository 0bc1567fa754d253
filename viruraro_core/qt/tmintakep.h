#pragma once

#include <QImage>
#include <QWidget>
#include <functional>
#include <optional>

#include "viruraro_core/mintak.h"

namespace viruraro {

// A sample image of the settings dialogs: a bitmap of the widget's own size showing a point
// symbol or a segment pen; a left click is passed on.
class TMintaKep final : public QWidget {
    Q_OBJECT
public:
    TMintaKep(int oldal, QWidget* szulo = nullptr);

    void Mutat(const std::optional<TMinta>& minta);
    const QImage& Kep() const { return kep_; }

    std::function<void()> kattintas;

protected:
    void paintEvent(QPaintEvent* esemeny) override;
    void mouseReleaseEvent(QMouseEvent* esemeny) override;

private:
    QImage kep_;
};

}  // namespace viruraro
