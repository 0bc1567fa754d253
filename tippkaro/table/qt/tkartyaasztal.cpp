#include "tippkaro/table/qt/tkartyaasztal.h"

#include <QHelpEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QToolTip>

#include "tippkaro/table/qt/kartyakep.h"
#include "tippkaro/net/tchatkorlat.h"

namespace tippkaro {
namespace {

const QColor AsztalZold(0, 128, 0);
const QColor TablaSzin(255, 247, 198);
const QColor SajatTablaSzin(255, 255, 0);

QString Q(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

QRect LapTeglalap(TPont p) {
    return QRect(p.X, p.Y, elrendezes::LapSzelesseg, elrendezes::LapMagassag);
}

QRect Teglalap(const TTeglalap& t) {
    return QRect(t.X, t.Y, t.Szelesseg, t.Magassag);
}

void LapotRajzol(QPainter& festo, TPont hely, const TLapKep& lap) {
    if (lap.Lathato) LapRajzol(festo, LapTeglalap(hely), lap.Kod);
}

}  // namespace

TKartyaAsztal::TKartyaAsztal(QWidget* szulo) : QWidget(szulo), asztal_(idozito_, *this) {
    setFixedSize(elrendezes::AsztalSzelesseg, elrendezes::AsztalMagassag);
    setAutoFillBackground(true);
    QPalette paletta = palette();
    paletta.setColor(QPalette::Window, AsztalZold);
    setPalette(paletta);

    const QString sargaZolden = QStringLiteral(
        "background-color: rgb(0, 128, 0); color: yellow; selection-background-color: rgb(0, 90, 0);"
        "selection-color: yellow;");
    chat_ = new QListWidget(this);
    chat_->setObjectName(QStringLiteral("Chat"));
    chat_->setGeometry(Teglalap(elrendezes::ChatLista));
    chat_->setStyleSheet(QStringLiteral("QListWidget { %1 }").arg(sargaZolden));
    chat_->setToolTip(QStringLiteral("Többiek üzenetei és rendszerüzenetek"));
    chat_->setFocusPolicy(Qt::NoFocus);

    chatUzen_ = new QLineEdit(this);
    chatUzen_->setObjectName(QStringLiteral("ChatUzen"));
    chatUzen_->setMaxLength(ChatSorMaxHossz);
    chatUzen_->setGeometry(Teglalap(elrendezes::ChatUzen));
    chatUzen_->setStyleSheet(QStringLiteral("QLineEdit { %1 }").arg(sargaZolden));
    chatUzen_->setToolTip(QStringLiteral("Gépeld be az üzeneted majd nyomd meg az ENTER billentyűt!"));
    chatUzen_->setEnabled(false);
    connect(chatUzen_, &QLineEdit::returnPressed, this, [this] { emit chatUzenEnter(chatUzen_->text()); });

    megszakit_ = new QPushButton(QStringLiteral("Játék megszakítása"), this);
    megszakit_->setObjectName(QStringLiteral("MegszakitGomb"));
    megszakit_->setGeometry(elrendezes::MegszakitGomb.X, elrendezes::MegszakitGomb.Y, 111, 23);
    megszakit_->setToolTip(QStringLiteral("Játék megszakítása, kapcsolat bontása"));
    megszakit_->setEnabled(false);
    connect(megszakit_, &QPushButton::clicked, this, &TKartyaAsztal::megszakitKattint);

    leptet_ = new QPushButton(QStringLiteral("Tovább"), this);
    leptet_->setObjectName(QStringLiteral("LeptetGomb"));
    leptet_->setGeometry(elrendezes::LeptetGomb.X, elrendezes::LeptetGomb.Y, 111, 23);
    leptet_->setToolTip(QStringLiteral("Demó mód léptetése"));
    leptet_->hide();
    QFont gombBetu = megszakit_->font();
    gombBetu.setPixelSize(10);
    megszakit_->setFont(gombBetu);
    leptet_->setFont(gombBetu);
    connect(leptet_, &QPushButton::clicked, this, &TKartyaAsztal::tovabbKattint);

    utesAblak_ = new TUtesAblak(
        this,
        [this] {
            if (UtesIdoLejart) UtesIdoLejart();
        },
        [this](int tipp) {
            if (UtesValasztva) UtesValasztva(tipp);
        });
    eredmenyAblak_ = new TEredmenyAblak(this, [this] {
        chat_->clear();
        if (EredmenyBezarva) EredmenyBezarva();
    });
    connect(utesAblak_, &TUtesAblak::sugo, this, [this] { emit sugoKeres(SugoTema); });
    connect(eredmenyAblak_, &TEredmenyAblak::sugo, this, [this] { emit sugoKeres(SugoTema); });
}

TKartyaAsztal::~TKartyaAsztal() = default;

QString TKartyaAsztal::AllapotSzoveg(int panel) const {
    return (panel >= 0 && panel <= 2) ? Q(asztal_.Modell().Allapot[panel]) : QString();
}

void TKartyaAsztal::Alaphelyzet() {
    asztal_.Alaphelyzet();
    megszakit_->setEnabled(false);
    chatUzen_->setEnabled(false);
}

void TKartyaAsztal::JatekVege() {
    asztal_.JatekVege();
    asztal_.Utana([this] {
        megszakit_->setEnabled(false);
        chatUzen_->setEnabled(false);
    });
}

void TKartyaAsztal::Frissit() {
    const TAsztalModell& m = asztal_.Modell();
    leptet_->setVisible(m.LeptetLathato);
    leptet_->setEnabled(m.LeptetEngedelyezett);
    update();
}

void TKartyaAsztal::AllapotValtozott(int panel, std::string_view szoveg) {
    emit allapotValtozott(panel, Q(szoveg));
}

void TKartyaAsztal::ChatSor(std::string_view sor) {
    chat_->addItem(Q(sor));
    chat_->setCurrentRow(chat_->count() - 1);
}

void TKartyaAsztal::ChatUrit() {
    chat_->clear();
}

void TKartyaAsztal::UtesAblakNyit(int lapok, int tiltott, int reakcioIdo, bool visszaszamol) {
    utesAblak_->Megjelenit(lapok, tiltott, reakcioIdo, visszaszamol);
}

void TKartyaAsztal::UtesAblakZar() {
    utesAblak_->Bezar();
}

void TKartyaAsztal::EredmenyAblakNyit(const std::vector<TEredmenySor>& sorok) {
    eredmenyAblak_->Mutat(sorok);
}

void TKartyaAsztal::mouseDoubleClickEvent(QMouseEvent* esemeny) {
    const QPoint p = esemeny->position().toPoint();
    const int tag = asztal_.Modell().KezKepAPontban(p.x(), p.y());
    if (tag == 0) return;
    asztal_.Utana([this, tag] {
        if (LapDuplaKatt) LapDuplaKatt(tag);
    });
}

QString TKartyaAsztal::Sugo(QPoint p) const {
    const TAsztalModell& m = asztal_.Modell();
    const auto rajta = [&](TPont hely, int sz, int mag) {
        return QRect(hely.X, hely.Y, sz, mag).contains(p);
    };
    if (m.Pakli && rajta(elrendezes::Pakli, elrendezes::LapSzelesseg, elrendezes::LapMagassag)) {
        return QStringLiteral("Pakli");
    }
    if (m.Adu.Lathato && rajta(elrendezes::Adu, elrendezes::LapSzelesseg, elrendezes::LapMagassag)) {
        return QStringLiteral("Adu lap");
    }
    for (int szek = 1; szek <= 5; ++szek) {
        if (m.Szek(szek).UtesSzam > 0 &&
            rajta(elrendezes::UtesKupac(szek), elrendezes::LapSzelesseg, elrendezes::LapMagassag)) {
            return QStringLiteral("%1. játékos ütéseinek száma").arg(szek);
        }
        if (m.Oszto == szek &&
            rajta(elrendezes::OsztoJel(szek), elrendezes::OsztoJelMeret, elrendezes::OsztoJelMeret)) {
            return QStringLiteral("%1. játékos az osztó").arg(szek);
        }
    }
    return {};
}

bool TKartyaAsztal::event(QEvent* esemeny) {
    if (esemeny->type() == QEvent::ToolTip) {
        auto* sugo = static_cast<QHelpEvent*>(esemeny);
        const QString szoveg = Sugo(sugo->pos());
        if (szoveg.isEmpty()) {
            QToolTip::hideText();
            esemeny->ignore();
        } else {
            QToolTip::showText(sugo->globalPos(), szoveg, this);
        }
        return true;
    }
    return QWidget::event(esemeny);
}

void TKartyaAsztal::paintEvent(QPaintEvent*) {
    const TAsztalModell& m = asztal_.Modell();
    QPainter festo(this);
    festo.setRenderHint(QPainter::Antialiasing);
    festo.setRenderHint(QPainter::TextAntialiasing);

    festo.setPen(QPen(Qt::yellow, 5));
    festo.setBrush(Qt::NoBrush);
    festo.drawEllipse(Teglalap(elrendezes::Ellipszis));

    // Score table on its white panel; rows are placed from the panel's top.
    const QRect panel = Teglalap(elrendezes::PontPanel);
    festo.setPen(QColor(128, 128, 128));
    festo.setBrush(Qt::white);
    festo.drawRect(panel.adjusted(0, 0, -1, -1));
    static constexpr int OszlopX[] = {8, 118, 170, 246};
    static constexpr int OszlopSzelesseg[] = {108, 52, 76, 66};
    static const char* const Fejlec[] = {"Játékos", "Vállalt", "Teljesített", "Össz pont"};
    QFont betu = font();
    betu.setPixelSize(11);
    betu.setBold(true);
    festo.setFont(betu);
    festo.setPen(Qt::black);
    for (int o = 0; o < 4; ++o) {
        festo.drawText(QRect(panel.left() + OszlopX[o], panel.top() + 14, OszlopSzelesseg[o], 16),
                       (o == 0 ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter,
                       QString::fromUtf8(Fejlec[o]));
    }
    festo.drawLine(panel.left() + 6, panel.top() + 34, panel.right() - 6, panel.top() + 34);
    betu.setBold(false);
    festo.setFont(betu);
    for (int szek = 1; szek <= 5; ++szek) {
        for (int o = 0; o < 4; ++o) {
            festo.drawText(QRect(panel.left() + OszlopX[o], panel.top() + elrendezes::PontSorY(szek),
                                 OszlopSzelesseg[o], 16),
                           (o == 0 ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter,
                           Q(m.PontTabla[szek - 1][o]));
        }
    }

    for (int szek = 1; szek <= 5; ++szek) {
        const TSzekKep& sz = m.Szek(szek);
        betu.setPixelSize(14);
        betu.setBold(true);
        festo.setFont(betu);
        festo.setPen(Qt::white);
        const TPont szam = elrendezes::SzekSzam(szek);
        festo.drawText(QRect(szam.X, szam.Y, 16, 18), Qt::AlignLeft | Qt::AlignTop, QString::number(szek));

        if (sz.IdoLathato) {
            const TPont c = elrendezes::IdoCsik(szek);
            const QRect csik(c.X, c.Y, elrendezes::NevTablaSzelesseg, elrendezes::IdoCsikMagassag);
            festo.setPen(QColor(40, 40, 40));
            festo.setBrush(QColor(225, 225, 225));
            festo.drawRect(csik.adjusted(0, 0, -1, -1));
            if (m.IdoMaximum > 0 && sz.Ido > 0) {
                const int teli = (csik.width() - 2) * qMin(sz.Ido, m.IdoMaximum) / m.IdoMaximum;
                festo.fillRect(QRect(csik.left() + 1, csik.top() + 1, teli, csik.height() - 2),
                               QColor(30, 100, 220));
            }
        }
        if (m.Oszto == szek) {
            const TPont o = elrendezes::OsztoJel(szek);
            OsztoJelRajzol(festo, QRectF(o.X, o.Y, elrendezes::OsztoJelMeret, elrendezes::OsztoJelMeret));
        }
        for (int hely = 6; hely <= 10; ++hely)
            LapotRajzol(festo, elrendezes::KezHely(szek, hely), sz.Lap(hely));
        for (int hely = 1; hely <= 5; ++hely)
            LapotRajzol(festo, elrendezes::KezHely(szek, hely), sz.Lap(hely));
        // The plate lies over the lower part of the hand; the corners of the cards stay in view.
        if (!sz.Nev.empty()) {
            const TPont t = elrendezes::NevTabla(szek);
            const QRect tabla(t.X, t.Y, elrendezes::NevTablaSzelesseg, elrendezes::NevTablaMagassag);
            festo.setPen(QPen(QColor(90, 90, 60), 1));
            festo.setBrush(sz.Sajat ? SajatTablaSzin : TablaSzin);
            festo.drawRoundedRect(QRectF(tabla).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
            betu.setPixelSize(12);
            betu.setBold(false);
            festo.setFont(betu);
            festo.setPen(Qt::black);
            festo.drawText(tabla.adjusted(4, 0, -4, 0), Qt::AlignCenter,
                           festo.fontMetrics().elidedText(Q(sz.Nev), Qt::ElideRight, tabla.width() - 8));
        }
        if (sz.UtesKupac) HatlapRajzol(festo, LapTeglalap(elrendezes::UtesKupac(szek)));
        if (sz.UtesSzam > 0) {
            const QRect kupac = LapTeglalap(elrendezes::UtesKupac(szek));
            betu.setPixelSize(24);
            betu.setBold(true);
            festo.setFont(betu);
            QPainterPath szoveg;
            const QString felirat = QString::number(sz.UtesSzam);
            const QRect kiterjedes = festo.fontMetrics().boundingRect(felirat);
            szoveg.addText(kupac.center().x() - kiterjedes.width() / 2.0 - kiterjedes.left(),
                           kupac.center().y() + festo.fontMetrics().capHeight() / 2.0, betu, felirat);
            festo.setPen(QPen(Qt::black, 3));
            festo.setBrush(Qt::NoBrush);
            festo.drawPath(szoveg);
            festo.setPen(Qt::NoPen);
            festo.setBrush(Qt::yellow);
            festo.drawPath(szoveg);
        }
    }

    if (m.Pakli) HatlapRajzol(festo, LapTeglalap(elrendezes::Pakli));
    LapotRajzol(festo, elrendezes::Adu, m.Adu);
    for (int k = 1; k <= 5; ++k) LapotRajzol(festo, elrendezes::TalonHely(k), m.Talon[k - 1]);
    LapotRajzol(festo, m.MozgoHely, m.Mozgo);
}

}  // namespace tippkaro
