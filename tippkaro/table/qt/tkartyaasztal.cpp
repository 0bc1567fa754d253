/*
 * Draws the card table and passes calls between the game and its windows. Calls from the game go
 * into asztal_, which keeps the model and calls back through the private window interface; Frissit
 * then asks for a repaint, and paintEvent reads everything from the model. All drawing and hit
 * testing is done in the table's own units, and Atalakitas is the one place that ties them to
 * widget pixels, so painting, child widgets, clicks, tooltips and the bid dialog's position agree
 * at any size. User actions leave as signals or through the std::function members.
 */
#include "tippkaro/table/qt/tkartyaasztal.h"

#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QToolTip>
#include <QtMath>
#include <cmath>

#include "tippkaro/net/tchatkorlat.h"
#include "tippkaro/table/qt/kartyakep.h"
#include "tippkaro/table/utesablakhely.h"

namespace tippkaro {
namespace {

const QColor AsztalZold(0, 128, 0);
const QColor TablaSzin(255, 247, 198);
const QColor SajatTablaSzin(255, 255, 0);
const QColor SajatKorKeret(230, 80, 0);
// An alpha of 120 out of 255 covers the card by about 47 per cent, so its face still shows
// through.
const QColor Halvanyito(0, 60, 0, 120);

QString Q(std::string_view s) {
    // A string_view need not end in a zero byte, so the length is passed along.
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

QRect LapTeglalap(TPont p) {
    return QRect(p.X, p.Y, elrendezes::LapSzelesseg, elrendezes::LapMagassag);
}

QRect Teglalap(const TTeglalap& t) {
    return QRect(t.X, t.Y, t.Szelesseg, t.Magassag);
}

// Skips a card that is not visible, so callers pass any slot without testing it. The dimming goes
// over the finished picture.
void LapotRajzol(QPainter& festo, TPont hely, const TLapKep& lap, bool halvany = false) {
    if (!lap.Lathato) return;
    LapRajzol(festo, LapTeglalap(hely), lap.Kod);
    if (halvany) festo.fillRect(LapTeglalap(hely), Halvanyito);
}

}  // namespace

// idozito_ is declared before asztal_ in the class, so the timer exists before the table that uses
// it and is destroyed after it. Keep that order.
TKartyaAsztal::TKartyaAsztal(QWidget* szulo) : QWidget(szulo), asztal_(idozito_, *this) {
    // The table's own pixels are the coordinate system; it scales uniformly to the widget.
    setMinimumSize(elrendezes::AsztalSzelesseg, elrendezes::AsztalMagassag);
    // The widget is still hidden here, and Qt holds back the resize event of a hidden widget until
    // it is shown. resizeEvent therefore does not run before the children it uses exist.
    resize(minimumSize());
    setAutoFillBackground(true);
    QPalette paletta = palette();
    paletta.setColor(QPalette::Window, AsztalZold);
    setPalette(paletta);

    const QString sargaZolden = QStringLiteral(
        "background-color: rgb(0, 128, 0); color: yellow; selection-background-color: rgb(0, 90, 0);"
        "selection-color: yellow;");
    chat_ = new QListWidget(this);
    chat_->setObjectName(QStringLiteral("Chat"));
    chat_->setStyleSheet(QStringLiteral("QListWidget { %1 }").arg(sargaZolden));
    chat_->setToolTip(QStringLiteral("Többiek üzenetei és rendszerüzenetek"));
    chat_->setFocusPolicy(Qt::NoFocus);

    chatUzen_ = new QLineEdit(this);
    chatUzen_->setObjectName(QStringLiteral("ChatUzen"));
    chatUzen_->setMaxLength(ChatSorMaxHossz);
    chatUzen_->setStyleSheet(QStringLiteral("QLineEdit { %1 }").arg(sargaZolden));
    chatUzen_->setToolTip(QStringLiteral("Gépeld be az üzeneted majd nyomd meg az ENTER billentyűt!"));
    // This class switches the input and the abort button off but not on; enabling them takes the
    // ChatUzen() and MegszakitGomb() accessors.
    chatUzen_->setEnabled(false);
    connect(chatUzen_, &QLineEdit::returnPressed, this, [this] { emit chatUzenEnter(chatUzen_->text()); });

    megszakit_ = new QPushButton(QStringLiteral("Játék megszakítása"), this);
    megszakit_->setObjectName(QStringLiteral("MegszakitGomb"));
    megszakit_->setToolTip(QStringLiteral("Játék megszakítása, kapcsolat bontása"));
    megszakit_->setEnabled(false);
    connect(megszakit_, &QPushButton::clicked, this, &TKartyaAsztal::megszakitKattint);

    leptet_ = new QPushButton(QStringLiteral("Tovább"), this);
    leptet_->setObjectName(QStringLiteral("LeptetGomb"));
    leptet_->setToolTip(QStringLiteral("Demó mód léptetése"));
    leptet_->hide();
    connect(leptet_, &QPushButton::clicked, this, &TKartyaAsztal::tovabbKattint);

    utolso_ = new QPushButton(QStringLiteral("Utolsó ütés"), this);
    utolso_->setObjectName(QStringLiteral("UtolsoUtesGomb"));
    utolso_->setToolTip(QStringLiteral("Az utolsó ütés, amíg nyomva tartod (F3)"));
    // Clicking the button leaves the keyboard focus where it was, so F3 and the chat input keep
    // working as before.
    utolso_->setFocusPolicy(Qt::NoFocus);
    // pressed and released are used instead of clicked, because the trick is shown only for as
    // long as the button is held.
    connect(utolso_, &QPushButton::pressed, this, [this] { asztal_.UtolsoUtesMutat(true); });
    connect(utolso_, &QPushButton::released, this, [this] { asztal_.UtolsoUtesMutat(false); });
    setFocusPolicy(Qt::StrongFocus);

    // The callbacks test the std::function members when they fire, not now, so the game flow may
    // set or replace them after construction, and an empty one is skipped.
    utesAblak_ = new TUtesAblak(
        this,
        [this] {
            if (UtesIdoLejart) UtesIdoLejart();
        },
        [this](int tipp) {
            if (UtesValasztva) UtesValasztva(tipp);
        },
        [this](QSize keret) { return UtesAblakHelye(keret); });
    eredmenyAblak_ = new TEredmenyAblak(this, [this] {
        // The list is emptied before the handler runs, so lines the handler adds for a new game
        // are kept.
        chat_->clear();
        if (EredmenyBezarva) EredmenyBezarva();
    });
    connect(utesAblak_, &TUtesAblak::sugo, this, [this] { emit sugoKeres(SugoTema); });
    connect(eredmenyAblak_, &TEredmenyAblak::sugo, this, [this] { emit sugoKeres(SugoTema); });
    // The score sheet is a top-level window without a parent, so no Qt parent deletes it; the
    // unique_ptr does.
    pontozolap_ = std::make_unique<TPontozolapAblak>();
    connect(eredmenyAblak_, &TEredmenyAblak::pontozolapKeres, this, &TKartyaAsztal::PontozolapMutat);
    // Places the children at once, since the first resize event comes only with showing.
    Meretez();
}

QSize TKartyaAsztal::sizeHint() const {
    return minimumSize();
}

// The smaller of the two ratios is the scale, so the whole table fits, and the spare space is
// split evenly. A widget twice as wide as the table but equally high gives scale 1 and a margin of
// half a table width on each side. QTransform applies the later call first: points are scaled,
// then shifted, so the shift is in widget pixels.
QTransform TKartyaAsztal::Atalakitas() const {
    const double skala = std::min(width() / double(elrendezes::AsztalSzelesseg),
                                  height() / double(elrendezes::AsztalMagassag));
    QTransform t;
    t.translate((width() - elrendezes::AsztalSzelesseg * skala) / 2,
                (height() - elrendezes::AsztalMagassag * skala) / 2);
    t.scale(skala, skala);
    return t;
}

QPoint TKartyaAsztal::AsztalPont(QPointF ablakPont) const {
    const QPointF p = Atalakitas().inverted().map(ablakPont);
    // Floor, not truncation: a point at -0.5, just left of the table, must become -1 and not 0,
    // which would count as on the table.
    return QPoint(static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y())));
}

