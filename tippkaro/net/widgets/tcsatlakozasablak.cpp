#include "tippkaro/net/widgets/tcsatlakozasablak.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace tippkaro {

TCsatlakozasAblak::TCsatlakozasAblak(TKliensLobbi& lobbi, QWidget* foAblak)
    : QDialog(foAblak), lobbi_(lobbi) {
    setObjectName("CsatlakozasAblak");
    setWindowTitle("Csatlakozás");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint |
                   Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    // No nested event loop, yet the main window takes no input while the dialog is open.
    setWindowModality(Qt::WindowModal);

    auto* cimFelirat = new QLabel("Csatlakozás a következő számítógéphez:", this);
    szerverCimek_ = new QComboBox(this);
    szerverCimek_->setObjectName("SzerverCimek");
    szerverCimek_->setEditable(true);
    szerverCimek_->setInsertPolicy(QComboBox::NoInsert);
    szerverCimek_->setToolTip(
        "Add meg a szerver IP címét vagy számítógépnevét. Ha a szerver nem az alapértelmezett 5300-as "
        "porton fut, a portot kettősponttal elválasztva írd a cím után, például: 192.168.0.10:5301");
    cimFelirat->setBuddy(szerverCimek_);
    auto* jelszoFelirat = new QLabel("Játék jelszó:", this);
    jelszo_ = new QLineEdit(this);
    jelszo_->setObjectName("Jelszo");
    jelszo_->setEchoMode(QLineEdit::Password);
    jelszo_->setStyleSheet("lineedit-password-character: 42");
    jelszo_->setToolTip("Írd be a játék jelszavát, ha jelszóval van védve.");
    jelszoFelirat->setBuddy(jelszo_);
    allapot_ = new QLabel(this);
    allapot_->setObjectName("Allapot");
    allapot_->setAlignment(Qt::AlignCenter);
    allapot_->setWordWrap(true);
    allapot_->setToolTip("Ha hiba történik csatlakozáskor, itt jelenik meg a hiba oka.");

    csatlakozasGomb_ = new QPushButton("Csatlakozás", this);
    csatlakozasGomb_->setObjectName("CsatlakozasGomb");
    csatlakozasGomb_->setToolTip("Csatlakozás megkezdése");
    csatlakozasGomb_->setDefault(true);
    QFont vastag = csatlakozasGomb_->font();
    vastag.setBold(true);
    csatlakozasGomb_->setFont(vastag);
    megseGomb_ = new QPushButton("Mégse", this);
    megseGomb_->setObjectName("MegseGomb");
    megseGomb_->setToolTip("Kapcsolódás megállítása vagy ablak bezárása");
    megseGomb_->setAutoDefault(false);
    connect(csatlakozasGomb_, &QPushButton::clicked, this, [this] {
        lobbi_.CsatlakozasGombClick(szerverCimek_->currentText().toStdString(),
                                    jelszo_->text().toStdString());
    });
    connect(megseGomb_, &QPushButton::clicked, this, [this] { lobbi_.CsatlakozasFormClose(); });

    auto* gombok = new QHBoxLayout;
    gombok->addStretch(1);
    gombok->addWidget(csatlakozasGomb_);
    gombok->addWidget(megseGomb_);
    gombok->addStretch(1);
    auto* fo = new QVBoxLayout(this);
    fo->setContentsMargins(10, 10, 10, 10);
    fo->setSpacing(4);
    fo->addWidget(cimFelirat);
    fo->addWidget(szerverCimek_);
    fo->addSpacing(4);
    fo->addWidget(jelszoFelirat);
    fo->addWidget(jelszo_);
    fo->addSpacing(4);
    fo->addWidget(allapot_, 1);
    fo->addLayout(gombok);
    setFixedSize(300, 200);

    auto* sugo = new QShortcut(QKeySequence::HelpContents, this);
    connect(sugo, &QShortcut::activated, this, [this] { emit Sugo(SugoTema); });

    lobbi_.CsatlakozasNezetBeallit(this);
}

TCsatlakozasAblak::~TCsatlakozasAblak() {
    lobbi_.CsatlakozasNezetBeallit(nullptr);
}

void TCsatlakozasAblak::Megjelenit() {
    if (const QWidget* fo = parentWidget()) {
        move(fo->frameGeometry().center() - QPoint(width() / 2, height() / 2));
    }
    show();
    raise();
    activateWindow();
    szerverCimek_->setFocus();
}

void TCsatlakozasAblak::Elrejt() {
    hide();
}

void TCsatlakozasAblak::CimekBetolt(const std::vector<std::string>& cimek) {
    szerverCimek_->clear();
    for (const std::string& cim : cimek) szerverCimek_->addItem(QString::fromStdString(cim));
    if (cimek.empty()) {
        szerverCimek_->setEditText({});
    } else {
        szerverCimek_->setCurrentIndex(0);
    }
}

void TCsatlakozasAblak::VezerlokEngedelyez(bool engedelyezett) {
    szerverCimek_->setEnabled(engedelyezett);
    jelszo_->setEnabled(engedelyezett);
    csatlakozasGomb_->setEnabled(engedelyezett);
}

void TCsatlakozasAblak::AllapotMutat(std::string_view szoveg) {
    allapot_->setText(QString::fromUtf8(szoveg.data(), static_cast<qsizetype>(szoveg.size())));
}

void TCsatlakozasAblak::closeEvent(QCloseEvent* esemeny) {
    // The logic hides the window.
    esemeny->ignore();
    if (isVisible()) lobbi_.CsatlakozasFormClose();
}

void TCsatlakozasAblak::reject() {
    lobbi_.CsatlakozasFormClose();
}

}  // namespace tippkaro
