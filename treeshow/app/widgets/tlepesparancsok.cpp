/*
 * Turns keys, menu entries, tool buttons and a slider into calls on the step driver. Each action
 * made by parancs() runs its driver call and then the window's refresh callback. The driver holds
 * the speed: the slider, its label and the two speed actions are re-read from it by
 * sebessegFrissit() after each change. An event filter on the whole application lets the window's
 * text inputs keep the plain keys that would otherwise step the drawing. The constructor makes the
 * actions, and beepit() must follow it to place them and to create the slider.
 */
#include "treeshow/app/widgets/tlepesparancsok.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSlider>
#include <QStyle>
#include <QTextEdit>
#include <QToolBar>

#include "treeshow/app/widgets/tsugo.h"

namespace treeshow {

namespace {

constexpr int kSugoTema = 27;
constexpr int kLeglassabb = 10;  // the settings' track-bar range, 0 the fastest

// A widget that types with these keys: it gets them, not the commands.
bool szovegBevitel(const QObject* o) {
    // A read-only line does not type, so Space or Enter pressed in it still steps the drawing; the
    // same goes for a combo box without an edit field.
    if (const auto* sor = qobject_cast<const QLineEdit*>(o)) return !sor->isReadOnly();
    if (const auto* lista = qobject_cast<const QComboBox*>(o)) return lista->isEditable();
    return qobject_cast<const QAbstractSpinBox*>(o) || qobject_cast<const QTextEdit*>(o) ||
           qobject_cast<const QPlainTextEdit*>(o);
}

bool lepesBillentyu(int billentyu) {
    // Only the key is compared, not the modifiers, so Shift+Space is kept for typing just as Space
    // is.
    switch (billentyu) {
        case Qt::Key_Space:
        case Qt::Key_Backspace:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Plus:
        case Qt::Key_Minus:
            return true;
        default:
            return false;
    }
}

QString idokozSzoveg(int ms) {
    return QStringLiteral("%1 ms").arg(ms);
}

}  // namespace

TLepesParancsok::TLepesParancsok(QMainWindow& ablak, TPFFaVezerlo& vezerlo, std::function<void()> frissit)
    : QObject(&ablak), ablak_(ablak), vezerlo_(vezerlo), frissit_(std::move(frissit)) {
    const QStyle* stilus = ablak.style();
    VisszaLepes = parancs(QStringLiteral("&Vissza egy lépést"),
                          QStringLiteral("Vissza egy lépést (Backspace, Shift+Szóköz)"),
                          [this] { vezerlo_.VisszaLepes(); });
    VisszaLepes->setShortcuts({QKeySequence(Qt::Key_Backspace), QKeySequence(Qt::SHIFT | Qt::Key_Space)});
    VisszaLepes->setIcon(stilus->standardIcon(QStyle::SP_MediaSeekBackward));
    EloreLepes = parancs(QStringLiteral("&Előre egy lépést"), QStringLiteral("Előre egy lépést (Szóköz)"),
                         [this] { vezerlo_.EloreLepes(); });
    EloreLepes->setShortcut(QKeySequence(Qt::Key_Space));
    EloreLepes->setIcon(stilus->standardIcon(QStyle::SP_MediaSeekForward));
    MuveletVegeig = parancs(QStringLiteral("Művelet &végéig"), QStringLiteral("A művelet végéig (Enter)"),
                            [this] { vezerlo_.MuveletVegeig(); });
    // Return is the main key and Enter the one on the number pad; Qt tells them apart, so both are
    // listed.
    MuveletVegeig->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    MuveletVissza = parancs(QStringLiteral("Művelet vissza&vonása"),
                            QStringLiteral("Az egész beszúrás vagy törlés visszavonása (Ctrl+Z)"),
                            [this] { vezerlo_.MuveletVissza(); });
    MuveletVissza->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    MuveletVissza->setIcon(stilus->standardIcon(QStyle::SP_MediaSkipBackward));
    MuveletElore = parancs(QStringLiteral("Művelet ú&jra"),
                           QStringLiteral("Az egész beszúrás vagy törlés újra (Ctrl+Y)"),
                           [this] { vezerlo_.MuveletElore(); });
    MuveletElore->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    MuveletElore->setIcon(stilus->standardIcon(QStyle::SP_MediaSkipForward));
    Gyorsabb = parancs(QStringLiteral("&Gyorsabban"), QStringLiteral("Gyorsabb folyamatos kirajzolás (+)"),
                       [this] { vezerlo_.Gyorsabb(); });
    // The plus of the number pad arrives with KeypadModifier set and would not match the plain
    // sequence.
    Gyorsabb->setShortcuts({QKeySequence(Qt::Key_Plus), QKeySequence(Qt::KeypadModifier | Qt::Key_Plus)});
    Lassabb = parancs(QStringLiteral("&Lassabban"), QStringLiteral("Lassabb folyamatos kirajzolás (-)"),
                      [this] { vezerlo_.Lassabb(); });
    Lassabb->setShortcuts({QKeySequence(Qt::Key_Minus), QKeySequence(Qt::KeypadModifier | Qt::Key_Minus)});
    // Qt calls slots in the order they were connected, so the driver call made in parancs() has
    // already changed the speed when the slider is read back here.
    for (QAction* a : {Gyorsabb, Lassabb})
        connect(a, &QAction::triggered, this, [this] { sebessegFrissit(); });
    // Until the driver enables them.
    for (const auto& [p, akcio] : akciok()) akcio->setEnabled(false);
    // A key event goes to the widget with the focus, not to this object, so the filter has to sit
    // on the application to see it first.
    qApp->installEventFilter(this);
}

TLepesParancsok::~TLepesParancsok() {
    qApp->removeEventFilter(this);
}

QAction* TLepesParancsok::parancs(const QString& felirat, const QString& tipp,
                                  std::function<void()> muvelet) {
    auto* akcio = new QAction(felirat, &ablak_);
    akcio->setToolTip(tipp);
    TSugo::kornyezet(akcio, kSugoTema);
    // Adding the action to the window makes its shortcut work even before, or without, its being
    // in a menu or on the tool bar.
    ablak_.addAction(akcio);
    connect(akcio, &QAction::triggered, this, [this, muvelet = std::move(muvelet)] {
        // The driver call comes first, so that the refresh shows its result. The action belongs to
        // the window, while the connection ends with this object.
        muvelet();
        frissit_();
    });
    return akcio;
}

void TLepesParancsok::beepit(QMenuBar& menuSor, QToolBar& eszkoztar) {
    auto* menu = new QMenu(QStringLiteral("&Lépések"), &menuSor);
    menu->addActions({VisszaLepes, EloreLepes, MuveletVegeig});
    menu->addSeparator();
    menu->addActions({MuveletVissza, MuveletElore});
    menu->addSeparator();
    menu->addActions({Gyorsabb, Lassabb});
    const QList<QAction*> menuk = menuSor.actions();
    // With the menus File, Edit and Help the new one becomes the third; on an empty bar the null
    // position makes insertMenu() append it.
    menuSor.insertMenu(menuk.isEmpty() ? nullptr : menuk.last(), menu);

    eszkoztar.addSeparator();
    eszkoztar.addActions({MuveletVissza, VisszaLepes, EloreLepes, MuveletElore});
    eszkoztar.addSeparator();
    auto* felirat = new QLabel(QStringLiteral(" Sebesség: "), &eszkoztar);
    Sebesseg = new QSlider(Qt::Horizontal, &eszkoztar);
    Sebesseg->setRange(0, kLeglassabb);
    Sebesseg->setPageStep(1);
    Sebesseg->setFixedWidth(90);
    // Never takes the focus: the keys stay with the drawing's commands.
    Sebesseg->setFocusPolicy(Qt::NoFocus);
    Sebesseg->setToolTip(QStringLiteral("A folyamatos kirajzolás sebessége (+ és -)"));
    SebessegErtek = new QLabel(&eszkoztar);
    // Room for "1000 ms" plus 8 pixels, so that the label need not grow as the number changes up
    // to there.
    SebessegErtek->setMinimumWidth(SebessegErtek->fontMetrics().horizontalAdvance(idokozSzoveg(1000)) + 8);
    SebessegErtek->setToolTip(QStringLiteral("Két lépés között eltelt idő"));
    for (QWidget* w : std::initializer_list<QWidget*>{felirat, Sebesseg, SebessegErtek})
        TSugo::kornyezet(w, kSugoTema);
    eszkoztar.addWidget(felirat);
    eszkoztar.addWidget(Sebesseg);
    eszkoztar.addWidget(SebessegErtek);
    // Right is faster: the slider shows the track-bar position reversed.
    connect(Sebesseg, &QSlider::valueChanged, this, [this](int ertek) {
        // Slider value 7 means track-bar position 3. The test stops setValue() in
        // sebessegFrissit() from sending the driver a position it already has.
        if (kLeglassabb - ertek != vezerlo_.CsuszkaPozicio()) vezerlo_.SebessegBeallit(kLeglassabb - ertek);
        sebessegFrissit();
    });
    sebessegFrissit();
}

std::map<TParancs, QAction*> TLepesParancsok::akciok() const {
    return {{TParancs::VisszaLepes, VisszaLepes},
            {TParancs::EloreLepes, EloreLepes},
            {TParancs::MuveletVegeig, MuveletVegeig},
            {TParancs::MuveletVissza, MuveletVissza},
            {TParancs::MuveletElore, MuveletElore}};
}

void TLepesParancsok::sebessegFrissit() {
    // The slider and its label exist only after beepit(); before that there is nothing to show.
    if (Sebesseg == nullptr) return;
    const int pozicio = vezerlo_.CsuszkaPozicio();
    // A changed value fires valueChanged, which calls this method again; that second pass sets the
    // same value, so Qt sends no signal and the chain ends.
    Sebesseg->setValue(kLeglassabb - pozicio);
    SebessegErtek->setText(idokozSzoveg(vezerlo_.Idokoz()));
    // Position 0 is the fastest, so there Gyorsabb is disabled; at 10 Lassabb is.
    Gyorsabb->setEnabled(pozicio > 0);
    Lassabb->setEnabled(pozicio < kLeglassabb);
}

bool TLepesParancsok::eventFilter(QObject* figyelt, QEvent* esemeny) {
    // Qt sends ShortcutOverride before it looks for a shortcut. Accepting it makes the key arrive
    // as an ordinary key press, so a space is typed instead of a step being taken.
    if (esemeny->type() == QEvent::ShortcutOverride && szovegBevitel(figyelt) &&
        lepesBillentyu(static_cast<QKeyEvent*>(esemeny)->key())) {
        const auto* w = qobject_cast<const QWidget*>(figyelt);
        // The filter sees the events of all windows of the program; a field in a dialog has the
        // dialog as its window and is left to Qt's usual handling.
        if (w != nullptr && w->window() == &ablak_) {
            esemeny->accept();
            return true;
        }
    }
    return QObject::eventFilter(figyelt, esemeny);
}

}  // namespace treeshow