void TKartyaAsztal::Meretez() {
    const QTransform t = Atalakitas();
    // The transform has no rotation and the same scale both ways, so m11 alone is the scale.
    const double skala = t.m11();
    const auto hely = [&](const QRect& r) { return t.mapRect(QRectF(r)).toAlignedRect(); };
    const auto betu = [&](QWidget* w, double meret) {
        QFont f = w->font();
        // setPixelSize needs a value above zero, hence the lower bound of 1 for very small scales.
        f.setPixelSize(qMax(1, qRound(meret * skala)));
        w->setFont(f);
    };
    chat_->setGeometry(hely(Teglalap(elrendezes::ChatLista)));
    chatUzen_->setGeometry(hely(Teglalap(elrendezes::ChatUzen)));
    megszakit_->setGeometry(hely(QRect(elrendezes::MegszakitGomb.X, elrendezes::MegszakitGomb.Y, 111, 23)));
    leptet_->setGeometry(hely(QRect(elrendezes::LeptetGomb.X, elrendezes::LeptetGomb.Y, 111, 23)));
    utolso_->setGeometry(hely(Teglalap(elrendezes::UtolsoUtesGomb)));
    betu(utolso_, 10);
    betu(chat_, 12);
    betu(chatUzen_, 12);
    betu(megszakit_, 10);
    betu(leptet_, 10);
}

