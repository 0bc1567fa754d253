/*
 * Shows a scale bar for a scale the callback reports in pixels per map unit. Frissites is the one
 * place that asks for it and stores the chosen length in meretarany_; paintEvent and Felirat just
 * read that, so a zoom shows up once Frissites is called again.
 */
#include "viruraro_core/qt/tmeretaranyjel.h"

#include <QPainter>

namespace viruraro {

namespace {

constexpr int Margo = 6;
constexpr int Szelesseg = TMeretaranyJel::LegfeljebbPont + 2 * Margo;
constexpr int Magassag = 34;

}  // namespace

TMeretaranyJel::TMeretaranyJel(std::function<std::optional<double>()> pontPerEgyseg, QWidget* szulo)
    : QWidget(szulo), pontPerEgyseg_(std::move(pontPerEgyseg)) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedSize(Szelesseg, Magassag);
    // Calls the callback at once, so whatever it uses must exist before this widget is made.
    Frissites();
}

QString TMeretaranyJel::Felirat() const {
    if (!meretarany_) return {};
    return QString::fromStdString(MeretaranyFelirat(meretarany_->hossz)) + QStringLiteral(" egység");
}

void TMeretaranyJel::Frissites() {
    const auto ppe = pontPerEgyseg_();
    const auto uj = ppe ? MeretaranyValasztas(*ppe, LegfeljebbPont) : std::nullopt;
    // Two empty values count as equal; lengths are compared when both are set.
    const bool valtozott = uj.has_value() != meretarany_.has_value() ||
                           (uj && (uj->hossz != meretarany_->hossz || uj->kepPont != meretarany_->kepPont));
    if (!valtozott) return;
    meretarany_ = uj;
    setVisible(meretarany_.has_value());
    update();
}

void TMeretaranyJel::paintEvent(QPaintEvent*) {
    if (!meretarany_) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, false);
    const int hossz = meretarany_->kepPont;
    p.fillRect(QRect(0, 0, hossz + 2 * Margo, Magassag), QColor(255, 255, 255, 210));
    p.setPen(QPen(Qt::black, 2));
    // The bar lies at y = 26 with ticks from 21; the label's box ends above them.
    const int y = Magassag - 8;
    p.drawLine(Margo, y, Margo + hossz, y);
    p.drawLine(Margo, y - 5, Margo, y);
    p.drawLine(Margo + hossz, y - 5, Margo + hossz, y);
    p.setPen(Qt::black);
    p.drawText(QRect(Margo, 2, Szelesseg - 2 * Margo, y - 8), Qt::AlignLeft | Qt::AlignBottom, Felirat());
}

}  // namespace viruraro
