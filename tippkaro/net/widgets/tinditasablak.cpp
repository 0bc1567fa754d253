#include "tippkaro/net/widgets/tinditasablak.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>

namespace tippkaro {
namespace {

constexpr std::array<const char*, 5> SzekTipusSzovegek{
    "Helyi játékos", "Hálózati játékos", "Gépi játékos (kezdő)", "Gépi játékos (profi)", "Üres szék"};
const QString ChatTipp = QStringLiteral("Többiek üzenetei és rendszerüzenetek");
const QString ChatUzenTipp = QStringLiteral("Gépeld be az üzeneted majd nyomd meg az ENTER billentyűt!");

QString Szoveg(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace

TInditasAblak::TInditasAblak(TSzerverLobbi& lobbi, QWidget* foAblak) : QDialog(foAblak), lobbi_(lobbi) {
    setObjectName("InditasAblak");
    setWindowTitle("Játék indítása");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint |
                   Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    // Shown without a nested event loop, yet the main window takes no input while it is open.
    // Disabling the main window itself would disable this window too, as its child.
    setWindowModality(Qt::WindowModal);

    auto* racs = new QGridLayout;
    racs->setHorizontalSpacing(4);
    racs->setVerticalSpacing(3);
    for (int szek = 1; szek <= 5; ++szek) {
        const QString n = QString::number(szek);
        TSor& sor = sorok_[szek - 1];
        sor.cimke = new QLabel(n + ". szék:", this);
        sor.cimke->setObjectName("Szek" + n + "Cimke");
        sor.cimke->setAutoFillBackground(true);
        sor.mod = new QComboBox(this);
        sor.mod->setObjectName("Szek" + n + "Mod");
        for (const char* tipus : SzekTipusSzovegek) sor.mod->addItem(QString::fromUtf8(tipus));
        sor.mod->setToolTip(n + ". játékos típusa");
        sor.mod->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        sor.nev = new QLabel(this);
        sor.nev->setObjectName("Jatekos" + n + "Nev");
        sor.nev->setToolTip(n + ". játékos neve");
        // A long name is cut at the window's edge instead of widening the window.
        sor.nev->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        sor.kesz = new QCheckBox("Kész", this);
        sor.kesz->setObjectName("Jatekos" + n + "Kesz");
        sor.kesz->setEnabled(false);
        sor.kesz->setToolTip(n + ". játékos felkészült-e");
        sor.kirug = new QPushButton("Kirúg", this);
        sor.kirug->setObjectName("Jatekos" + n + "Kirug");
        sor.kirug->setEnabled(false);
        sor.kirug->setAutoDefault(false);
        sor.kirug->setToolTip(n + ". játékos kirúgása");
        sor.kirug->setMaximumWidth(sor.kirug->fontMetrics().horizontalAdvance(sor.kirug->text()) + 16);
        racs->addWidget(sor.cimke, szek - 1, 0);
        racs->addWidget(sor.mod, szek - 1, 1);
        racs->addWidget(sor.nev, szek - 1, 2);
        racs->addWidget(sor.kesz, szek - 1, 3);
        racs->addWidget(sor.kirug, szek - 1, 4);
        // Only the user's own choice counts as a change; the logic sets the lists without it.
        connect(sor.mod, &QComboBox::activated, this,
                [this, szek](int tipus) { lobbi_.SzekModChange(szek, tipus); });
        connect(sor.kirug, &QPushButton::clicked, this, [this, szek] { lobbi_.JatekosKirugClick(szek); });
    }
    racs->setColumnStretch(2, 1);

    szabalyokGomb_ = new QPushButton("Szabályok", this);
    szabalyokGomb_->setObjectName("SzabalyokGomb");
    szabalyokGomb_->setToolTip("Játékszabályok módosítása");
    szabalyokGomb_->setAutoDefault(false);
    inditGomb_ = new QPushButton("Játék indítása", this);
    inditGomb_->setObjectName("InditGomb");
    inditGomb_->setToolTip(
        "Játék indítása. Ha nem kattintható, akkor még nem mindenki áll készen a játékra, "
        "vagy van el nem foglalt hálózati pozíció");
    inditGomb_->setAutoDefault(false);
    inditGomb_->setEnabled(false);
    megseGomb_ = new QPushButton("Mégse", this);
    megseGomb_->setObjectName("MegseGomb");
    megseGomb_->setToolTip("Ablak bezárása, szerver leállítása");
    megseGomb_->setAutoDefault(false);
    connect(szabalyokGomb_, &QPushButton::clicked, this, [this] { lobbi_.SzabalyokGombClick(); });
    connect(inditGomb_, &QPushButton::clicked, this, [this] { lobbi_.InditGombClick(); });
    connect(megseGomb_, &QPushButton::clicked, this, [this] { lobbi_.FormClose(); });
    auto* gombok = new QHBoxLayout;
    gombok->addWidget(szabalyokGomb_);
    gombok->addStretch(1);
    gombok->addWidget(inditGomb_);
    gombok->addWidget(megseGomb_);

    chat_ = new QListWidget(this);
    chat_->setObjectName("Chat");
    chat_->setToolTip(ChatTipp);
    chatUzen_ = new QLineEdit(this);
    chatUzen_->setObjectName("ChatUzen");
    chatUzen_->setToolTip(ChatUzenTipp);
    connect(chatUzen_, &QLineEdit::returnPressed, this, &TInditasAblak::ChatUzenEnter);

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

    lobbi_.NezetBeallit(this);
}

TInditasAblak::~TInditasAblak() {
    lobbi_.NezetBeallit(nullptr);
}

void TInditasAblak::Megjelenit() {
    if (const QWidget* fo = parentWidget()) {
        const QRect keret = fo->frameGeometry();
        move(keret.center() - QPoint(width() / 2, height() / 2));
    }
    show();
    raise();
    activateWindow();
}

void TInditasAblak::Elrejt() {
    hide();
}

void TInditasAblak::SorMutat(int szek, const TInditasSor& sor) {
    TSor& s = sorok_[szek - 1];
    {
        const QSignalBlocker csend(s.mod);
        s.mod->setCurrentIndex(sor.Tipus);
    }
    s.nev->setText(Szoveg(sor.Nev));
    s.kesz->setChecked(sor.Kesz);
    s.kirug->setEnabled(sor.Kirughato);
    QPalette paletta = palette();
    if (sor.Sajat) paletta.setColor(QPalette::Window, Qt::yellow);
    s.cimke->setPalette(paletta);
}

void TInditasAblak::InditGombEngedelyez(bool engedelyezett) {
    inditGomb_->setEnabled(engedelyezett);
}

void TInditasAblak::ChatHozzaad(std::string_view sor) {
    chat_->addItem(Szoveg(sor));
    chat_->setCurrentRow(chat_->count() - 1);
}

void TInditasAblak::ChatTorol() {
    chat_->clear();
}

void TInditasAblak::ChatUzenEnter() {
    if (lobbi_.ChatUzenEnter(chatUzen_->text().toStdString())) chatUzen_->clear();
}

void TInditasAblak::closeEvent(QCloseEvent* esemeny) {
    // The logic decides; it hides the window when it lets it close.
    esemeny->ignore();
    if (isVisible()) lobbi_.FormClose();
}

void TInditasAblak::reject() {
    lobbi_.FormClose();
}

}  // namespace tippkaro
