#pragma once

#include <QImage>
#include <QPainter>
#include <QTransform>
#include <QWidget>
#include <functional>
#include <optional>

namespace viruraro {

// Paints the image through the transform over the area, white where it does not reach (a wheel
// step's preview).
void ElonezetFestes(QPainter& festo, const QRect& terulet, const QImage& kep, const QTransform& atalakitas);

// The map image `Kep` on screen: shows the bitmap and passes its mouse events on in image pixels.
class TKepWidget final : public QWidget {
    Q_OBJECT
public:
    explicit TKepWidget(const QImage& kep, QWidget* szulo = nullptr);

    std::function<void(Qt::MouseButton gomb, QPoint hely)> lenyomas;
    std::function<void(bool balLenyomva, QPoint hely)> mozgas;
    std::function<void(QPoint hely)> felengedes;
    std::function<void(QPoint globalisHely)> felugroMenu;

    // Shows the image moved and scaled by the transform (a preview of a view still being drawn),
    // or as it is when empty.
    void ElonezetBeallit(std::optional<QTransform> atalakitas);
    const std::optional<QTransform>& Elonezet() const { return elonezet_; }

protected:
    void paintEvent(QPaintEvent* esemeny) override;
    void mousePressEvent(QMouseEvent* esemeny) override;
    void mouseMoveEvent(QMouseEvent* esemeny) override;
    void mouseReleaseEvent(QMouseEvent* esemeny) override;
    void contextMenuEvent(QContextMenuEvent* esemeny) override;

private:
    const QImage& kep_;
    std::optional<QTransform> elonezet_;
};

}  // namespace viruraro