void TKartyaAsztal::keyPressEvent(QKeyEvent* esemeny) {
    if (esemeny->key() != UtolsoUtesBillentyu) {
        QWidget::keyPressEvent(esemeny);
        return;
    }
    // A held key sends repeated presses and releases. Only the first press and the last release
    // count, otherwise the panel would flicker while F3 is down.
    if (!esemeny->isAutoRepeat()) asztal_.UtolsoUtesMutat(true);
}

void TKartyaAsztal::keyReleaseEvent(QKeyEvent* esemeny) {
    if (esemeny->key() != UtolsoUtesBillentyu) {
        QWidget::keyReleaseEvent(esemeny);
        return;
    }
    if (!esemeny->isAutoRepeat()) asztal_.UtolsoUtesMutat(false);
}

void TKartyaAsztal::resizeEvent(QResizeEvent* esemeny) {
    QWidget::resizeEvent(esemeny);
    Meretez();
    // Comes after the new size is in force, because the bid dialog's position is computed from the
    // current transform.
    utesAblak_->Igazit();
}

// The frame size comes in screen pixels and is turned into table units, rounded up so that the
// reserved area is never too small: at scale 1.5 a width of 300 becomes 200 units, and 301 becomes
// 201. The position found for the player's seat is then mapped back to the screen.
QPoint TKartyaAsztal::UtesAblakHelye(QSize keret) const {
    const QTransform t = Atalakitas();
    const double skala = t.m11();
    const TPont hely = tippkaro::UtesAblakHelye(qCeil(keret.width() / skala), qCeil(keret.height() / skala),
                                                asztal_.Modell().SajatSzek());
    return mapToGlobal(t.map(QPointF(hely.X, hely.Y)).toPoint());
}

void TKartyaAsztal::Figyelem() {
    // Asks for attention only when the player is looking at another window.
    if (!window()->isActiveWindow()) QApplication::alert(window());
}

TKartyaAsztal::~TKartyaAsztal() = default;

QString TKartyaAsztal::AllapotSzoveg(int panel) const {
    // A panel number outside 0-2 gives an empty text instead of reading past the array.
    return (panel >= 0 && panel <= 2) ? Q(asztal_.Modell().Allapot[panel]) : QString();
}

void TKartyaAsztal::Alaphelyzet() {
    asztal_.Alaphelyzet();
    megszakit_->setEnabled(false);
    chatUzen_->setEnabled(false);
}

void TKartyaAsztal::JatekVege() {
    asztal_.JatekVege();
    // The controls are disabled through the table's queue, behind what is already waiting there,
    // whereas Alaphelyzet disables them at once.
    asztal_.Utana([this] {
        megszakit_->setEnabled(false);
        chatUzen_->setEnabled(false);
    });
}

