#pragma once

#include <QTimer>
#include <array>
#include <functional>

#include "treeshow/engine/allapotsor.h"
#include "treeshow/engine/idozito.h"
#include "treeshow/engine/kodnezet.h"
#include "treeshow/engine/watchtabla.h"

class QLabel;
class QTableWidget;

namespace treeshow {

// The pseudo-code grid: row 0 is the heading, a selected row is the line executed next.
class QtKodNezet final : public KodNezet {
public:
    explicit QtKodNezet(QTableWidget& racs) : racs_(racs) {}
    void listaMutat(Listazas lista) override;
    void sorKijelol(int n) override;
    void urit() override;

private:
    void sorokSzama(int db);
    void gorget(int n);
    QTableWidget& racs_;
};

class QtWatchTabla final : public WatchTabla {
public:
    explicit QtWatchTabla(QTableWidget& racs) : racs_(racs) {}
    void cella(int sor, int oszlop, const std::string& szoveg) override;

private:
    QTableWidget& racs_;
};

class QtAllapotSor final : public AllapotSor {
public:
    explicit QtAllapotSor(std::array<QLabel*, 5> panelek) : panelek_(panelek) {}
    void panel(int index, const std::string& szoveg) override;

private:
    std::array<QLabel*, 5> panelek_;
};

// The animation timer: every tick runs `tick` (the window's step forwarding).
class QtIdozito final : public Idozito {
public:
    explicit QtIdozito(std::function<void()> tick);
    void indit(int ezredmasodperc) override;
    void leallit() override;
    void intervallum(int ezredmasodperc) override;

private:
    QTimer timer_;
};

}  // namespace treeshow
