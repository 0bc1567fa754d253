/*
 * Shows one line per red-black rule and recolours it whenever frissit is given a tree. The
 * constructor creates the labels once; later updates change only their text and palette. Row i
 * belongs to the rule whose enum value is i, so sorok_ is indexed by TSzabaly throughout.
 */
#include "treeshow/app/widgets/tszabalypanel.h"

#include <QLabel>
#include <QVBoxLayout>

namespace treeshow {

namespace {
const QString Teljesul = QStringLiteral("\u2713");
const QString Serul = QStringLiteral("\u2717");
}  // namespace

TSzabalyPanel::TSzabalyPanel(QWidget* szulo) : QDockWidget(QStringLiteral("Piros-fekete szabályok"), szulo) {
    setObjectName(QStringLiteral("SzabalyPanel"));
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    auto* tartalom = new QWidget(this);
    auto* elrendezes = new QVBoxLayout(tartalom);
    elrendezes->setContentsMargins(6, 4, 6, 4);
    // Iterating by reference stores each new label in sorok_ itself.
    for (QLabel*& sor : sorok_) {
        sor = new QLabel(tartalom);
        sor->setTextFormat(Qt::PlainText);
        elrendezes->addWidget(sor);
    }
    jeloles_ =
        new QLabel(QStringLiteral("A szabályt sértő csúcsokat sárga gyűrű jelöli a rajzon."), tartalom);
    jeloles_->setWordWrap(true);
    elrendezes->addSpacing(6);
    elrendezes->addWidget(jeloles_);
    elrendezes->addStretch();
    setWidget(tartalom);
    // Gives the rows their text before a tree exists; with null they all get a tick.
    frissit(nullptr);
}

void TSzabalyPanel::frissit(const TPFFa* fa) {
    for (int i = 0; i < SzabalyDb; ++i) {
        // The cast needs the TSzabaly values to run without gaps from 0 to SzabalyDb - 1.
        const auto szabaly = static_cast<TSzabaly>(i);
        bool jo = true;
        if (fa != nullptr) jo = TSzabalyEllenorzo(*fa).Teljesul(szabaly);
        QLabel* sor = sorok_[static_cast<std::size_t>(i)];
        const std::string_view szoveg = SzabalySzoveg(szabaly);
        // A broken rule reads "✗ " plus its text, in dark red.
        sor->setText((jo ? Teljesul : Serul) + QLatin1Char(' ') +
                     QString::fromUtf8(szoveg.data(), static_cast<qsizetype>(szoveg.size())));
        QPalette paletta = sor->palette();
        paletta.setColor(QPalette::WindowText, jo ? QColor(0, 110, 0) : QColor(190, 0, 0));
        sor->setPalette(paletta);
    }
}

QString TSzabalyPanel::sor(TSzabaly szabaly) const {
    return sorok_[static_cast<std::size_t>(szabaly)]->text();
}

}  // namespace treeshow
