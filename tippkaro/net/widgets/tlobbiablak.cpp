/*
 * Builds and updates what the two lobby windows have in common: five seat rows, the button row and
 * the chat. The work is split in two, because the derived window has to put its own widgets into
 * racs_ in between: the constructor makes the seat rows, and Elrendez later makes the chat and the
 * outer layout. SzekMutat, ChatSor and ChatUrit then only change existing widgets. Typed chat goes
 * the other way, through the virtual ChatKuld.
 */
#include "tippkaro/net/widgets/tlobbiablak.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "tippkaro/net/tchatkorlat.h"

namespace tippkaro {

TLobbiAblak::TLobbiAblak(QWidget* foAblak, const QString& nev, const QString& cim, int sugoTema,
                         const QString& keszTipp)
    : TLobbiKeret(foAblak, nev, cim, sugoTema), racs_(new QGridLayout) {
    racs_->setVerticalSpacing(3);
    for (int szek = 1; szek <= 5; ++szek) {
        const QString n = QString::number(szek);
        TSzekSor& sor = szekek_[szek - 1];
        sor.cimke = new QLabel(n + ". szék:", this);
        sor.cimke->setObjectName("Szek" + n + "Cimke");
        // A label does not paint its background by default, and without this the yellow mark of
        // the own seat would not show.
        sor.cimke->setAutoFillBackground(true);
        sor.nev = new QLabel(this);
        sor.nev->setObjectName("Jatekos" + n + "Nev");
        sor.nev->setToolTip(n + ". játékos neve");
        // A long name is cut at the window's edge instead of widening the window.
        sor.nev->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        sor.kesz = new QCheckBox("Kész", this);
        sor.kesz->setObjectName("Jatekos" + n + "Kesz");
        // The box only displays the state; the user cannot tick it.
        sor.kesz->setEnabled(false);
        sor.kesz->setToolTip(n + ". " + keszTipp);
        racs_->addWidget(sor.cimke, szek - 1, 0);
        racs_->addWidget(sor.nev, szek - 1, 2);
        racs_->addWidget(sor.kesz, szek - 1, 3);
    }
    // The name column takes the spare width, which suits its labels as they ask for none
    // themselves.
    racs_->setColumnStretch(2, 1);
}

// The chat pointers are null until this has run, so ChatSor and ChatUrit may not be called
// earlier.
void TLobbiAblak::Elrendez(QPushButton* bal, std::initializer_list<QPushButton*> jobb) {
    // Made last, so that Tab reaches the chat after the seats and the buttons.
    chat_ = new QListWidget(this);
    chat_->setObjectName("Chat");
    chat_->setToolTip("Többiek üzenetei és rendszerüzenetek");
    chatUzen_ = new QLineEdit(this);
    chatUzen_->setObjectName("ChatUzen");
    chatUzen_->setMaxLength(ChatSorMaxHossz);
    chatUzen_->setToolTip("Gépeld be az üzeneted majd nyomd meg az ENTER billentyűt!");
    connect(chatUzen_, &QLineEdit::returnPressed, this, [this] {
        // The input is emptied only when the line was taken; a refused one stays for correction.
        if (ChatKuld(chatUzen_->text().toStdString())) chatUzen_->clear();
    });

    auto* gombok = new QHBoxLayout;
    gombok->addWidget(bal);
    gombok->addStretch(1);
    for (QPushButton* gomb : jobb) gombok->addWidget(gomb);

    auto* fo = new QVBoxLayout(this);
    fo->setContentsMargins(8, 8, 8, 8);
    fo->setSpacing(6);
    // racs_ was created without a parent; adding it here gives it to the window's layout, which
    // then owns it.
    fo->addLayout(racs_);
    fo->addLayout(gombok);
    fo->addWidget(chat_, 1);
    fo->addWidget(chatUzen_);
    setFixedSize(415, 296);
}

void TLobbiAblak::SzekMutat(int szek, std::string_view nev, bool kesz, bool sajat) {
    TSzekSor& s = szekek_[szek - 1];
    s.nev->setText(Utf8Szoveg(nev));
    s.kesz->setChecked(kesz);
    // Starts from the window's own palette each time, so a seat that is no longer the user's loses
    // its yellow.
    QPalette paletta = palette();
    if (sajat) paletta.setColor(QPalette::Window, Qt::yellow);
    s.cimke->setPalette(paletta);
}

void TLobbiAblak::ChatSor(std::string_view sor) {
    chat_->addItem(Utf8Szoveg(sor));
    // Selecting the last row scrolls the list to the new line.
    chat_->setCurrentRow(chat_->count() - 1);
}

void TLobbiAblak::ChatUrit() {
    chat_->clear();
}

}  // namespace tippkaro
