#include "treeshow/engine/qt/tqtvaszon.h"

#include <QPen>
#include <QRect>

namespace treeshow {

namespace {
constexpr int PontPerMeter96Dpi = 3780;

// QImage shares its pixels until one copy is painted on: a copy costs memory only then.
struct TQtKep final : VaszonKep {
    explicit TQtKep(QImage k) : kep(std::move(k)) {}
    QImage kep;
};

QColor QSzin(TSzin szin) {
    return QColor(szin.r, szin.g, szin.b);
}
}  // namespace

TQtVaszon::TQtVaszon(int szelesseg, int magassag) : Kep(szelesseg, magassag, QImage::Format_RGB32) {
    Kep.setDotsPerMeterX(PontPerMeter96Dpi);
    Kep.setDotsPerMeterY(PontPerMeter96Dpi);
    Kep.fill(Qt::white);
    // Erasing redraws a text in the background colour: only unblended glyph pixels vanish that way.
    Betutipus.setStyleStrategy(QFont::NoAntialias);
}

TQtVaszon::~TQtVaszon() = default;

const QImage& TQtVaszon::kep() {
    Painter.reset();
    BetuValtozott = true;
    return Kep;
}

QPainter& TQtVaszon::Festo() {
    if (!Painter) {
        Painter = std::make_unique<QPainter>(&Kep);
        Painter->setRenderHint(QPainter::Antialiasing, false);
        BetuValtozott = true;
    }
    return *Painter;
}

void TQtVaszon::tollSzin(TSzin szin) {
    Toll = QSzin(szin);
}

void TQtVaszon::ecsetSzin(TSzin szin) {
    Ecset = QSzin(szin);
    EcsetAtlatszo = false;
}

void TQtVaszon::ecsetAtlatszo() {
    EcsetAtlatszo = true;
}

void TQtVaszon::betuSzin(TSzin szin) {
    Betu = QSzin(szin);
}

void TQtVaszon::betuMeret(int pont) {
    if (Betutipus.pointSize() == pont) return;
    Betutipus.setPointSize(pont);
    BetuValtozott = true;
}

const QFontMetrics& TQtVaszon::Metrika() {
    const int pont = Betutipus.pointSize();
    auto it = Metrikak.find(pont);
    if (it == Metrikak.end()) it = Metrikak.emplace(pont, QFontMetrics(Betutipus, &Kep)).first;
    return it->second;
}

void TQtVaszon::ellipszis(int x1, int y1, int x2, int y2) {
    QPainter& p = Festo();
    p.setPen(QPen(Toll, 1));
    p.setBrush(EcsetAtlatszo ? QBrush(Qt::NoBrush) : QBrush(Ecset));
    // A 1-pixel outline of QRect(x, y, w, h) covers x..x+w, so w is one less than the span.
    p.drawEllipse(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
}

void TQtVaszon::vonal(int x1, int y1, int x2, int y2) {
    QPainter& p = Festo();
    p.setPen(QPen(Toll, 1));
    p.drawLine(x1, y1, x2, y2);
}

void TQtVaszon::szoveg(int x, int y, const std::string& szoveg) {
    if (szoveg.empty()) return;
    QPainter& p = Festo();
    if (BetuValtozott) {
        p.setFont(Betutipus);
        BetuValtozott = false;
    }
    TSzovegKep& kep = Szoveg(szoveg);
    if (!EcsetAtlatszo) p.fillRect(x, y, kep.szelesseg, Metrika().height(), Ecset);
    p.setPen(QPen(Betu, 1));
    p.drawStaticText(x, y, kep.szoveg);
}

TMeret TQtVaszon::szovegMeret(const std::string& szoveg) {
    if (szoveg.empty()) return {};
    return {Szoveg(szoveg).szelesseg, Metrika().height()};
}

TQtVaszon::TSzovegKep& TQtVaszon::Szoveg(const std::string& szoveg) {
    const auto kulcs = std::make_pair(Betutipus.pointSize(), szoveg);
    auto it = Szovegek.find(kulcs);
    if (it == Szovegek.end()) {
        const QString s = QString::fromStdString(szoveg);
        QStaticText st(s);
        st.setTextFormat(Qt::PlainText);
        st.prepare(QTransform(), Betutipus);
        it = Szovegek.emplace(kulcs, TSzovegKep{st, Metrika().horizontalAdvance(s)}).first;
    }
    return it->second;
}

void TQtVaszon::kitolt(int x1, int y1, int x2, int y2) {
    Festo().fillRect(QRect(x1, y1, x2 - x1, y2 - y1), Ecset);
}

std::shared_ptr<const VaszonKep> TQtVaszon::kepMentes() {
    return std::make_shared<TQtKep>(kep());
}

void TQtVaszon::kepVisszatolt(const VaszonKep& mentes) {
    const auto* qt = dynamic_cast<const TQtKep*>(&mentes);
    if (qt == nullptr || qt->kep.size() != Kep.size()) return;
    Painter.reset();
    BetuValtozott = true;
    Kep = qt->kep;
}

}  // namespace treeshow
