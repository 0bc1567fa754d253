/*
 * Lays out a fixed-size game window by hand and keeps it in step with the game object, which holds
 * the whole state of play. A click or a list choice goes to jatek_, and frissit then copies the
 * game's state back into the widgets; while the reel spins, a timer tick redraws just the big
 * display. Messages the game sends pass through FrissitoUzenetek, which refreshes the window
 * before the box appears. The flag frissul tells the list handlers that a selection changed
 * because of a refresh and not because of the player.
 */
#include "porgeto/ablak/tform1.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "porgeto/ablak/szimbolumfesto.h"

namespace porgeto {
namespace {

constexpr int GombMeret = 23;

// Both icon sets are painted on the first call and kept until the program ends, so a tick costs no
// painting. szam is an unchecked index, 0 to 11, and a meret other than NagyMeret gives the small
// set.
const QIcon& ikon(int szam, int meret) {
    static const auto keszit = [](int m) {
        std::array<QIcon, FelkaruRablo::SzimbolumSzam> ikonok;
        for (int i = 0; i < FelkaruRablo::SzimbolumSzam; ++i) ikonok[i] = QIcon(SzimbolumFesto::kep(i, m));
        return ikonok;
    };
    static const auto KisKepek = keszit(SzimbolumFesto::KisMeret);
    static const auto NagyKepek = keszit(SzimbolumFesto::NagyMeret);
    return (meret == SzimbolumFesto::NagyMeret ? NagyKepek : KisKepek)[szam];
}

QToolButton* szimbolumGomb(QWidget* szulo, int x, int y) {
    auto* gomb = new QToolButton(szulo);
    // Slots are placed GombMeret apart, so neighbours touch without overlapping: the twelve of the
    // top row span x = 8 to 284 in a window 307 wide.
    gomb->setGeometry(x, y, GombMeret, GombMeret - 1);
    gomb->setIconSize(QSize(SzimbolumFesto::KisMeret, SzimbolumFesto::KisMeret));
    gomb->setAutoRaise(true);
    // Space belongs to Start and Stop: a focused slot would change its symbol instead.
    gomb->setFocusPolicy(Qt::NoFocus);
    return gomb;
}

void felirat(QWidget* szulo, const QString& szoveg, int x, int y) {
    auto* label = new QLabel(szoveg, szulo);
    label->move(x, y);
}

}  // namespace

TForm1::TForm1(platform::UzenetAblakok& uzenetek, QWidget* szulo)
    : QWidget(szulo, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint),
      uzenetek_(*this, uzenetek),
      jatek_(Idozito, uzenetek_) {
    FormCreate();
}

void TForm1::FormCreate() {
    setWindowTitle(QStringLiteral("Félkarú rabló"));
    setFixedSize(307, 256);
    setWindowIcon(QIcon(SzimbolumFesto::kep(7, SzimbolumFesto::NagyMeret)));

    felirat(this, QStringLiteral("Készlet"), 8, 4);
    for (int i = 0; i < FelkaruRablo::SzimbolumSzam; ++i) {
        Keszlet[i] = szimbolumGomb(this, 8 + i * GombMeret, 20);
        Keszlet[i]->setIcon(ikon(i, SzimbolumFesto::KisMeret));
        // The stock row is just a picture: clicks pass through these buttons, and they have no
        // handler.
        Keszlet[i]->setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    felirat(this, QStringLiteral("Kerék"), 8, 52);
    for (int i = 0; i < FelkaruRablo::KerekMeret; ++i) {
        Kerek[i] = szimbolumGomb(this, 8 + i * GombMeret, 68);
        connect(Kerek[i], &QToolButton::clicked, this, [this, i] {
            // Leptet counts slots from 1, the arrays here from 0: the leftmost button sends 1.
            jatek_.Leptet(FelkaruRablo::Csoport::Kerek, i + 1);
            frissit();
        });
    }

    felirat(this, QStringLiteral("Kijelző"), 236, 52);
    Kijelzo = new QPushButton(this);
    Kijelzo->setGeometry(236, 68, 55, 54);
    Kijelzo->setIconSize(QSize(SzimbolumFesto::NagyMeret, SzimbolumFesto::NagyMeret));
    Kijelzo->setFocusPolicy(Qt::NoFocus);

    felirat(this, QStringLiteral("Nyerő kombinációk"), 8, 100);
    // Must keep the order and the values of FelkaruRablo::Szorzok, since nothing ties the two
    // lists together.
    static const char* const szorzoFeliratok[] = {"x 10", "x 5", "x 2"};
    for (int i = 0; i < FelkaruRablo::NyeroSzam; ++i) {
        Nyerok[i] = szimbolumGomb(this, 8, 116 + i * GombMeret);
        felirat(this, QString::fromUtf8(szorzoFeliratok[i]), 36, 120 + i * GombMeret);
        connect(Nyerok[i], &QToolButton::clicked, this, [this, i] {
            jatek_.Leptet(FelkaruRablo::Csoport::Nyerok, i + 1);
            frissit();
        });
    }

    felirat(this, QStringLiteral("Forgási idő"), 130, 100);
    Ido = new LegorduloLista(this);
    Ido->setGeometry(130, 116, 70, 24);
    // The model takes its own copy of the Kombi, so later changes in the game reach the list only
    // through listaFrissit.
    idoModell = new KombiModell(jatek_.ido(), this);
    Ido->setModel(idoModell);
    // Connected after setModel, because the combo box may select a row by itself when it gets a
    // model, and that must not reach the game as a choice.
    connect(Ido, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!frissul) jatek_.IdoChange(index);
    });

