#pragma once

#include <QObject>
#include <QRect>
#include <QSize>
#include <QTimer>
#include <optional>

class QScreen;
class QWidget;

namespace platform {

class FelhasznaloBeallitasok;

// Gives a main window that is shown maximized a sensible normal size, which it gets back every
// time it is restored, instead of the tiny one it was created with. Without a store the normal
// window fills the screen's work area, as large as maximized; with one, it has the last normal
// size the user gave it.
class Visszaallitas final : public QObject {
    Q_OBJECT
public:
    explicit Visszaallitas(QWidget& ablak);

    // The last normal size is kept in tarolo (read at once), which must outlive this object. It is
    // saved once the user has stopped resizing, and when the window closes; a failed save keeps
    // the old size there, without a word, as nobody waits for it.
    void meretTarolas(FelhasznaloBeallitasok* tarolo);
    // The client rectangle the window gets when restored.
    QRect hely() const;

protected:
    bool eventFilter(QObject* objektum, QEvent* esemeny) override;

private:
    void elsoHely();
    void helyere();
    const QScreen& kepernyo() const;
    void meretMentes();

    QWidget& ablak_;
    FelhasznaloBeallitasok* tarolo_ = nullptr;
    std::optional<QSize> meret_;
    // Runs while a new size waits to be saved.
    QTimer mentes_;
    // How many more times the restored window may be put in its place; while it is not 0, moves
    // and resizes are the window system's doing, not the user's.
    int igazitas_ = 0;
    // The window system has restored the window: from now on it goes to its place.
    bool visszaallitva_ = false;
};

}  // namespace platform