void TKartyaAsztal::PontozolapMutat() {
    pontozolap_->Mutat(asztal_.Modell().Pontozolap, this);
}

void TKartyaAsztal::Frissit() {
    const TAsztalModell& m = asztal_.Modell();
    // Cheap to call on every refresh: the sheet ignores it while hidden or when its rows are
    // unchanged.
    pontozolap_->Frissit(m.Pontozolap);
    leptet_->setVisible(m.LeptetLathato);
    leptet_->setEnabled(m.LeptetEngedelyezett);
    // Only requests a repaint; Qt merges several requests into one paintEvent.
    update();
}

void TKartyaAsztal::AllapotValtozott(int panel, std::string_view szoveg) {
    emit allapotValtozott(panel, Q(szoveg));
}

void TKartyaAsztal::ChatSor(std::string_view sor) {
    chat_->addItem(Q(sor));
    // Making the new row current scrolls the list to the latest line.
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
    const QPoint p = AsztalPont(esemeny->position());
    // The card is picked from what is on the table at the moment of the click, and 0 means none
    // was hit. Seat 2, slot 7 gives 207. Only the reaction is queued, with the table handling the
    // click before the outside handler hears of it.
    const int tag = asztal_.Modell().KezKepAPontban(p.x(), p.y());
    if (tag == 0) return;
    asztal_.Utana([this, tag] {
        asztal_.LapKattintas(tag);
        if (LapDuplaKatt) LapDuplaKatt(tag);
    });
}

// Takes a point in table units and returns the text of the first item hit, or an empty string.
// Items that are not shown are skipped, so an invisible deck or trump has no tooltip, nor has a
// trick pile with a count of zero.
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
        // The event's position is in widget pixels and must go through the same conversion as
        // clicks.
        const QString szoveg = Sugo(AsztalPont(sugo->pos()));
        if (szoveg.isEmpty()) {
            QToolTip::hideText();
            // Ignoring the event and hiding the old text removes a tooltip left from the item the
            // mouse has just moved off.
            esemeny->ignore();
        } else {
            QToolTip::showText(sugo->globalPos(), szoveg, this);
        }
        return true;
    }
    return QWidget::event(esemeny);
}

void TKartyaAsztal::NevTablaRajzol(QPainter& festo, int szek) const {
    const TAsztalModell& m = asztal_.Modell();
    const TSzekKep& sz = m.Szek(szek);
    const TPont t = elrendezes::NevTabla(szek);
    const QRect tabla(t.X, t.Y, elrendezes::NevTablaSzelesseg, elrendezes::NevTablaMagassag);
    const bool kor = sz.Sajat && m.SajatKor;
    festo.setPen(kor ? QPen(SajatKorKeret, 3) : QPen(QColor(90, 90, 60), 1));
    festo.setBrush(sz.Sajat ? SajatTablaSzin : TablaSzin);
    // Half of a pen's width falls outside the path, so the inset of 1.5 keeps the 3 wide border of
    // the own turn inside the plate.
    festo.drawRoundedRect(QRectF(tabla).adjusted(1.5, 1.5, -1.5, -1.5), 8, 8);
    QFont betu = font();
    betu.setPixelSize(11);
    betu.setBold(true);
    festo.setFont(betu);
    // The bid, then tricks / bid, on a dark tab at the plate's right end.
    const QString felirat = Q(m.TablaFelirat(szek));
    QRect nevHely = tabla.adjusted(4, 0, -4, 0);
    if (!felirat.isEmpty()) {
        // The tab is measured before the name is drawn, because the name gets what is left. A text
        // 20 wide makes a tab of 28 starting 31 left of the plate's right edge, and the name ends
        // 2 before that.
        const int szel = festo.fontMetrics().horizontalAdvance(felirat) + 8;
        const QRectF ful(tabla.right() - 3 - szel, tabla.top() + 4, szel, tabla.height() - 8);
        festo.setPen(Qt::NoPen);
        festo.setBrush(QColor(40, 70, 40));
        festo.drawRoundedRect(ful, 4, 4);
        festo.setPen(Qt::white);
        festo.drawText(ful, Qt::AlignCenter, felirat);
        nevHely.setRight(static_cast<int>(ful.left()) - 2);
    }
    betu.setPixelSize(12);
    betu.setBold(false);
    festo.setFont(betu);
    festo.setPen(Qt::black);
    festo.drawText(nevHely, Qt::AlignCenter,
                   festo.fontMetrics().elidedText(Q(sz.Nev), Qt::ElideRight, nevHely.width()));
}