    felirat(this, QStringLiteral("Pénz"), 130, 148);
    Penz = new QLineEdit(this);
    Penz->setGeometry(130, 164, 70, 24);
    // Not editable, but the player's most important number stays in the normal text colour.
    Penz->setReadOnly(true);

    felirat(this, QStringLiteral("Tét"), 216, 148);
    // After the game is over the list holds only "0": nothing to choose, nothing to open.
    Tet = new LegorduloLista(this, [this] { return jatek_.penz() > 0; });
    Tet->setGeometry(216, 164, 75, 24);
    // The stake list can grow to MaxPenz rows; with this policy the box does not measure them all
    // to find its width.
    Tet->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    tetModell = new KombiModell(jatek_.tet(), this);
    Tet->setModel(tetModell);
    connect(Tet, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!frissul) jatek_.TetChange(index);
    });

    Start = new QPushButton(QStringLiteral("Start"), this);
    Start->setGeometry(60, 218, 80, 28);
    connect(Start, &QPushButton::clicked, this, [this] {
        jatek_.StartClick();
        frissit();
    });
    Stop = new QPushButton(QStringLiteral("Stop"), this);
    Stop->setGeometry(167, 218, 80, 28);
    connect(Stop, &QPushButton::clicked, this, [this] {
        jatek_.StopClick();
        frissit();
    });

    // Must come before the first frissit, which moves the focus between the two buttons but does
    // not give it to them when neither has it.
    Start->setFocus();

    connect(&Idozito.timer(), &QTimer::timeout, this, [this] {
        jatek_.Forgat();
        Kijelzo->setIcon(ikon(jatek_.kijelzo(), SzimbolumFesto::NagyMeret));
    });

    frissit();
}

void TForm1::frissit() {
    // Changing a list's items or its current row emits currentIndexChanged; with the flag up the
    // handlers ignore it, so the game does not get its own selection back as a new stake or time.
    frissul = true;
    for (int i = 0; i < FelkaruRablo::KerekMeret; ++i) {
        Kerek[i]->setIcon(ikon(jatek_.kerek(i + 1), SzimbolumFesto::KisMeret));
    }
    for (int i = 0; i < FelkaruRablo::NyeroSzam; ++i) {
        Nyerok[i]->setIcon(ikon(jatek_.nyero(i + 1), SzimbolumFesto::KisMeret));
    }
    Kijelzo->setIcon(ikon(jatek_.kijelzo(), SzimbolumFesto::NagyMeret));
    Penz->setText(QString::number(jatek_.penz()));
    listaFrissit(Ido, idoModell, jatek_.ido());
    listaFrissit(Tet, tetModell, jatek_.tet());
    // The focus follows the play from one button to the other, so Space starts and stops the reel.
    const bool gombon = focusWidget() == Start || focusWidget() == Stop;
    // The focus was read before this line because Qt takes it away from a button that gets
    // disabled.
    Start->setEnabled(jatek_.startEngedelyezett());
    Stop->setEnabled(jatek_.stopEngedelyezett());
    if (gombon && Start->isEnabled()) Start->setFocus();
    if (gombon && Stop->isEnabled()) Stop->setFocus();
    frissul = false;
}

// The game reports a result from inside StopClick, before the click handler reaches its own
// frissit. Without the refresh here the box would stand over the old money and the old button
// states.
void TForm1::FrissitoUzenetek::mutat(platform::UzenetTipus tipus, const std::string& cim,
                                     const std::string& szoveg) {
    ablak_.frissit();
    uzenetek_.mutat(tipus, cim, szoveg);
}

platform::Valasz TForm1::FrissitoUzenetek::kerdez(const std::string& cim, const std::string& szoveg,
                                                  platform::KerdesGombok gombok) {
    ablak_.frissit();
    return uzenetek_.kerdez(cim, szoveg, gombok);
}

void TForm1::listaFrissit(QComboBox* lista, KombiModell* modell, const Kombi& kombi) {
    // Items first, then the selection: the index refers to the new items, and a model reset may
    // have lost the old row. A kijelolt of -1 clears the selection.
    modell->frissit(kombi);
    if (lista->currentIndex() != kombi.kijelolt()) lista->setCurrentIndex(static_cast<int>(kombi.kijelolt()));
}

}  // namespace porgeto
