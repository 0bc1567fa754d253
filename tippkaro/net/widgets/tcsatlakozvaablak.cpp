#include "tippkaro/net/widgets/tcsatlakozvaablak.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace tippkaro {
namespace {

const QString ChatTipp = QStringLiteral("Többiek üzenetei és rendszerüzenetek");
const QString ChatUzenTipp = QStringLiteral("Gépeld be az üzeneted majd nyomd meg az ENTER billentyűt!");

QString Szoveg(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace

TCsatlakozvaAblak::TCsatlakozvaAblak(TKliensLobbi& lobbi, QWidget* foAblak)
    : QDialog(foAblak), lobbi_(lobbi) {
    setObjectName("CsatlakozvaAblak");
    setWindowTitle("Csatlakozva");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint |
                   Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    // No nested event loop, yet the main window takes no input while the lobby is open.
    setWindowModality(Qt::WindowModal);

    auto* racs = new QGridLayout;
    racs->setHorizontalSpacing(6);
    racs->setVerticalSpacing(3);
    for (int szek = 1; szek <= 5; ++szek) {
        const QString n = QString::number(szek);
        TSor& sor = sorok_[szek - 1];
        sor.cimke = new QLabel(n + ". szék:", this);
        sor.cimke->setObjectName("Szek" + n + "Cimke");
        sor.cimke->setAutoFillBackground(true);
        sor.tipus = new QLabel(this);
        sor.tipus->setObjectName("Jatekos" + n + "Tipus");
        sor.tipus->setToolTip(n + ". játékos típusa");
        sor.nev = new QLabel(this);
        sor.nev->setObjectName("Jatekos" + n + "Nev");
        sor.nev->setToolTip(n + ". játékos neve");
        // A long name is cut at the window's edge instead of widening the window.
        sor.nev->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        sor.kesz = new QCheckBox("Kész", this);
        sor.kesz->setObjectName("Jatekos" + n + "Kesz");
        sor.kesz->setEnabled(false);
        sor.kesz->setToolTip(n + ". játékos készenvan-e");
        racs->addWidget(sor.cimke, szek - 1, 0);
        racs->addWidget(sor.tipus, szek - 1, 1);
        racs->addWidget(sor.nev, szek - 1, 2);
        racs->addWidget(sor.kesz, szek - 1, 3);
    }
    racs->setColumnMinimumWidth(1, 130);
    racs->setColumnStretch(2, 1);

    szabalyokGomb_ = new QPushButton("Szabályok", this);
    szabalyokGomb_->setObjectName("SzabalyokGomb");
    szabalyokGomb_->setToolTip("Érvényes szabályok megtekintése");
    szabalyokGomb_->setAutoDefault(false);
    keszGomb_ = new QPushButton("Készen állok", this);
    keszGomb_->setObjectName("KeszGomb");
    keszGomb_->setToolTip("Készenlét jelzése");
    keszGomb_->setAutoDefault(false);
    QFont vastag = keszGomb_->font();
    vastag.setBold(true);
    keszGomb_->setFont(vastag);
    // Wide enough for both captions, so that the toggle does not move the buttons.
    keszGomb_->setMinimumWidth(QFontMetrics(vastag).horizontalAdvance("Nem állok készen") + 20);
    kilepesGomb_ = new QPushButton("Kilépés", this);
    kilepesGomb_->setObjectName("KilepesGomb");
    kilepesGomb_->setToolTip("Kilépés, kapcsolat bontása");
    kilepesGomb_->setAutoDefault(false);
    connect(szabalyokGomb_, &QPushButton::clicked, this, [this] { lobbi_.SzabalyokGombClick(); });
    connect(keszGomb_, &QPushButton::clicked, this, [this] { lobbi_.KeszGombClick(); });
    connect(kilepesGomb_, &QPushButton::clicked, this, [this] { lobbi_.LobbiFormClose(); });
    auto* gombok = new QHBoxLayout;
    gombok->addWidget(szabalyokGomb_);
    gombok->addStretch(1);
    gombok->addWidget(keszGomb_);
    gombok->addWidget(kilepesGomb_);

    chat_ = new QListWidget(this);
    chat_->setObjectName("Chat");
    chat_->setToolTip(ChatTipp);
    chatUzen_ = new QLineEdit(this);
    chatUzen_->setObjectName("ChatUzen");
    chatUzen_->setToolTip(ChatUzenTipp);
    connect(chatUzen_, &QLineEdit::returnPressed, this, &TCsatlakozvaAblak::ChatUzenEnter);

    auto* fo = new QVBoxLayout(this);
    fo->setContentsMargins(8, 8, 8, 8);
    fo->setSpacing(6);
    fo->addLayout(racs);
    fo->addLayout(gombok);
    fo->addWidget(chat_, 1);
    fo->addWidget(chatUzen_);
    setFixedSize(415, 296);

    auto* sugo = new QShortcut(QKeySequence::HelpContents, this);
    connect(sugo, &QShortcut::activated, this, [this] { emit Sugo(SugoTema); });

    lobbi_.LobbiNezetBeallit(this);
}

TCsatlakozvaAblak::~TCsatlakozvaAblak() {
    lobbi_.LobbiNezetBeallit(nullptr);
}

void TCsatlakozvaAblak::Megjelenit() {
    if (const QWidget* fo = parentWidget()) {
        move(fo->frameGeometry().center() - QPoint(width() / 2, height() / 2));
    }
    show();
    raise();
    activateWindow();
    chatUzen_->setFocus();
}

void TCsatlakozvaAblak::Elrejt() {
    hide();
}

void TCsatlakozvaAblak::SorMutat(int szek, const TCsatlakozvaSor& sor) {
    TSor& s = sorok_[szek - 1];
    s.tipus->setText(Szoveg(sor.TipusSzoveg));
    s.nev->setText(Szoveg(sor.Nev));
    s.kesz->setChecked(sor.Kesz);
    QPalette paletta = palette();
    if (sor.Sajat) paletta.setColor(QPalette::Window, Qt::yellow);
    s.cimke->setPalette(paletta);
}

void TCsatlakozvaAblak::KeszFelirat(std::string_view felirat) {
    keszGomb_->setText(Szoveg(felirat));
}

void TCsatlakozvaAblak::ChatHozzaad(std::string_view sor) {
    chat_->addItem(Szoveg(sor));
    chat_->setCurrentRow(chat_->count() - 1);
}

void TCsatlakozvaAblak::ChatTorol() {
    chat_->clear();
}

void TCsatlakozvaAblak::ChatUzenEnter() {
    if (lobbi_.ChatUzenEnter(chatUzen_->text().toStdString())) chatUzen_->clear();
}

void TCsatlakozvaAblak::closeEvent(QCloseEvent* esemeny) {
    // The logic hides the window.
    esemeny->ignore();
    if (isVisible()) lobbi_.LobbiFormClose();
}

void TCsatlakozvaAblak::reject() {
    lobbi_.LobbiFormClose();
}

}  // namespace tippkaro
