/*
 * Searches a network while the user types and hands back the chosen hit. Each text change runs
 * Frissit, which replaces talalatok_ and refills the list in the same order, so a list row is also
 * an index into talalatok_. Ugras copies the selected hit to valasztott_ and accepts the dialog;
 * after a cancel valasztott_ stays empty.
 */
#include "viruraro_core/qt/tkeresform.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace viruraro {

TKeresForm::TKeresForm(const THalozat& halozat, QWidget* szulo) : QDialog(szulo), halozat_(halozat) {
    setObjectName(QStringLiteral("KeresForm"));
    setWindowTitle(QStringLiteral("Keresés"));
    auto* elrendezes = new QVBoxLayout(this);
    elrendezes->addWidget(new QLabel(QStringLiteral("Pontazonosító vagy útnév:"), this));
    szoveg_ = new QLineEdit(this);
    szoveg_->setObjectName(QStringLiteral("Szoveg"));
    elrendezes->addWidget(szoveg_);
    lista_ = new QListWidget(this);
    lista_->setObjectName(QStringLiteral("Talalatok"));
    elrendezes->addWidget(lista_, 1);
    allapot_ = new QLabel(this);
    elrendezes->addWidget(allapot_);
    auto* gombok = new QHBoxLayout;
    gombok->addStretch(1);
    ugras_ = new QPushButton(QStringLiteral("Ugrás"), this);
    ugras_->setObjectName(QStringLiteral("ButtonUgras"));
    ugras_->setDefault(true);
    ugras_->setEnabled(false);
    auto* megsem = new QPushButton(QStringLiteral("Mégsem"), this);
    // Keeps Ugrás the default button for Enter even while Mégsem has the focus.
    megsem->setAutoDefault(false);
    gombok->addWidget(ugras_);
    gombok->addWidget(megsem);
    elrendezes->addLayout(gombok);
    resize(420, 360);

    connect(szoveg_, &QLineEdit::textChanged, this, &TKeresForm::Frissit);
    // Clearing the list moves the current row to -1, which disables the button until Frissit
    // selects a hit.
    connect(lista_, &QListWidget::currentRowChanged, this, [this](int sor) { ugras_->setEnabled(sor >= 0); });
    connect(lista_, &QListWidget::itemActivated, this, &TKeresForm::Ugras);
    connect(ugras_, &QPushButton::clicked, this, &TKeresForm::Ugras);
    connect(megsem, &QPushButton::clicked, this, &QDialog::reject);
    Frissit();
}

void TKeresForm::Frissit() {
    // Held in a local variable because the string_view given to Kereses points into its bytes.
    const QByteArray szoveg = szoveg_->text().toUtf8();
    talalatok_ = Kereses(halozat_, std::string_view(szoveg.constData(), static_cast<std::size_t>(szoveg.size())));
    lista_->clear();
    for (const auto& t : talalatok_) {
        lista_->addItem(QString::fromUtf8(t.felirat.data(), static_cast<qsizetype>(t.felirat.size())));
    }
    if (!talalatok_.empty()) lista_->setCurrentRow(0);
    // Only the status line looks at the trimmed text; the search above gets it exactly as typed.
    if (szoveg_->text().trimmed().isEmpty()) {
        allapot_->clear();
    } else if (talalatok_.empty()) {
        allapot_->setText(QStringLiteral("Nincs találat."));
    } else if (talalatok_.size() >= MaxTalalat) {
        // Reaching MaxTalalat is taken as a sign that more hits may exist, so exactly that many
        // also brings this text.
        allapot_->setText(QStringLiteral("Az első %1 találat; pontosítsa a keresést.").arg(talalatok_.size()));
    } else {
        allapot_->setText(QStringLiteral("%1 találat").arg(talalatok_.size()));
    }
}

void TKeresForm::Ugras() {
    const int sor = lista_->currentRow();
    // With no hits the current row is -1, and the dialog stays open.
    if (sor < 0 || sor >= static_cast<int>(talalatok_.size())) return;
    valasztott_ = talalatok_[static_cast<std::size_t>(sor)];
    accept();
}

}  // namespace viruraro
