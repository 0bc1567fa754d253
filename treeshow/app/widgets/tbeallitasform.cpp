/*
 * Shows the settings and passes each change to logika_, which holds the state; the widgets are
 * only a view of it. User picks go to the logic, and frissit() writes the logic's state back into
 * the widgets. Cancelling by any route ends in reject(), which has the logic handle the cancel
 * before the widgets are refreshed. The dialog closes with success only when the logic agrees.
 */
#include "treeshow/app/widgets/tbeallitasform.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

#include "treeshow/app/szintabla.h"
#include "treeshow/app/widgets/tsugo.h"

namespace treeshow {

namespace {

QIcon szinMinta(TSzin szin) {
    QPixmap minta(16, 12);
    minta.fill(QColor(szin.r, szin.g, szin.b));
    return QIcon(minta);
}

}  // namespace

// The widgets are made without a parent; adding the layouts to the dialog's own layout makes the
// dialog their owner.
TBeallitasForm::TBeallitasForm(platform::UzenetAblakok& uzenetek, QWidget* szulo)
    : QDialog(szulo),
      HatterSzin(new QComboBox),
      FeketeFeliratSzin(new QComboBox),
      PirosFeliratSzin(new QComboBox),
      ElSzin(new QComboBox),
      FeketeMagassagSzin(new QComboBox),
      IdoBeallit(new QSlider(Qt::Horizontal)),
      IdoErtek(new QLabel),
      Elrendezes(new QComboBox),
      logika_(uzenetek),
      dobozok_{HatterSzin, FeketeFeliratSzin, PirosFeliratSzin, ElSzin, FeketeMagassagSzin} {
    setWindowTitle(QStringLiteral("Beállítások"));
    // The settings topic, like the menu command (23 is the topic of "Elemek módosítása").
    TSugo::kornyezet(this, 24);
    // One row more than the five colours and the timer: the layout.
    setFixedSize(238, 292);
    IdoBeallit->setRange(0, BeallitasLogika::kMaxPozicio);
    IdoBeallit->setTickInterval(1);
    IdoBeallit->setTickPosition(QSlider::TicksBelow);
    IdoBeallit->setPageStep(1);

    for (QComboBox* doboz : dobozok_) doboz->setFixedWidth(112);
    Elrendezes->setFixedWidth(112);
    // The order matters: index 1 is read and written as TElrendezes::Sorrend below and in
    // frissit().
    Elrendezes->addItems({QStringLiteral("Felező"), QStringLiteral("Átfedés nélkül")});
    auto* urlap = new QFormLayout;
    urlap->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    urlap->setHorizontalSpacing(4);
    urlap->addRow(QStringLiteral("Háttérszín:"), HatterSzin);
    urlap->addRow(QStringLiteral("Fekete kör felirata:"), FeketeFeliratSzin);
    urlap->addRow(QStringLiteral("Piros kör felirata:"), PirosFeliratSzin);
    urlap->addRow(QStringLiteral("Élek színe:"), ElSzin);
    urlap->addRow(QStringLiteral("Fekete magasság:"), FeketeMagassagSzin);
    urlap->addRow(QStringLiteral("Időzítő:"), IdoBeallit);
    IdoErtek->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    urlap->addRow(IdoErtek, new QLabel(QStringLiteral(" (1-1000 msec)")));
    urlap->addRow(QStringLiteral("Elrendezés:"), Elrendezes);

    auto* ok = new QPushButton(QStringLiteral("Ok"));
    auto* megse = new QPushButton(QStringLiteral("Mégse"));
    ok->setDefault(true);
    auto* gombok = new QHBoxLayout;
    gombok->addStretch();
    gombok->addWidget(ok);
    gombok->addWidget(megse);

    auto* elrendezes = new QVBoxLayout(this);
    elrendezes->setContentsMargins(6, 6, 6, 6);
    elrendezes->addLayout(urlap);
    elrendezes->addLayout(gombok);

    // The loop number serves both as an index into dobozok_ and as a Doboz value, so the array
    // must list the boxes in the order of that enum.
    for (int d = 0; d < BeallitasLogika::kDobozSzam; ++d) {
        const auto doboz = static_cast<BeallitasLogika::Doboz>(d);
        // `activated` comes from the user's pick only, never from the program's presets.
        connect(dobozok_[d], &QComboBox::activated, this, [this, doboz](int index) {
            // The index is a row of this box, not an index into kSzinTabla. All boxes are refilled
            // afterwards, so an effect of the pick on the others shows at once.
            logika_.valaszt(doboz, index);
            frissit();
        });
    }
    // Unlike `activated`, this signal also comes when the program sets the value, so frissit() has
    // to block it.
    connect(IdoBeallit, &QSlider::valueChanged, this, [this](int p) {
        logika_.pozicioValaszt(p);
        idoKiir(p);
    });
    connect(Elrendezes, &QComboBox::activated, this, [this](int index) {
        logika_.elrendezesValaszt(index == 1 ? TElrendezes::Sorrend : TElrendezes::Felezo);
    });
    connect(ok, &QPushButton::clicked, this, &TBeallitasForm::OkClick);
    connect(megse, &QPushButton::clicked, this, &TBeallitasForm::MegseClick);
    frissit();
}

// The widgets are not refreshed here; they show what the constructor, beallit() or the last change
// left in them.
bool TBeallitasForm::kerdez() {
    logika_.megjelenik();
    return exec() == QDialog::Accepted;
}

void TBeallitasForm::beallit(const TSzinek& szinek, int pozicio) {
    logika_.beallit(szinek, pozicio);
    frissit();
}

void TBeallitasForm::OkClick() {
    // When the logic refuses, the dialog stays open with the choices kept.
    if (logika_.ok()) accept();
}

void TBeallitasForm::MegseClick() {
    reject();
}

// Qt calls this for Escape and for closing the window too, so the logic's cancel step belongs here
// and not in the button's handler.
void TBeallitasForm::reject() {
    logika_.megse();
    frissit();
    QDialog::reject();
}

// Rebuilds one box from the table indexes the logic offers for it. If elemek(d) gives 0, 2, 5, row
// 1 shows table entry 2, and picking it reports 1.
void TBeallitasForm::dobozTolt(BeallitasLogika::Doboz d) {
    QComboBox& doboz = *dobozok_[d];
    const QSignalBlocker csend(doboz);
    doboz.clear();
    for (int index : logika_.elemek(d)) {
        const auto& bejegyzes = kSzinTabla[static_cast<std::size_t>(index)];
        doboz.addItem(szinMinta(bejegyzes.szin),
                      QString::fromUtf8(bejegyzes.nev.data(), static_cast<qsizetype>(bejegyzes.nev.size())));
    }
    // -1 leaves the box without a selection when the logic has none.
    doboz.setCurrentIndex(logika_.kijeloles(d).value_or(-1));
}

void TBeallitasForm::frissit() {
    for (int d = 0; d < BeallitasLogika::kDobozSzam; ++d) dobozTolt(static_cast<BeallitasLogika::Doboz>(d));
    // Without the blocker, setting the slider would send the position back to the logic as if the
    // user had moved it. The label is therefore written separately below.
    const QSignalBlocker csend(IdoBeallit);
    IdoBeallit->setValue(logika_.pozicio());
    idoKiir(logika_.pozicio());
    Elrendezes->setCurrentIndex(logika_.elrendezes() == TElrendezes::Sorrend ? 1 : 0);
}

void TBeallitasForm::idoKiir(int pozicio) {
    // Position 0 is the fastest run, one millisecond; every other step is 100 ms.
    IdoErtek->setText(QStringLiteral("%1 msec").arg(pozicio == 0 ? 1 : pozicio * 100));
}

}  // namespace treeshow
