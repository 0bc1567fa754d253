/*
 * Builds the import form and turns its fields into import settings when OK is pressed. The browse
 * buttons only write into the text fields, so a typed path and a picked one take the same way
 * through accept(). There the texts and the ticked road classes go to UrlapElemzes, and the dialog
 * closes only when that reports no error. The settings are stored before the base class closes the
 * dialog, so they are in place when exec() returns Accepted.
 */
#include "viruraro_core/qt/timportdialogus.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/widgets/magyarfajldialogus.h"
#include "platform/widgets/okmegsegombok.h"
#include "terkepimport/parancssor.h"
#include "viruraro_core/qt/timportfuttato.h"
#include "viruraro_core/qt/utf8szoveg.h"

namespace viruraro {

namespace {

constexpr int UtOszlopok = 3;

// A form row takes one field widget, so the line edit and its button are wrapped in one. The
// layout makes the wrapper their parent, and stretch 1 gives the line edit the spare width.
QWidget* MezoGombbal(QLineEdit* mezo, QPushButton* gomb, QWidget* szulo) {
    auto* sor = new QWidget(szulo);
    auto* elrendezes = new QHBoxLayout(sor);
    elrendezes->setContentsMargins(0, 0, 0, 0);
    elrendezes->addWidget(mezo, 1);
    elrendezes->addWidget(gomb);
    return sor;
}

}  // namespace

TImportDialogus::TImportDialogus(const QString& mappa, platform::UzenetAblakok& uzenetek, QWidget* szulo)
    : QDialog(szulo), uzenetek_(uzenetek) {
    setWindowTitle(QString::fromUtf8(ImportCim));
    forras_ = new QLineEdit(this);
    forras_->setPlaceholderText(QStringLiteral("város.osm.pbf"));
    auto* forrasGomb = new QPushButton(QStringLiteral("&Tallózás..."), this);
    // A relative folder is resolved against the current directory, so the user sees the full path
    // the map will go to.
    mappa_ = new QLineEdit(QDir(mappa).absolutePath(), this);
    auto* mappaGomb = new QPushButton(QStringLiteral("T&allózás..."), this);
    teglalap_ = new QLineEdit(this);
    teglalap_->setPlaceholderText(QStringLiteral("üresen a teljes fájl; például 17.74,46.33,17.84,46.40"));

    auto* urlap = new QFormLayout;
    urlap->addRow(QStringLiteral("OpenStreetMap-&fájl:"), MezoGombbal(forras_, forrasGomb, this));
    urlap->addRow(QStringLiteral("&Mappa:"), MezoGombbal(mappa_, mappaGomb, this));
    urlap->addRow(QStringLiteral("&Csak ez a terület:"), teglalap_);
    auto* teglalapMagyarazat = new QLabel(
        QStringLiteral("fokban: nyugati hosszúság, déli szélesség, keleti hosszúság, északi szélesség"),
        this);
    teglalapMagyarazat->setEnabled(false);
    urlap->addRow(QString(), teglalapMagyarazat);

    auto* utDoboz = new QGroupBox(QStringLiteral("Útfajták"), this);
    auto* racs = new QGridLayout(utDoboz);
    const auto& osztalyok = terkepimport::UtOsztalyok();
    // Rounds up so that a partly filled column still gets its row: 10 classes give (10 + 2) / 3 =
    // 4 rows. With no classes this is 0, but then the loop that divides by it does not run.
    const int sorok = (static_cast<int>(osztalyok.size()) + UtOszlopok - 1) / UtOszlopok;
    for (std::size_t i = 0; i < osztalyok.size(); ++i) {
        auto* jelolo = new QCheckBox(Q(osztalyok[i].felirat + " (" + osztalyok[i].nev + ")"), utDoboz);
        jelolo->setChecked(osztalyok[i].alap);
        // The object name carries the class's `nev` to accept(), which reads it back from there.
        // The visible label may change freely, this may not.
        jelolo->setObjectName(Q(osztalyok[i].nev));
        utak_.push_back(jelolo);
        // Fills column by column: with 4 rows, index 5 lands in row 1 of column 1.
        racs->addWidget(jelolo, static_cast<int>(i) % sorok, static_cast<int>(i) / sorok);
    }

    auto* megjegyzes = new QLabel(
        QStringLiteral("A mappában meglévő pontok.txt és elek.txt helyére az új térkép kerül, mellé a "
                       "forras-osm.txt licencfájl. Ha az importálás nem sikerül, vagy megszakítja, a mappa "
                       "a régiben marad."),
        this);
    megjegyzes->setWordWrap(true);

    auto* gombok = platform::okMegseGombok(*this);
    gombok->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&Importálás"));
    auto* elrendezes = new QVBoxLayout(this);
    elrendezes->addLayout(urlap);
    elrendezes->addWidget(utDoboz);
    elrendezes->addWidget(megjegyzes);
    elrendezes->addWidget(gombok);
    // At least 640 pixels wide, even when the layout would be content with less.
    resize(std::max(640, sizeHint().width()), sizeHint().height());

    connect(forrasGomb, &QPushButton::clicked, this, &TImportDialogus::ForrasTallozas);
    connect(mappaGomb, &QPushButton::clicked, this, &TImportDialogus::MappaTallozas);
}

void TImportDialogus::ForrasTallozas() {
    QFileDialog dialogus(this, QStringLiteral("OpenStreetMap-fájl megnyitása"), mappa_->text());
    platform::magyarFajlDialogus(dialogus, false);
    dialogus.setFileMode(QFileDialog::ExistingFile);
    dialogus.setNameFilters({QStringLiteral("OpenStreetMap-fájl (*.osm *.pbf *.osm.bz2 *.osm.gz)"),
                             QStringLiteral("Minden fájl (*)")});
    // Cancelling leaves the field as it was. The emptiness check is needed because constFirst() on
    // an empty list is undefined.
    if (dialogus.exec() == QDialog::Accepted && !dialogus.selectedFiles().isEmpty()) {
        forras_->setText(dialogus.selectedFiles().constFirst());
    }
}

void TImportDialogus::MappaTallozas() {
    QFileDialog dialogus(this, QStringLiteral("A térkép mappája"), mappa_->text());
    platform::magyarFajlDialogus(dialogus, false);
    dialogus.setFileMode(QFileDialog::Directory);
    dialogus.setOption(QFileDialog::ShowDirsOnly);
    if (dialogus.exec() == QDialog::Accepted && !dialogus.selectedFiles().isEmpty()) {
        mappa_->setText(dialogus.selectedFiles().constFirst());
    }
}

void TImportDialogus::accept() {
    std::set<std::string> utak;
    for (const QCheckBox* jelolo : utak_) {
        // The set keeps the names sorted and free of duplicates, so the order of the boxes does
        // not matter.
        if (jelolo->isChecked()) utak.insert(S(jelolo->objectName()));
    }
    auto urlap = terkepimport::UrlapElemzes(S(forras_->text().trimmed()), S(mappa_->text().trimmed()),
                                            S(teglalap_->text()), utak);
    // Returning without calling the base class keeps the dialog open with its fields untouched,
    // and beallitas_ keeps its earlier value.
    if (!urlap.hiba.empty()) {
        uzenetek_.mutat(platform::UzenetTipus::Hiba, ImportCim, urlap.hiba);
        return;
    }
    beallitas_ = std::move(urlap.beallitas);
    QDialog::accept();
}

}  // namespace viruraro