void TKartyaAsztal::paintEvent(QPaintEvent*) {
    const TAsztalModell& m = asztal_.Modell();
    QPainter festo(this);
    festo.setRenderHint(QPainter::Antialiasing);
    festo.setRenderHint(QPainter::TextAntialiasing);
    // From here on all coordinates are table units. What is drawn later covers what was drawn
    // before, so the order of the steps below matters.
    festo.setTransform(Atalakitas());

    festo.setPen(QPen(Qt::yellow, 5));
    festo.setBrush(Qt::NoBrush);
    festo.drawEllipse(Teglalap(elrendezes::Ellipszis));

    // Score table on its white panel; rows are placed from the panel's top.
    const QRect panel = Teglalap(elrendezes::PontPanel);
    festo.setPen(QColor(128, 128, 128));
    festo.setBrush(Qt::white);
    // An outlined rectangle comes out one unit larger than its size in both directions; the -1
    // keeps the frame inside the panel.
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
        festo.drawText(QRect(panel.left() + OszlopX[o], panel.top() + elrendezes::PontFejlecY,
                             OszlopSzelesseg[o], elrendezes::PontSorMagassag),
                       (o == 0 ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter,
                       QString::fromUtf8(Fejlec[o]));
    }
    const int vonal = elrendezes::PontFejlecY + elrendezes::PontSorMagassag + 3;
    festo.drawLine(panel.left() + 6, panel.top() + vonal, panel.right() - 6, panel.top() + vonal);
    betu.setBold(false);
    festo.setFont(betu);
    for (int szek = 1; szek <= 5; ++szek) {
        for (int o = 0; o < 4; ++o) {
            festo.drawText(QRect(panel.left() + OszlopX[o], panel.top() + elrendezes::PontSorY(szek),
                                 OszlopSzelesseg[o], elrendezes::PontSorMagassag),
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
                // Multiplied before dividing, as the integer division would otherwise give 0 for
                // every unfinished bar: with an inner width of 100, a value of 5 out of 20 fills
                // 100 * 5 / 20 = 25. A value above the maximum fills the bar and no more.
                const int teli = (csik.width() - 2) * qMin(sz.Ido, m.IdoMaximum) / m.IdoMaximum;
                festo.fillRect(QRect(csik.left() + 1, csik.top() + 1, teli, csik.height() - 2),
                               QColor(30, 100, 220));
            }
        }
        if (m.Oszto == szek) {
            const TPont o = elrendezes::OsztoJel(szek);
            OsztoJelRajzol(festo, QRectF(o.X, o.Y, elrendezes::OsztoJelMeret, elrendezes::OsztoJelMeret));
        }
        // Only the player's own hand is dimmed, and only while the setting is on.
        const bool sajatKez = sz.Sajat && halvanyit_;
        // Picture places 6-10 are drawn first, so cards in places 1-5 lie on top where the two
        // rows overlap.
        for (int kepHely : {6, 7, 8, 9, 10, 1, 2, 3, 4, 5}) {
            // Turns a place on the screen into the hand slot shown there; 0 means the place is
            // empty. The card and its ban are looked up by slot, not by place.
            const int hely = m.HelyAKepen(szek, kepHely);
            if (hely != 0)
                LapotRajzol(festo, elrendezes::KezHely(szek, kepHely), sz.Lap(hely),
                            sajatKez && m.Tiltott(hely));
        }
        if (!sz.Nev.empty()) NevTablaRajzol(festo, szek);
        if (sz.UtesKupac) HatlapRajzol(festo, LapTeglalap(elrendezes::UtesKupac(szek)));
        if (sz.UtesSzam > 0) {
            const QRect kupac = LapTeglalap(elrendezes::UtesKupac(szek));
            betu.setPixelSize(24);
            betu.setBold(true);
            festo.setFont(betu);
            QPainterPath szoveg;
            const QString felirat = QString::number(sz.UtesSzam);
            const QRect kiterjedes = festo.fontMetrics().boundingRect(felirat);
            // Centres the ink of the digits, not their advance width. With bounds 14 wide starting
            // at 1, the text begins 8 left of the centre and its ink reaches from -7 to +7.
            // Vertically the baseline sits half a capital's height below the centre.
            szoveg.addText(kupac.center().x() - kiterjedes.width() / 2.0 - kiterjedes.left(),
                           kupac.center().y() + festo.fontMetrics().capHeight() / 2.0, betu, felirat);
            // The outline goes first and the yellow fill over it, which leaves only the outer half
            // of the black pen as a rim around the digits.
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
    for (int k = 1; k <= 5; ++k) LapotRajzol(festo, m.TalonKepHely(k), m.Talon[k - 1]);
    // The moving card comes after the hands and the trick cards, so it passes over them; only the
    // last-trick panel covers it.
    LapotRajzol(festo, m.MozgoHely, m.Mozgo);
    if (m.UtolsoMutat) UtolsoUtesRajzol(festo);
}

void TKartyaAsztal::UtolsoUtesRajzol(QPainter& festo) const {
    const TAsztalModell& m = asztal_.Modell();
    const QRect panel = Teglalap(elrendezes::UtolsoUtesPanel);
    festo.setPen(QPen(Qt::yellow, 2));
    festo.setBrush(QColor(0, 60, 0));
    festo.drawRoundedRect(QRectF(panel).adjusted(1, 1, -1, -1), 10, 10);
    QFont betu = font();
    betu.setPixelSize(12);
    betu.setBold(true);
    festo.setFont(betu);
    festo.setPen(Qt::yellow);
    festo.drawText(panel.adjusted(0, 6, 0, 0), Qt::AlignHCenter | Qt::AlignTop,
                   QStringLiteral("Utolsó ütés"));
    const auto nev = [&](int szek) {
        // A seat number that is not valid, such as when there is no winner yet, gives an empty
        // name instead of an invalid lookup.
        return TAsztalModell::ErvenyesSzek(szek) ? Q(m.Szek(szek).Nev) : QString();
    };
    betu.setPixelSize(10);
    betu.setBold(false);
    for (int k = 1; k <= 5; ++k) {
        const TLapKep& lap = m.UtolsoUtes[k - 1];
        if (!lap.Lathato) continue;
        const int szek = m.UtolsoUtesSzekek[k - 1];
        // The position depends on k alone, so a missing card leaves a gap. The cards start 10, 68,
        // 126, 184 and 242 right of the panel's edge, and a name 56 wide fits the step of 58.
        const QRect hely(panel.left() + 10 + 58 * (k - 1), panel.top() + 28, elrendezes::LapSzelesseg,
                         elrendezes::LapMagassag);
        LapRajzol(festo, hely, lap.Kod);
        if (szek == m.UtolsoNyertes) {
            festo.setPen(QPen(Qt::yellow, 2));
            festo.setBrush(Qt::NoBrush);
            festo.drawRoundedRect(QRectF(hely).adjusted(-2, -2, 2, 2), 4, 4);
        }
        festo.setFont(betu);
        festo.setPen(Qt::white);
        const QRect nevHely(hely.center().x() - 28, hely.bottom() + 4, 56, 14);
        festo.drawText(nevHely, Qt::AlignCenter,
                       festo.fontMetrics().elidedText(nev(szek), Qt::ElideRight, 56));
    }
    betu.setBold(true);
    festo.setFont(betu);
    festo.setPen(Qt::yellow);
    festo.drawText(panel.adjusted(6, 0, -6, -6), Qt::AlignHCenter | Qt::AlignBottom,
                   festo.fontMetrics().elidedText(QStringLiteral("Vitte: %1").arg(nev(m.UtolsoNyertes)),
                                                  Qt::ElideRight, panel.width() - 12));
}

}  // namespace tippkaro
