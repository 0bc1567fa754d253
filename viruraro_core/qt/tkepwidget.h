#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

namespace viruraro {

// The map image `Kep` on screen: shows the bitmap and passes its mouse events on in image pixels.
class TKepWidget final : public QWidget {
    Q_OBJECT
public:
    explicit TKepWidget(const QImage& kep, QWidget* szulo = nullptr);

    std::function<void(Qt::MouseButton gomb, QPoint hely)> lenyomas;
    std::function<void(bool balLenyomva, QPoint hely)> mozgas;
    std::function<void(QPoint hely)> felengedes;
    std::function<void(QPoint globalisHely)> felugroMenu;

protected:
    void paintEvent(QPaintEvent* esemeny) override;
    void mousePressEvent(QMouseEvent* esemeny) override;
    void mouseMoveEvent(QMouseEvent* esemeny) override;
    void mouseReleaseEvent(QMouseEvent* esemeny) override;
    void contextMenuEvent(QContextMenuEvent* esemeny) override;

private:
    const QImage& kep_;
};

}  // namespace viruraro
