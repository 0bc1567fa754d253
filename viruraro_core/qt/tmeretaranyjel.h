#pragma once

#include <QWidget>
#include <functional>
#include <optional>

#include "viruraro_core/terkepkoord.h"

namespace viruraro {

// The scale bar over a corner of the map: drawn on the screen only, never into the map image, so
// picking and the exported image stay as they are. Mouse events go through it to the map.
class TMeretaranyJel final : public QWidget {
    Q_OBJECT
public:
    static constexpr int LegfeljebbPont = 120;  // the longest bar

    // pontPerEgyseg: image pixels per map unit now, empty when there is no map.
    TMeretaranyJel(std::function<std::optional<double>()> pontPerEgyseg, QWidget* szulo);

    // Looks at the scale again; repaints only when the bar changed.
    void Frissites();
    const std::optional<TMeretarany>& Meretarany() const { return meretarany_; }
    QString Felirat() const;

protected:
    void paintEvent(QPaintEvent* esemeny) override;

private:
    std::function<std::optional<double>()> pontPerEgyseg_;
    std::optional<TMeretarany> meretarany_;
};

}  // namespace viruraro
