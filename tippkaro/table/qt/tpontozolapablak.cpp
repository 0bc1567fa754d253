/*
 * Shows the score sheet as a table in its own window and saves it as CSV. The window works on its
 * own copy, lap_: Mutat and Frissit replace the copy and Kitolt rebuilds the whole table from it,
 * so the table and the saved file come from the same data. Choosing the file and reporting an
 * error go through two replaceable functions, which the constructor sets to the usual dialogs.
 */
#include "tippkaro/table/qt/tpontozolapablak.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include "platform/fajlmentes.h"

namespace tippkaro {
namespace {

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

QTableWidgetItem* Cella(const QString& szoveg, Qt::Alignment igazitas = Qt::AlignCenter) {
    auto* cella = new QTableWidgetItem(szoveg);
    cella->setTextAlignment(igazitas);
    // Enabled only: the cell can be neither edited nor selected.
    cella->setFlags(Qt::ItemIsEnabled);
    return cella;
}

}  // namespace

TPontozolapAblak::TPontozolapAblak() : QWidget(nullptr, Qt::Window) {
    setWindowTitle(QStringLiteral("Pontozólap"));
    magyarazat_ = new QLabel(QStringLiteral("Játékosonként: vállalás / ütés, a leosztás pontja (összesen)"));
    tabla_ = new QTableWidget;
    tabla_->setObjectName(QStringLiteral("Pontozolap"));
    tabla_->verticalHeader()->hide();
    tabla_->setSelectionMode(QAbstractItemView::NoSelection);
    tabla_->setAlternatingRowColors(true);
    tabla_->setFocusPolicy(Qt::NoFocus);
    mentes_ = new QPushButton(QStringLiteral("Mentés CSV fájlba..."));
    auto* bezar = new QPushButton(QStringLiteral("Bezárás"));
    auto* gombok = new QHBoxLayout;
    gombok->addWidget(mentes_);
    gombok->addStretch();
    gombok->addWidget(bezar);
    // Widgets made above without a parent become children of this window when the layout takes
    // them, so the window deletes them.
    auto* elrendezes = new QVBoxLayout(this);
    elrendezes->addWidget(magyarazat_);
    elrendezes->addWidget(tabla_);
    elrendezes->addLayout(gombok);
    connect(mentes_, &QPushButton::clicked, this, &TPontozolapAblak::Ment);
    connect(bezar, &QPushButton::clicked, this, &QWidget::close);

    FajlValaszto = [this]() -> std::optional<std::filesystem::path> {
        const QString ut = QFileDialog::getSaveFileName(this, QStringLiteral("Pontozólap mentése"),
                                                        QStringLiteral("pontozolap.csv"),
                                                        QStringLiteral("CSV fájl (*.csv)"));
        // A cancelled dialog returns an empty name, which is passed on as no choice.
        if (ut.isEmpty()) return std::nullopt;
        return std::filesystem::path(ut.toStdString());
    };
    Hiba = [this](const std::string& szoveg) {
        QMessageBox::warning(this, QStringLiteral("Pontozólap mentése"), Q(szoveg));
    };
}

void TPontozolapAblak::Mutat(const TPontozolap& lap, const QWidget* fole) {
    lap_ = lap;
    // Must precede the size calculation, which reads the column widths of the filled table.
    Kitolt();
    // A window that is already open keeps the size and place the user gave it.
    if (!isVisible()) {
        // Wide enough for every column, as far as the screen allows.
        const int tablaSzel = tabla_->horizontalHeader()->length() + 2 * tabla_->frameWidth() +
                              tabla_->verticalScrollBar()->sizeHint().width();
        const int margok = layout()->contentsMargins().left() + layout()->contentsMargins().right();
        // Columns of 600, a frame of 2, a scroll bar of 15 and margins of 18 ask for a width of
        // 635. The limit to the screen comes last, so it wins over the minimum of 480 by 320.
        QSize meret = sizeHint().expandedTo(QSize(qMax(480, tablaSzel + margok), 320));
        if (const QScreen* kepernyo = fole ? fole->screen() : nullptr)
            meret = meret.boundedTo(kepernyo->availableGeometry().size());
        resize(meret);
        if (fole) move(fole->window()->frameGeometry().center() - rect().center());
    }
    show();
    raise();
    activateWindow();
}

void TPontozolapAblak::Frissit(const TPontozolap& lap) {
    // A hidden window can skip updates because Mutat hands it the current sheet when it opens.
    if (!isVisible() || lap.Sorok() == lap_.Sorok()) return;
    lap_ = lap;
    Kitolt();
}

void TPontozolapAblak::Kitolt() {
    const auto& sorok = lap_.Sorok();
    QStringList fejlec{QStringLiteral("Leosztás"), QStringLiteral("Lapok"), QStringLiteral("Osztó")};
    std::vector<int> szekek;
    if (!sorok.empty()) {
        for (int szek = 1; szek <= 5; ++szek) {
            // The first row decides which seats get a column. With seats 1, 3 and 4 taken, szekek
            // is {1, 3, 4} and they fill columns 3, 4 and 5.
            const auto& sz = sorok.front().Szekek[szek - 1];
            if (!sz) continue;
            szekek.push_back(szek);
            fejlec << Q(sz->Nev);
        }
    }
    // clear also removes the headers, so the labels are set after it.
    tabla_->clear();
    tabla_->setColumnCount(static_cast<int>(fejlec.size()));
    tabla_->setHorizontalHeaderLabels(fejlec);
    tabla_->setRowCount(static_cast<int>(sorok.size()));
    for (int i = 0; i < static_cast<int>(sorok.size()); ++i) {
        const TLeosztasEredmeny& sor = sorok[static_cast<std::size_t>(i)];
        // A dealer number outside 1-5, or a dealer's seat with no entry, leaves the cell blank.
        const auto& oszto = (sor.Oszto >= 1 && sor.Oszto <= 5) ? sor.Szekek[sor.Oszto - 1] : std::nullopt;
        tabla_->setItem(i, 0, Cella(QString::number(sor.Leosztas)));
        tabla_->setItem(i, 1, Cella(QString::number(sor.Lapok)));
        tabla_->setItem(i, 2, Cella(oszto ? Q(oszto->Nev) : QString(), Qt::AlignLeft | Qt::AlignVCenter));
        for (int o = 0; o < static_cast<int>(szekek.size()); ++o) {
            const auto& sz = sor.Szekek[szekek[o] - 1];
            if (!sz) continue;
            // A bid of 2 with 2 tricks, 12 points and a total of 30 reads "2 / 2   +12 (30)".
            // Negative numbers bring their own sign, and zero has none.
            const QString szoveg = QStringLiteral("%1 / %2   %3%4 (%5)")
                                       .arg(sz->Vallalt)
                                       .arg(sz->Teljesitett)
                                       .arg(sz->Pont > 0 ? QStringLiteral("+") : QString())
                                       .arg(sz->Pont)
                                       .arg(sz->OsszPont);
            QTableWidgetItem* cella = Cella(szoveg);
            // A bid hit exactly stands out.
            if (sz->Vallalt == sz->Teljesitett) cella->setForeground(QColor(0, 110, 0));
            tabla_->setItem(i, 3 + o, cella);
        }
    }
    tabla_->resizeColumnsToContents();
    mentes_->setEnabled(!sorok.empty());
}

void TPontozolapAblak::Ment() {
    // Without a file chooser, or without a choice, nothing is written.
    const auto ut = FajlValaszto ? FajlValaszto() : std::nullopt;
    if (!ut) return;
    // fajlMentes returns a text only on failure, and that text goes to Hiba if one is set.
    if (const auto hiba = platform::fajlMentes(*ut, lap_.Csv()); hiba && Hiba) Hiba(*hiba);
}

}  // namespace tippkaro
