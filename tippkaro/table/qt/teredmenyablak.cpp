/*
 * Builds a fixed-size results dialog and refills it for each game. The constructor makes the grid
 * of labels and the two buttons once, and Mutat empties the grid, writes the standings, centres
 * the dialog on the main window and shows it. OK, the title bar's close button and Esc all end in
 * QDialog's finished signal, which calls the closing callback.
 */
#include "tippkaro/table/qt/teredmenyablak.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace tippkaro {

TEredmenyAblak::TEredmenyAblak(QWidget* foAblak, std::function<void()> bezarva)
    : QDialog(foAblak,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      foAblak_(foAblak),
      bezarva_(std::move(bezarva)) {
    setWindowTitle(QStringLiteral("Eredményhirdetés"));
    setFixedSize(300, 200);
    setWindowModality(Qt::WindowModal);
    auto* cim = new QLabel(QStringLiteral("A játék végeredménye:"), this);
    QFont vastag = cim->font();
    vastag.setBold(true);
    vastag.setPointSizeF(vastag.pointSizeF() * 1.2);
    cim->setFont(vastag);
    cim->setGeometry(20, 12, 260, 24);
    static constexpr int OszlopX[] = {30, 70, 220};
    static constexpr int OszlopSzelesseg[] = {36, 145, 50};
    for (int sor = 0; sor < Sorok; ++sor) {
        for (int oszlop = 0; oszlop < 3; ++oszlop) {
            auto* cimke = new QLabel(this);
            // Rows are 20 apart: row 0 starts at y 44 and row 4 at 124, ending at 142, clear of
            // the buttons at 160.
            cimke->setGeometry(OszlopX[oszlop], 44 + 20 * sor, OszlopSzelesseg[oszlop], 18);
            if (oszlop != 1) cimke->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            cimkek_[sor][oszlop] = cimke;
        }
    }
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setGeometry(112, 160, 75, 25);
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    pontozolap_ = new QPushButton(QStringLiteral("Pontozólap"), this);
    pontozolap_->setGeometry(20, 160, 85, 25);
    // Without this, Enter would press this button instead of OK while it has the focus.
    pontozolap_->setAutoDefault(false);
    connect(pontozolap_, &QPushButton::clicked, this, &TEredmenyAblak::pontozolapKeres);
    connect(this, &QDialog::finished, this, [this] {
        if (bezarva_) bezarva_();
    });
}

void TEredmenyAblak::Mutat(const std::vector<TEredmenySor>& sorok) {
    // Rows beyond the new standings must not keep names from the previous game.
    for (auto& sor : cimkek_) {
        for (QLabel* cimke : sor) cimke->clear();
    }
    for (int i = 0; i < Sorok && i < static_cast<int>(sorok.size()); ++i) {
        cimkek_[i][0]->setText(QString::fromStdString(sorok[i].Hely));
        cimkek_[i][1]->setText(QString::fromStdString(sorok[i].Nev));
        cimkek_[i][2]->setText(QString::fromStdString(sorok[i].Pont));
    }
    if (foAblak_) {
        const QRect fo = foAblak_->window()->frameGeometry();
        move(fo.center() - QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
    }
    show();
    raise();
    activateWindow();
}

void TEredmenyAblak::keyPressEvent(QKeyEvent* esemeny) {
    if (esemeny->key() == Qt::Key_F1) {
        emit sugo();
        return;
    }
    // The base class handles Enter and Esc.
    QDialog::keyPressEvent(esemeny);
}

}  // namespace tippkaro
