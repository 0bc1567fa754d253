/*
 * Lists the bookmarks by name and lets the user jump to one or delete it. Feltoltes fills the list
 * in the order of the bookmark store, so the selected row serves directly as the index passed to
 * Ugras and Torles, and the list has to be refilled after each deletion. GombAllapot keeps the
 * buttons in step with the selection.
 */
#include "viruraro_core/qt/tkonyvjelzoform.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace viruraro {

// Both logika and uzenetek are kept by reference and must outlive the dialog.
TKonyvjelzoForm::TKonyvjelzoForm(TKonyvjelzoLogika& logika, platform::UzenetAblakok& uzenetek, QWidget* szulo)
    : QDialog(szulo), logika_(logika), uzenetek_(uzenetek) {
    setWindowTitle(QStringLiteral("Könyvjelzők"));
    lista_ = new QListWidget(this);
    ugras_ = new QPushButton(QStringLiteral("&Ugrás"), this);
    torles_ = new QPushButton(QStringLiteral("&Törlés"), this);
    auto* bezaras = new QPushButton(QStringLiteral("Bezárás"), this);
    ugras_->setDefault(true);

    auto* gombok = new QHBoxLayout;
    gombok->addWidget(ugras_);
    gombok->addWidget(torles_);
    gombok->addStretch();
    gombok->addWidget(bezaras);
    auto* elrendezes = new QVBoxLayout(this);
    auto* fajl = new QLabel(QString::fromStdString(logika_.Konyvjelzok().Fajl().string()), this);
    fajl->setTextInteractionFlags(Qt::TextSelectableByMouse);
    elrendezes->addWidget(lista_);
    elrendezes->addWidget(fajl);
    elrendezes->addLayout(gombok);
    resize(360, 300);

    connect(ugras_, &QPushButton::clicked, this, &TKonyvjelzoForm::UgrasClick);
    connect(torles_, &QPushButton::clicked, this, &TKonyvjelzoForm::TorlesClick);
    connect(bezaras, &QPushButton::clicked, this, &QDialog::reject);
    connect(lista_, &QListWidget::itemDoubleClicked, this, [this] { UgrasClick(); });
    connect(lista_, &QListWidget::currentRowChanged, this, [this] { GombAllapot(); });
    Feltoltes();
}

void TKonyvjelzoForm::Feltoltes() {
    lista_->clear();
    for (const auto& k : logika_.Konyvjelzok().Lista()) lista_->addItem(QString::fromStdString(k.nev));
    if (lista_->count() > 0) lista_->setCurrentRow(0);
    // Called directly because filling an empty list with nothing changes no current row, so no
    // signal would set the buttons.
    GombAllapot();
}

void TKonyvjelzoForm::GombAllapot() {
    const bool van = lista_->currentRow() >= 0;
    // A jump needs both a selected row and the permission of logika_; deleting needs only the row.
    ugras_->setEnabled(van && logika_.UgrasEngedelyezett());
    torles_->setEnabled(van);
}

void TKonyvjelzoForm::UgrasClick() {
    const int sor = lista_->currentRow();
    // Checked again here because a double click arrives without regard to whether the button is
    // enabled.
    if (sor < 0 || !logika_.UgrasEngedelyezett()) return;
    logika_.Ugras(static_cast<std::size_t>(sor));
    accept();
}

void TKonyvjelzoForm::TorlesClick() {
    const int sor = lista_->currentRow();
    if (sor < 0) return;
    const std::string nev = logika_.Konyvjelzok().Lista()[static_cast<std::size_t>(sor)].nev;
    // Any answer other than Igen leaves the bookmark in place.
    if (uzenetek_.kerdez(TKonyvjelzoLogika::Cim, "Törli a(z) \"" + nev + "\" könyvjelzőt?",
                         platform::KerdesGombok::IgenNem) != platform::Valasz::Igen) {
        return;
    }
    logika_.Torles(static_cast<std::size_t>(sor));
    Feltoltes();
    // Keeps the selection near the deleted row: removing row 2 of three leaves two, and min(2, 1)
    // selects row 1. After the last bookmark is gone min(0, -1) gives -1, no selection.
    lista_->setCurrentRow(std::min(sor, lista_->count() - 1));
}

}  // namespace viruraro
