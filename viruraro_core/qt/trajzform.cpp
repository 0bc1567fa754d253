/*
 * Builds the main window and connects its parts: mouse, wheel and menu events go to logika_ and to
 * kezelo_, and logika_ draws through felulet_ into kep_, which kepWidget_ shows. When a redraw is
 * ready, the callback of felulet_ notes the view it shows and refreshes the widget; until then the
 * old image is shown scaled as a preview. Inditas must run before the map is of use, since it
 * gives kep_ its real size and loads the network. kezelo_ is optional and is tested before each
 * call.
 */
#include "viruraro_core/qt/trajzform.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QStatusBar>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>
#include <string_view>
#include <thread>

#include "platform/felhasznalobeallitasok.h"
#include "platform/widgets/qtuzenetek.h"
#include "platform/widgets/sugoablak.h"
#include "platform/widgets/visszaallitas.h"
#include "viruraro_core/qt/tkepwidget.h"
#include "viruraro_core/qt/tkeresform.h"
#include "viruraro_core/qt/tsettingform.h"
#include "viruraro_core/nagyitas.h"
#include "viruraro_core/qt/utf8szoveg.h"

namespace viruraro {

namespace {

constexpr int Panel0Szelesseg = 150;
constexpr int AllapotSorMagassag = 20;
constexpr int MeresFigyeles = 20;      // ms between looks at the window while it is being maximized
constexpr int MeresLegfeljebb = 1500;  // ms at most to wait for the window system
// The choice is stored under this key as "true" or "false"; with another key a choice saved
// earlier would not be found.
constexpr std::string_view RitkitasKulcs = "feliratRitkitas";

// The window's own boxes are dereferenced only when none came from outside, which is the case in
// which the constructor creates them.
platform::UzenetAblakok& Valasztott(platform::UzenetAblakok* kivulrol,
                                    const std::unique_ptr<platform::UzenetAblakok>& sajat) {
    return kivulrol ? *kivulrol : *sajat;
}

}  // namespace

// The members are initialised in the order of the header, and this matters: sajatUzenetek_ before
// uzenetek_, kep_ before felulet_, felulet_ before logika_. The configuration is kept by reference
// and must outlive the window. The image is one pixel until Inditas.
TRajzForm::TRajzForm(const TProgramKonfig& konfig, platform::UzenetAblakok* uzenetek, QWidget* szulo)
    : QMainWindow(szulo),
      konfig_(konfig),
      sajatUzenetek_(uzenetek ? nullptr : std::make_unique<platform::QtUzenetAblakok>(this)),
      uzenetek_(Valasztott(uzenetek, sajatUzenetek_)),
      kep_(1, 1, QImage::Format_RGB32),
      felulet_(kep_,
               [this] {
                   // kepNezet_ is set first because ElonezetFrissites compares it with the current
                   // view to decide whether a preview is still needed.
                   kepNezet_ = logika_.RajzoltNezet();
                   ElonezetFrissites();
                   kepWidget_->update();
               }),
      logika_(konfig, felulet_, *this, uzenetek_) {
    setWindowTitle(QStringLiteral("Nagyítás demonstráció"));
    visszaallitas_ = new platform::Visszaallitas(*this);
    // The full redraw in the background, in bands, one per core.
    felulet_.SavokBeallit(static_cast<int>(std::thread::hardware_concurrency()));
    // With this on, a full redraw is recorded even when there is only one band, which is also what
    // SavokBeallit makes of a core count reported as 0.
    felulet_.HatterBeallit(true);
    kep_.fill(Qt::white);
    kepWidget_ = new TKepWidget(kep_);
    gorgeto_ = new QScrollArea(this);
    gorgeto_->setFrameShape(QFrame::NoFrame);
    gorgeto_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    gorgeto_->setWidget(kepWidget_);
    // The filter sees wheel events before the scroll area can scroll on them.
    gorgeto_->viewport()->installEventFilter(this);
    setCentralWidget(gorgeto_);

    for (auto& p : panelek_) p = new QLabel(this);
    // 150 pixels; a longer command title ("Információ Távolságmérés") widens it instead of being cut.
    panelek_[0]->setMinimumWidth(Panel0Szelesseg);
    statusBar()->addWidget(panelek_[0]);
    statusBar()->addWidget(panelek_[1], 1);
    statusBar()->setSizeGripEnabled(false);
    statusBar()->setMinimumHeight(AllapotSorMagassag);

    felugro_ = new QMenu(this);
    MenukLetrehozasa();

    // logika_ gets the press before kezelo_. The Esc shortcut is looked at last, since either call
    // may have begun or ended a measurement.
    kepWidget_->lenyomas = [this](Qt::MouseButton gomb, QPoint hely) {
        const bool bal = gomb == Qt::LeftButton;
        logika_.KepMouseDown(bal, hely.x(), hely.y());
        if (kezelo_) kezelo_->KepMouseDown(bal, hely.x(), hely.y());
        EscAllapot();
    };
    // While a button is held Qt also reports positions outside the widget; those are dropped, so
    // kezelo_ gets only points on the image.
    kepWidget_->mozgas = [this](bool bal, QPoint hely) {
        if (!kezelo_ || !kepWidget_->rect().contains(hely)) return;
        kezelo_->KepMouseMove(bal, hely.x(), hely.y());
        if (kezelo_->HuzasFolyik()) {
            kepWidget_->setCursor(Qt::ClosedHandCursor);
        }
    };
    kepWidget_->felengedes = [this](QPoint hely) {
        if (kezelo_) kezelo_->KepMouseUp(hely.x(), hely.y());
        kepWidget_->unsetCursor();
    };
    kepWidget_->felugroMenu = [this](QPoint hely) {
        if (!logika_.MeresUtvonal().FelugroElnyel()) felugro_->popup(hely);
    };
    // Esc clears a measurement and a route; the mode stays. Only in those modes or while one is
    // shown, so that Esc reaches everything else as before.
    esc_ = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    esc_->setEnabled(false);
    connect(esc_, &QShortcut::activated, this, [this] {
        logika_.MeresUtvonal().Megszakitas();
        EscAllapot();
    });
    // Wheel steps show the last image scaled at once; the full redraw follows when the queued
    // events are handled, so steps that arrive meanwhile share it.
    rajzIdozito_.setSingleShot(true);
    rajzIdozito_.setInterval(0);
    connect(&rajzIdozito_, &QTimer::timeout, this, [this] { logika_.FuggoRajzolas(); });
    logika_.rajzolasKeres = [this](const TNezet&) {
        ElonezetFrissites();
        rajzIdozito_.start();
    };
    beallitasokDialogus = [this] { TSettingForm(logika_, uzenetek_, this).exec(); };
    // The dialog has closed with a choice only if it was accepted and Valasztott holds a value;
    // otherwise the view stays.
    keresesDialogus = [this] {
        TKeresForm dialogus(logika_.Halozat(), this);
        if (dialogus.exec() == QDialog::Accepted && dialogus.Valasztott()) {
            logika_.TalalatMutatasa(*dialogus.Valasztott());
        }
    };
}

TRajzForm::~TRajzForm() = default;

// Lezar also replays a recording in progress and closes the painter, so the returned image holds
// everything drawn so far.
const QImage& TRajzForm::Kep() {
    felulet_.Lezar();
    return kep_;
}

void TRajzForm::ElonezetFrissites() {
    // A view not drawn yet (waiting for the wheel to rest, or being drawn) is shown as the image
    // scaled and moved to it.
    if (logika_.Nezet() == kepNezet_) {
        // The preview is removed only if there is one, which spares the widget a needless call
        // after ordinary redraws.
        if (kepWidget_->Elonezet()) kepWidget_->ElonezetBeallit(std::nullopt);
        return;
    }
    // An image point x lands at skala * x + dx, and y likewise: with scale 2 and shifts -100 and
    // -50, the point 80, 60 is shown at 60, 70.
    const auto l = NezetLekepezes(kepNezet_, logika_.Nezet());
    kepWidget_->ElonezetBeallit(QTransform(l.skala, 0, 0, l.skala, l.dx, l.dy));
}

void TRajzForm::MenukLetrehozasa() {
    // The object name is what MenuEngedelyez searches for, and being checkable is how RitkitasMenu
    // recognises its items, so both have to be set here.
    const auto pont = [this](QMenu* menu, const TMenuPont& p) {
        if (p.elvalasztoElotte) menu->addSeparator();
        QAction* a = menu->addAction(Q(p.felirat));
        a->setObjectName(Q(p.nev));
        if (!p.gyorsbillentyu.empty()) a->setShortcut(QKeySequence(Q(p.gyorsbillentyu)));
        a->setCheckable(p.parancs == TParancs::Ritkitas);
        // The name is copied into the handler, because p is gone by the time of a click.
        connect(a, &QAction::triggered, this, [this, nev = p.nev] { mpAltClick(nev); });
    };
    for (const auto& fo : konfig_.menuk) {
        QMenu* menu = menuBar()->addMenu(Q(fo.felirat));
        for (const auto& p : fo.pontok) pont(menu, p);
    }
    for (const auto& p : konfig_.felugroMenu) pont(felugro_, p);
}

// logika_ sees each command first; an empty answer means that nothing is left to do here. Commands
// without a case of their own go to kezelo_.
void TRajzForm::mpAltClick(const std::string& nev) {
    const auto parancs = logika_.MenuKattintas(nev);
    EscAllapot();
    if (!parancs) return;
    switch (*parancs) {
        case TParancs::Kilepes:
            close();
            break;
        case TParancs::Beallitasok:
            if (beallitasokDialogus) beallitasokDialogus();
            logika_.UzemmodBeallit("", "");
            break;
        case TParancs::Kereses:
            if (keresesDialogus) keresesDialogus();
            break;
        case TParancs::Ritkitas:
            // Qt has already flipped the tick of the clicked item. RitkitasMenu sets the ticks
            // from logika_ again, so the same command in the main and the popup menu agrees.
            logika_.FeliratRitkitasBeallit(!logika_.FeliratRitkitas());
            RitkitasMenu();
            RitkitasMentes();
            break;
        case TParancs::Sugo:
            SugoMutatas();
            break;
        default:
            if (kezelo_) kezelo_->Parancs(*parancs);
    }
}

// To be called after whatever may change the mode or the drawn measurement; a disabled shortcut
// lets the key through to other widgets.
void TRajzForm::EscAllapot() {
    const TMeresUtvonal& m = logika_.MeresUtvonal();
    esc_->setEnabled(m.Mod() != TMeresUtvonal::Nincs || m.VanRajz());
}

void TRajzForm::SugoMappaBeallit(QString mappa) {
    sugoMappa_ = std::move(mappa);
    delete sugo_;  // it shows the pages of the old folder
    sugo_ = nullptr;
}

// The help window is made at the first request and then reused, starting from the contents page
// each time. Whether the pages can be reached is asked at each request.
void TRajzForm::SugoMutatas() {
    if (!sugo_) sugo_ = new platform::SugoAblak(sugoMappa_, QStringLiteral("Nagyítás demonstráció – Súgó"), this);
    if (!sugo_->elerheto()) {
        uzenetek_.mutat(platform::UzenetTipus::Hiba, "Nagyítás demonstráció",
                        "A súgó nem található: \"" + sugoMappa_.toStdString() +
                            "/index.html\" (a program nincs teljesen telepítve).");
        return;
    }
    sugo_->tartalom();
    sugo_->show();
    sugo_->raise();
}

// A null store, or a stored value other than "true", turns thinning off. Nothing is written here.
void TRajzForm::RitkitasTarolas(platform::FelhasznaloBeallitasok* tarolo) {
    tarolo_ = tarolo;
    logika_.FeliratRitkitasBeallit(tarolo_ && tarolo_->ertek(RitkitasKulcs) == "true");
    RitkitasMenu();
}

// beallit returns the error text when saving fails. The choice in logika_ is left as it is, so
// only the saving is lost.
void TRajzForm::RitkitasMentes() {
    if (!tarolo_) return;
    const auto hiba = tarolo_->beallit(RitkitasKulcs, logika_.FeliratRitkitas() ? "true" : "false");
    if (hiba) {
        uzenetek_.mutat(platform::UzenetTipus::Hiba, "Nagyítás demonstráció",
                        "A feliratok ritkítása nem menthető.\n" + *hiba +
                            "\nA beállítás a program bezárásáig megmarad.");
    }
}

// The search covers the main menus and the popup, as all their actions descend from this window.
// setChecked does not emit triggered, so mpAltClick is not entered again. Another checkable action
// under this window would get the same tick.
void TRajzForm::RitkitasMenu() {
    for (QAction* a : findChildren<QAction*>()) {
        if (a->isCheckable()) a->setChecked(logika_.FeliratRitkitas());
    }
}

QSize TRajzForm::RajzTeruletMeres() {
    // Measured as on a measuring window: this window is shown maximized with its menu and status
    // bar, and its client area is read once the window system has given it that size.
    showMaximized();
    const QScreen* kepernyo = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect terulet = kepernyo->availableGeometry();
    // Somewhat less than the work area is accepted: for 1920 by 1040 the window must reach 1728 by
    // 832.
    const auto kesz = [&] {
        return windowHandle() && windowHandle()->isExposed() && width() >= terulet.width() * 9 / 10 &&
               height() >= terulet.height() * 8 / 10;
    };
    // Waits in a local event loop, so that the window system's events are handled meanwhile. It
    // ends when the size is reached or the time limit passes; after the limit the size of that
    // moment is used.
    if (!kesz()) {
        QEventLoop hurok;
        QTimer figyelo;
        connect(&figyelo, &QTimer::timeout, &hurok, [&] {
            if (kesz()) hurok.quit();
        });
        figyelo.start(MeresFigyeles);
        QTimer::singleShot(MeresLegfeljebb, &hurok, &QEventLoop::quit);
        hurok.exec();
    }
    teljesMeret_ = frameGeometry().size();
    const QSize kliens = gorgeto_->viewport()->size();
    // A viewport of 1900 by 950 gives 1899 by 950; neither side goes below 20, however small the
    // window is.
    return {std::max(20, kliens.width() - 1), std::max(20, kliens.height())};
}

// A given size skips the measuring, and then teljesMeret_ is that size too.
void TRajzForm::Inditas(const std::filesystem::path& mappa, std::optional<QSize> rajzTerulet) {
    QSize meret;
    if (rajzTerulet) {
        meret = *rajzTerulet;
        teljesMeret_ = meret;
    } else {
        meret = RajzTeruletMeres();
    }
    // Whatever is still being drawn must end before kep_ is replaced: a painter may be open on it,
    // and a late worker would swap in an image of the old size. logika_ starts only after the new
    // image is in place, and kezelo_ is told last.
    felulet_.Lezar();
    kep_ = QImage(meret, QImage::Format_RGB32);
    kep_.fill(Qt::white);
    kepWidget_->setFixedSize(meret);
    logika_.Inditas(meret.width(), meret.height(), mappa);
    showMaximized();
    if (kezelo_) kezelo_->IndulasVege();
}

// Finishes a pending redraw, then starts logika_ with the present image size, so neither the image
// nor the window changes size.
void TRajzForm::HalozatUjratoltes(const std::filesystem::path& mappa) {
    felulet_.Lezar();
    logika_.Inditas(kep_.width(), kep_.height(), mappa);
    if (kezelo_) kezelo_->IndulasVege();
}

bool TRajzForm::eventFilter(QObject* objektum, QEvent* esemeny) {
    if (objektum == gorgeto_->viewport() && esemeny->type() == QEvent::Wheel) {
        // The wheel zooms; it never scrolls the image.
        const auto* kerek = static_cast<QWheelEvent*>(esemeny);
        // The position is relative to the viewport and is mapped to the image: scrolled right by
        // 100, a wheel event at x 50 belongs to image column 150.
        const QPoint hely = kepWidget_->mapFrom(gorgeto_->viewport(), kerek->position().toPoint());
        if (kezelo_) kezelo_->Kerek(kerek->angleDelta().y(), hely.x(), hely.y());
        return true;
    }
    return QMainWindow::eventFilter(objektum, esemeny);
}

void TRajzForm::resizeEvent(QResizeEvent* esemeny) {
    QMainWindow::resizeEvent(esemeny);
    // The outer size: a restored window that fills the work area has the maximized one's.
    if (kezelo_) kezelo_->AblakAtmeretezve(frameGeometry().width(), frameGeometry().height());
}

// Looks at the direct items of each main menu; the popup menu is not touched. The search goes on
// after a match, so items sharing a name change together, and an unknown name changes nothing.
void TRajzForm::MenuEngedelyez(const std::string& nev, bool engedelyezett) {
    for (QAction* fo : menuBar()->actions()) {
        if (!fo->menu()) continue;
        for (QAction* a : fo->menu()->actions()) {
            if (a->objectName() == Q(nev)) a->setEnabled(engedelyezett);
        }
    }
}

// logika_ writes the status bar through this override; panel must be 0 or 1.
void TRajzForm::PanelSzoveg(int panel, const std::string& szoveg) {
    panelek_[panel]->setText(Q(szoveg));
}

QString TRajzForm::Panel(int i) const {
    return panelek_[i]->text();
}

}  // namespace viruraro
