/*
 * Builds the connect dialog and passes its clicks to TKliensLobbi, which holds the logic. The
 * constructor lays out the widgets and then registers the window as the lobby's connect view; from
 * then on the lobby shows it, fills the address list, locks the inputs and sets the status text
 * through the view methods. The destructor takes the registration back, so the lobby must outlive
 * the window.
 */
#include "tippkaro/net/widgets/tcsatlakozasablak.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tippkaro {

TCsatlakozasAblak::TCsatlakozasAblak(TKliensLobbi& lobbi, QWidget* foAblak)
    : TLobbiKeret(foAblak, "CsatlakozasAblak", "Csatlakozás", SugoTema), lobbi_(lobbi) {
    auto* cimFelirat = new QLabel("Csatlakozás a következő számítógéphez:", this);
    szerverCimek_ = new QComboBox(this);
    szerverCimek_->setObjectName("SzerverCimek");
    szerverCimek_->setEditable(true);
    // Without this, Enter in the edit would add the typed text to the list; the entries are to
    // come only from CimekBetolt.
    szerverCimek_->setInsertPolicy(QComboBox::NoInsert);
    szerverCimek_->setToolTip(
        "Add meg a szerver IP címét vagy számítógépnevét. Ha a szerver nem az alapértelmezett 5300-as "
        "porton fut, a portot kettősponttal elválasztva írd a cím után, például: 192.168.0.10:5301");
    cimFelirat->setBuddy(szerverCimek_);
    auto* jelszoFelirat = new QLabel("Játék jelszó:", this);
    jelszo_ = new QLineEdit(this);
    jelszo_->setObjectName("Jelszo");
    jelszo_->setEchoMode(QLineEdit::Password);
    // The number is the character code of the asterisk, shown in place of each typed character.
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
    megseGomb_ = Gomb("Mégse", "MegseGomb", "Kapcsolódás megállítása vagy ablak bezárása");
    // Both texts are read at the moment of the click, so a typed address counts just like one
    // picked from the list.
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

    // Registered last: once the lobby has this pointer it may call the view methods, and these use
    // the widgets created above.
    lobbi_.CsatlakozasNezetBeallit(this);
}

// The child widgets still exist here, since QWidget's destructor deletes them later; the lobby
// lets go of the view before they vanish.
TCsatlakozasAblak::~TCsatlakozasAblak() {
    lobbi_.CsatlakozasNezetBeallit(nullptr);
}

void TCsatlakozasAblak::Megjelenit() {
    KozepenMutat(szerverCimek_);
}

void TCsatlakozasAblak::CimekBetolt(const std::vector<std::string>& cimek) {
    szerverCimek_->clear();
    for (const std::string& cim : cimek) szerverCimek_->addItem(QString::fromStdString(cim));
    if (cimek.empty()) {
        szerverCimek_->setEditText({});
    } else {
        // In an editable box this also puts the first address into the edit, ready to connect to.
        szerverCimek_->setCurrentIndex(0);
    }
}

// "Mégse" is left out on purpose of the locked controls: it has to stay clickable while a
// connection attempt runs, to stop it.
void TCsatlakozasAblak::VezerlokEngedelyez(bool engedelyezett) {
    szerverCimek_->setEnabled(engedelyezett);
    jelszo_->setEnabled(engedelyezett);
    csatlakozasGomb_->setEnabled(engedelyezett);
}

void TCsatlakozasAblak::AllapotMutat(std::string_view szoveg) {
    allapot_->setText(Utf8Szoveg(szoveg));
}

}  // namespace tippkaro
