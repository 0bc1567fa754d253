/*
 * The constructor does all the work of the about box: it fills a sunken panel and a button row,
 * stacks them in one layout and keeps no state.
 */
#include "treeshow/app/widgets/tnevjegyform.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace treeshow {

TNevjegyForm::TNevjegyForm(QWidget* szulo) : QDialog(szulo) {
    setWindowTitle(QStringLiteral("Névjegy"));
    setFixedSize(297, 212);

    // Made without a parent, like the other widgets here: the layouts hand them to the panel or
    // the dialog, which then deletes them.
    auto* panel = new QFrame;
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* ikon = new QLabel;
    ikon->setFixedSize(65, 65);
    ikon->setPixmap(QIcon(QStringLiteral(":/treeshow/kepek/ikon.svg")).pixmap(65, 65));

    // Weight and size are set outright, so a later setFont() on the dialog does not change them in
    // the two title rows.
    QFont felkover = font();
    felkover.setBold(true);
    felkover.setPixelSize(13);
    auto* sor1 = new QLabel(QStringLiteral("Piros-fekete fák készítését"));
    auto* sor2 = new QLabel(QStringLiteral("bemutató program"));
    sor1->setFont(felkover);
    sor2->setFont(felkover);
    auto* szovegek = new QVBoxLayout;
    szovegek->addWidget(sor1);
    szovegek->addWidget(sor2);
    szovegek->addSpacing(12);
    szovegek->addWidget(new QLabel(QStringLiteral("1.0 verzió")));
    // Takes up the spare height, so the text stays at the top beside the icon.
    szovegek->addStretch();

    auto* panelElrendezes = new QHBoxLayout(panel);
    panelElrendezes->setContentsMargins(4, 6, 2, 6);
    panelElrendezes->setSpacing(4);
    panelElrendezes->addWidget(ikon, 0, Qt::AlignTop);
    panelElrendezes->addLayout(szovegek);

    auto* ok = new QPushButton(QStringLiteral("OK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* gombok = new QHBoxLayout;
    gombok->addStretch();
    gombok->addWidget(ok);
    gombok->addStretch();

    auto* elrendezes = new QVBoxLayout(this);
    elrendezes->setContentsMargins(6, 6, 6, 6);
    elrendezes->addWidget(panel);
    elrendezes->addLayout(gombok);
}

}  // namespace treeshow
