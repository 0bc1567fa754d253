#pragma once

#include <QObject>
#include <functional>
#include <map>

#include "treeshow/engine/tpffavezerlo.h"

class QAction;
class QLabel;
class QMainWindow;
class QMenuBar;
class QSlider;
class QToolBar;

namespace treeshow {

// The commands that step through the snapshots of a run, with their keys (Space, Shift+Space or
// Backspace, Enter, + and -), their menu, tool buttons and the speed control of the tool bar. They
// forward to the step driver; the window enables them with its other commands.
class TLepesParancsok final : public QObject {
    Q_OBJECT
public:
    // `frissit` shows what a command drew.
    TLepesParancsok(QMainWindow& ablak, TPFFaVezerlo& vezerlo, std::function<void()> frissit);
    ~TLepesParancsok() override;

    // The "Lépések" menu goes before the last menu (the help), the buttons and the speed to the end
    // of the tool bar.
    void beepit(QMenuBar& menuSor, QToolBar& eszkoztar);
    // The commands the driver enables.
    std::map<TParancs, QAction*> akciok() const;
    // The speed control follows the driver's interval (after the settings dialog).
    void sebessegFrissit();

    QAction* VisszaLepes;
    QAction* EloreLepes;
    QAction* MuveletVegeig;
    QAction* MuveletVissza;
    QAction* MuveletElore;
    QAction* Gyorsabb;
    QAction* Lassabb;
    QSlider* Sebesseg = nullptr;
    QLabel* SebessegErtek = nullptr;

protected:
    // Text inputs of the window keep the keys they type with.
    bool eventFilter(QObject* figyelt, QEvent* esemeny) override;

private:
    QAction* parancs(const QString& felirat, const QString& tipp, std::function<void()> muvelet);

    QMainWindow& ablak_;
    TPFFaVezerlo& vezerlo_;
    std::function<void()> frissit_;
};

}  // namespace treeshow
