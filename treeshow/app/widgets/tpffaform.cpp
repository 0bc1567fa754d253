/*
 * Builds the main window, places its panels at fixed coordinates and passes the user's commands to
 * the document logic and the step driver. Commands that may change the drawing go through
 * tovabbit, which runs the call, schedules a repaint and refreshes the view. The driver works back
 * on the window through the panel adapters, the drawing log over vaszon_, the timer and
 * parancsok_, whose callback sets the actions in parancsAkciok_. The order of construction
 * matters: panels, menus and tool bar come before the driver, the document logic after it, and the
 * destructor takes the document and the driver down first.
 */
#include "treeshow/app/widgets/tpffaform.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QStyle>
#include <QTableWidget>
#include <QToolBar>
#include <algorithm>

#include "platform/widgets/programfajlok.h"
#include "platform/widgets/visszaallitas.h"
#include "treeshow/app/widgets/fajlvalaszto.h"
#include "treeshow/app/widgets/qtpanelek.h"
#include "treeshow/app/widgets/tbeallitasform.h"
#include "treeshow/app/widgets/tbeszurastorlesform.h"
#include "treeshow/app/widgets/tkeppanel.h"
#include "treeshow/app/widgets/tlepesparancsok.h"
#include "treeshow/app/widgets/tnevjegyform.h"
#include "treeshow/app/widgets/tsugo.h"
#include "treeshow/app/widgets/tujpffaform.h"
#include "treeshow/engine/listazasok.h"
#include "treeshow/engine/qt/tqtvaszon.h"
#include "treeshow/engine/qt/trajzkeszito.h"
#include "treeshow/engine/rajznaplo.h"

// The images live in a static library: their resource must be registered by hand.
static void kepekBetoltese() {
    // The macro declares a function, so it has to be expanded outside every namespace; inside
    // treeshow the name would not be found at link time.
    Q_INIT_RESOURCE(treeshow);
}

namespace treeshow {

namespace {

// The image list of the menus and the tool bar, by index.
constexpr std::array<const char*, 10> kKepek = {
    "uj",       "megnyitas", "mentes",    "kilepes",   "mentesmaskent",
    "leptetes", "inditas",   "gyorsrajz", "leallitas", "ujra"};

// Needs an index within kKepek, as nothing checks it: 4 gives
// ":/treeshow/kepek/mentesmaskent.svg". Callers that want no icon must not call it.
QIcon kep(int index) {
    return QIcon(QStringLiteral(":/treeshow/kepek/%1.svg")
                     .arg(QLatin1String(kKepek[static_cast<std::size_t>(index)])));
}

// The widest pseudo-code row at the grid's type, with the cell's text margins: no case condition
// may lose its end.
int kodOszlopSzelesseg(const QTableWidget& racs) {
    // Measures with the font the grid has now, so the grid must already have its final font.
    const QFontMetrics meret(racs.font());
    int legszelesebb = 0;
    for (Listazas lista :
         {Listazas(PFFabaBeszurKod), Listazas(PFFabaBeszurJavitKod), Listazas(PFFabolTorolKod),
          Listazas(PFFabolTorolJavitKod), Listazas(BalraForgatKod), Listazas(JobbraForgatKod)}) {
        // A string_view need not end in a zero, hence the explicit length; the width is that of
        // the decoded characters, not of the UTF-8 bytes.
        for (std::string_view sor : lista) {
            legszelesebb = std::max(legszelesebb, meret.horizontalAdvance(QString::fromUtf8(
                                                      sor.data(), static_cast<qsizetype>(sor.size()))));
        }
    }
    // The margin counts on both sides: a longest text of 330 pixels and a focus margin of 2 give
    // margo 3 and a column of 330 + 6 + 4 = 340.
    const int margo = racs.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &racs) + 1;
    return legszelesebb + 2 * margo + 4;
}

QFont csoportBetu(const QFont& alap) {
    QFont betu = alap;
    betu.setBold(true);
    // A size in pixels keeps the titles in step with the panel geometry, which is fixed in pixels
    // too.
    betu.setPixelSize(13);
    return betu;
}

// The grids sit in the bold group boxes but use the plain type.
QFont racsBetu(const QFont& alap) {
    QFont betu = alap;
    betu.setBold(false);
    betu.setPixelSize(11);
    return betu;
}

// A grid that shows rows but takes neither the focus nor the mouse.
QTableWidget* racs(int oszlopok, int sorok, int sorMagassag, QWidget* szulo) {
    auto* r = new QTableWidget(sorok, oszlopok, szulo);
    r->horizontalHeader()->hide();
    r->verticalHeader()->hide();
    r->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The minimum goes first: the default size is held to it, so a style with a larger minimum
    // would otherwise make the rows higher than sorMagassag.
    r->verticalHeader()->setMinimumSectionSize(sorMagassag);
    r->verticalHeader()->setDefaultSectionSize(sorMagassag);
    r->setFrameStyle(QFrame::Box | QFrame::Plain);
    r->setLineWidth(1);
    r->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    r->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    r->setEditTriggers(QAbstractItemView::NoEditTriggers);
    r->setSelectionMode(QAbstractItemView::SingleSelection);
    r->setFocusPolicy(Qt::NoFocus);
    // Mouse events pass to the group box behind, so a right click on a grid can still reach the
    // window's context menu.
    r->setAttribute(Qt::WA_TransparentForMouseEvents);
    r->setWordWrap(false);
    QPalette paletta = r->palette();
    // The empty part of the grid takes the window's colour and blends into its group box.
    paletta.setColor(QPalette::Base, paletta.color(QPalette::Window));
    // The grid never has the focus; its selection still shows in the active colours.
    for (auto szerep : {QPalette::Highlight, QPalette::HighlightedText}) {
        paletta.setColor(QPalette::Inactive, szerep, paletta.color(QPalette::Active, szerep));
    }
    r->setPalette(paletta);
    return r;
}

}  // namespace

// Answers the document logic's questions with the window's own dialogs. As a nested class it may
// use the window's private members. It reads UjPFFaForm at the time of the call, so it can be made
// before that dialog exists, but ujFa must not be called until then.
class TPFFaForm::Parbeszedek final : public DokumentumParbeszedek {
public:
    explicit Parbeszedek(TPFFaForm& ablak) : ablak_(ablak) {}
    std::optional<std::vector<std::string>> ujFa() override { return ablak_.UjPFFaForm->kerdez(); }
    std::optional<std::string> megnyitando() override { return ablak_.fajlok_->megnyitando(&ablak_); }
    std::optional<std::string> mentendo() override { return ablak_.fajlok_->mentendo(&ablak_); }
    void cimBeallit(const std::string& cim) override { ablak_.setWindowTitle(QString::fromStdString(cim)); }

private:
    TPFFaForm& ablak_;
};

// The common path of commands that may draw. The driver draws on the surface, not on the widget,
// so without update() the new picture would not appear. The refresh comes after muvelet returns,
// thus after any dialog it opened, and also when the user cancelled.
template <typename F>
void TPFFaForm::tovabbit(F&& muvelet) {
    muvelet();
    Kep->update();
    nezetFrissit();
}

TPFFaForm::TPFFaForm(platform::UzenetAblakok& uzenetek, std::unique_ptr<FajlValaszto> fajlok,
                     QString sugoMappa)
    : uzenetek_(uzenetek),
      fajlok_(fajlok ? std::move(fajlok) : std::make_unique<QtFajlValaszto>()),
      sugo_(std::make_unique<TSugo>(
          sugoMappa.isEmpty() ? platform::programFajlok(QStringLiteral("treeshow"), QStringLiteral("sugo"))
                              : sugoMappa)),
      vaszon_(std::make_unique<TQtVaszon>()),
      naplo_(std::make_unique<TRajzNaplo>(*vaszon_)),
      parancsok_([this](TParancs p) { parancsValtozott(p); }) {
    // Before the first icon is loaded: paths under ":/treeshow" find nothing until the resource is
    // registered.
    kepekBetoltese();
    // The dialogs inherit the small type the fixed panel and dialog sizes were made for.
    QFont alap = font();
    // Set before panelekEpitese, which derives the fonts of the group boxes and the grids from
    // font().
    alap.setPixelSize(11);
    setFont(alap);
    setWindowIcon(QIcon(QStringLiteral(":/treeshow/kepek/ikon.svg")));
    // The window is as large as the screen; restoring it from maximized keeps that size.
    new platform::Visszaallitas(*this);
    TSugo::kornyezet(this, 31);
    panelekEpitese();
    menukEpitese();
    eszkoztarEpitese();
    nezetEpitese();

    // A tick takes the same path as a click on the step button, repaint included.
    idozito_ = std::make_unique<QtIdozito>([this] { LeptetClick(); });
    vezerlo_ = std::make_unique<TPFFaVezerlo>(
        TVezerloKapcsolatok{*naplo_, *watchTabla_, *kodNezet_, *idozito_, parancsok_, *allapotSor_});
    // The document logic gets references to the driver and to this object, so both are made before
    // it.
    parbeszedek_ = std::make_unique<Parbeszedek>(*this);
    dokumentum_ = std::make_unique<DokumentumLogika>(*vezerlo_, uzenetek_, *parbeszedek_);
    lepesek_ = new TLepesParancsok(*this, *vezerlo_, [this] { nezetFrissit(); });
    // Needs the menu bar and the tool bar filled by menukEpitese and eszkoztarEpitese; findChild
    // returns null if no tool bar exists yet.
    lepesek_->beepit(*menuBar(), *findChild<QToolBar*>());
    // Entered before Kezdes below, so that command changes reported from there on reach these
    // actions as well.
    for (const auto& [p, akcio] : lepesek_->akciok()) parancsAkciok_[p] = akcio;

    BeallitasForm = new TBeallitasForm(uzenetek_, this);
    BeszurasTorlesForm = new TBeszurasTorlesForm(uzenetek_, this);
    UjPFFaForm = new TUjPFFaForm(uzenetek_, this);
    // Window-modal, so that the help window stays usable while a dialog is open.
    for (QDialog* d : std::initializer_list<QDialog*>{BeallitasForm, BeszurasTorlesForm, UjPFFaForm}) {
        d->setWindowModality(Qt::WindowModal);
        d->setFont(font());
    }

    // The width inside the frame is split one to two: 291 - 2 = 289 gives columns of 96 and 192,
    // and the rounding leaves one pixel free.
    const int racsSzelesseg = WatchAblak->width() - 2 * WatchAblak->frameWidth();
    WatchAblak->setColumnWidth(0, racsSzelesseg / 3);
    WatchAblak->setColumnWidth(1, racsSzelesseg * 2 / 3);
    tovabbit([this] { vezerlo_->Kezdes(); });
    dokumentum_->Kezdes();
    // A missing help is only reported; the window is complete by now and stays usable.
    if (!sugo_->elerheto()) {
        uzenetek_.mutat(platform::UzenetTipus::Hiba, "Hiba", "Nincs meg a súgó fájl (Help.hlp)!");
    }
}

TPFFaForm::~TPFFaForm() {
    // Closing the docks while the window goes would call back into it.
    disconnect(SzabalyokMutat, nullptr, this, nullptr);
    // The driver refers to the panels and the timer: it goes first.
    dokumentum_.reset();
    // The document logic was built on the driver, so it is gone by now. The panels, the timer and
    // the drawing log are still alive here, as members are destroyed after this body.
    vezerlo_.reset();
}

// The index is not checked: it must be 0 to 4, in the order the labels were added to the status
// bar.
QString TPFFaForm::panelSzoveg(int index) const {
    return panelek_[static_cast<std::size_t>(index)]->text();
}

// Makes an action owned by the window. A negative kepIndex means no icon, a sugo of 0 no help
// context, and a null kezelo leaves the connection to the caller.
QAction* TPFFaForm::parancs(const QString& felirat, int kepIndex, int sugo, void (TPFFaForm::*kezelo)()) {
    auto* akcio = new QAction(felirat, this);
    if (kepIndex >= 0) akcio->setIcon(kep(kepIndex));
    if (sugo > 0) TSugo::kornyezet(akcio, sugo);
    if (kezelo) connect(akcio, &QAction::triggered, this, [this, kezelo] { (this->*kezelo)(); });
    return akcio;
}

void TPFFaForm::menukEpitese() {
    Uj = parancs(QStringLiteral("&Új"), 0, 11, &TPFFaForm::UjClick);
    Megnyitas = parancs(QStringLiteral("Meg&nyitás"), 1, 12, &TPFFaForm::MegnyitasClick);
    Mentes = parancs(QStringLiteral("&Mentés"), 2, 14, &TPFFaForm::MentesClick);
    MentesMaskent = parancs(QStringLiteral("Menté&s másként"), 4, 15, &TPFFaForm::MentesMaskentClick);
    // No handler of its own: close() leads to closeEvent, so the menu and the window's close
    // button ask the same question.
    Kilepes = parancs(QStringLiteral("&Kilépés"), 3, 16, nullptr);
    connect(Kilepes, &QAction::triggered, this, &QWidget::close);
    Beszuras = parancs(QStringLiteral("Fába &beszúrás"), -1, 21, &TPFFaForm::BeszurasClick);
    Torles = parancs(QStringLiteral("Fából &törlés"), -1, 22, &TPFFaForm::TorlesClick);
    Modositas = parancs(QStringLiteral("Elemek mó&dosítása"), -1, 23, &TPFFaForm::ModositasClick);
    Beallitasok = parancs(QStringLiteral("B&eállítások"), -1, 24, &TPFFaForm::BeallitasokClick);
    mnuFeketemagassag =
        parancs(QStringLiteral("&Fekete-magasság"), -1, 25, &TPFFaForm::mnuFeketemagassagClick);
    mnuFeketemagassag->setCheckable(true);
    Tartalom = parancs(QStringLiteral("Ta&rtalom"), -1, 0, &TPFFaForm::TartalomClick);
    Nevjegy = parancs(QStringLiteral("Né&vjegy"), -1, 0, &TPFFaForm::NevjegyClick);

    QMenu* fajl = menuBar()->addMenu(QStringLiteral("&Fájl"));
    fajl->addActions({Uj, Megnyitas, Mentes, MentesMaskent, Kilepes});
    QMenu* szerkesztes = menuBar()->addMenu(QStringLiteral("Szerkes&ztés"));
    szerkesztes->addActions({Beszuras, Torles, Modositas, Beallitasok});
    szerkesztes->addSeparator();
    szerkesztes->addAction(mnuFeketemagassag);
    QMenu* sugoMenu = menuBar()->addMenu(QStringLiteral("Sú&gó"));
    sugoMenu->addActions({Tartalom, Nevjegy});

    // The context menu has actions of its own, because the driver enables them under separate
    // commands (Beszuras1 beside Beszuras).
    Beszuras1 = parancs(QStringLiteral("Fába beszúrás"), -1, 21, &TPFFaForm::BeszurasClick);
    Torles1 = parancs(QStringLiteral("Fából törlés"), -1, 22, &TPFFaForm::TorlesClick);
    Modositas1 = parancs(QStringLiteral("Elemek módosítása"), -1, 0, &TPFFaForm::ModositasClick);
    Beallitasok1 = parancs(QStringLiteral("Beállítások"), -1, 24, &TPFFaForm::BeallitasokClick);
    PopupMenu = new QMenu(this);
    PopupMenu->addActions({Beszuras1, Torles1, Modositas1, Beallitasok1});

    // This replaces the whole map, so the tool bar and the step commands may add their entries
    // only afterwards. Actions left out, such as Uj or Beallitasok, are not touched by
    // parancsValtozott.
    parancsAkciok_ = {{TParancs::Beszuras, Beszuras},
                      {TParancs::Beszuras1, Beszuras1},
                      {TParancs::Torles, Torles},
                      {TParancs::Torles1, Torles1},
                      {TParancs::Modositas, Modositas},
                      {TParancs::Modositas1, Modositas1},
                      {TParancs::mnuFeketemagassag, mnuFeketemagassag}};
}

void TPFFaForm::eszkoztarEpitese() {
    UjGomb = parancs(QStringLiteral("Új"), 0, 0, &TPFFaForm::UjClick);
    MegnyitasGomb = parancs(QStringLiteral("Megnyitás"), 1, 0, &TPFFaForm::MegnyitasClick);
    MentesGomb = parancs(QStringLiteral("Mentés"), 2, 0, &TPFFaForm::MentesClick);
    Leptetes = parancs(QStringLiteral("Léptetés"), 5, 0, &TPFFaForm::LeptetClick);
    // Starting and stopping share one handler: the driver decides what the click does, not the
    // button.
    Inditas = parancs(QStringLiteral("Folyamatos kirajzolás"), 6, 0, &TPFFaForm::FaRajzolas);
    GyorsRajz = parancs(QStringLiteral("Azonnali kirajzolás"), 7, 0, &TPFFaForm::GyorsRajzClick);
    Leallitas = parancs(QStringLiteral("Rajzolás leállítása"), 8, 0, &TPFFaForm::FaRajzolas);
    Ujra = parancs(QStringLiteral("Piros-fekete fa újrarajzolása"), 9, 0, &TPFFaForm::UjraClick);

    QToolBar* eszkoztar = addToolBar(QStringLiteral("Eszköztár"));
    eszkoztar->setMovable(false);
    eszkoztar->setFloatable(false);
    eszkoztar->setFixedHeight(29);
    eszkoztar->setIconSize(QSize(20, 20));
    // Unlike NoContextMenu, this does not hand the request to the parent, so a right click on the
    // bar opens neither the main window's tool bar menu nor PopupMenu.
    eszkoztar->setContextMenuPolicy(Qt::PreventContextMenu);
    eszkoztar->addActions({UjGomb, MegnyitasGomb, MentesGomb});
    eszkoztar->addSeparator();
    eszkoztar->addActions({Leptetes, Inditas, GyorsRajz, Leallitas, Ujra});

    parancsAkciok_.insert({{TParancs::Leptetes, Leptetes},
                           {TParancs::Inditas, Inditas},
                           {TParancs::GyorsRajz, GyorsRajz},
                           {TParancs::Leallitas, Leallitas},
                           {TParancs::Ujra, Ujra}});
    // The callback of parancsok_ tells only of changes; this gives the actions entered so far
    // their starting state.
    for (const auto& [p, akcio] : parancsAkciok_) parancsValtozott(p);
}

void TPFFaForm::panelekEpitese() {
    auto* kozep = new QWidget(this);
    setCentralWidget(kozep);
    // Created before the group boxes: later siblings are stacked higher, so the panels lie over
    // the drawing.
    Kep = new TKepPanel(*vaszon_, kozep);
    Kep->move(0, 0);
    TSugo::kornyezet(Kep, 31);

    const QColor sotetKek(0, 0, 128);
    kodCsoport_ = new QGroupBox(QStringLiteral("Pszeudó-kód"), kozep);
    kodCsoport_->setGeometry(704, 0, 316, KodMagassag);
    watchCsoport_ = new QGroupBox(QStringLiteral("Watch ablak"), kozep);
    watchCsoport_->setGeometry(0, KodMagassag - WatchMagassag, 297, WatchMagassag);
    for (QGroupBox* csoport : {kodCsoport_, watchCsoport_}) {
        csoport->setFont(csoportBetu(font()));
        QPalette paletta = csoport->palette();
        paletta.setColor(QPalette::WindowText, sotetKek);
        csoport->setPalette(paletta);
        // Without a filled background the drawing underneath would show through the panel.
        csoport->setAutoFillBackground(true);
    }
    TSugo::kornyezet(kodCsoport_, 32);
    TSugo::kornyezet(watchCsoport_, 33);

    PszeudoKod = racs(1, 2, 15, kodCsoport_);
    // The font comes before the column width, which is measured with it.
    PszeudoKod->setFont(racsBetu(font()));
    PszeudoKod->setShowGrid(false);
    // The window has room to the right: the panel widens until the longest row fits.
    const int oszlop = std::max(320, kodOszlopSzelesseg(*PszeudoKod));
    PszeudoKod->setColumnWidth(0, oszlop);
    // With a column of 320 the grid is 322 wide and the group box 326. The 17 is made up of 15
    // above the grid and 2 below it.
    PszeudoKod->setGeometry(2, 15, oszlop + 2 * PszeudoKod->frameWidth(), KodMagassag - 17);
    kodCsoport_->resize(std::max(316, PszeudoKod->width() + 4), KodMagassag);
    WatchAblak = racs(2, 5, 16, watchCsoport_);
    WatchAblak->setFont(racsBetu(font()));
    // The height fits the rows exactly: 5 rows of 16 and a frame of 1 at top and bottom make 82.
    WatchAblak->setGeometry(2, 17, 291, 82);
    kodNezet_ = std::make_unique<QtKodNezet>(*PszeudoKod);
    watchTabla_ = std::make_unique<QtWatchTabla>(*WatchAblak);

    for (std::size_t i = 0; i < panelek_.size(); ++i) {
        panelek_[i] = new QLabel(this);
        panelek_[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        statusBar()->addWidget(panelek_[i]);
    }
    const std::array<int, 5> szelessegek = {130, 120, 100, 100, 60};
    // At least the designed widths; a wider type may widen a panel rather than cut its number.
    for (std::size_t i = 0; i < panelek_.size(); ++i) panelek_[i]->setMinimumWidth(szelessegek[i]);
    // The adapter receives the label pointers by value, so the array has to be filled first.
    allapotSor_ = std::make_unique<QtAllapotSor>(panelek_);
}

// The panels keep their designed places; on a screen too low for them the drawing area and the
// pseudo-code panel end where the window's client area ends, and the watch panel stays above it.
void TPFFaForm::panelekIgazitasa() {
    const QWidget* kozep = centralWidget();
    // If the central area is 60 pixels lower than KodMagassag, the pseudo-code panel becomes 60
    // lower and the watch panel moves up by 60, so their lower edges stay level.
    const int magassag = std::min(KodMagassag, kozep->height());
    Kep->resize(std::min(Kep->maximumWidth(), kozep->width()),
                std::min(Kep->maximumHeight(), kozep->height()));
    kodCsoport_->resize(kodCsoport_->width(), magassag);
    // The clamp keeps the height from going negative when less than 17 pixels are left.
    PszeudoKod->resize(PszeudoKod->width(), std::max(0, magassag - 17));
    // Moved before the visible part is worked out below, which reads the new y.
    watchCsoport_->move(0, std::max(0, magassag - WatchMagassag));
    // The pseudo-code panel covers the surface's right edge, the watch panel its lower left corner.
    Kep->lathatoBeallit(
        QSize(std::min(Kep->width(), kodCsoport_->x()), std::min(Kep->height(), watchCsoport_->y())));
}

// The central widget has no layout, so its panels must be placed again after every change of size.
void TPFFaForm::resizeEvent(QResizeEvent* esemeny) {
    QMainWindow::resizeEvent(esemeny);
    panelekIgazitasa();
}

// Copies the enabled and checked state of one command to its action. A command without an action
// in the map is skipped, so a change reported before the map is filled does no harm.
void TPFFaForm::parancsValtozott(TParancs p) {
    const auto hely = parancsAkciok_.find(p);
    if (hely == parancsAkciok_.end()) return;
    hely->second->setEnabled(parancsok_.engedelyezett(p));
    // setChecked does not emit triggered, so the handler is not started again. It also sets the
    // tick back if a click changed it but the command's mark stayed the same.
    if (hely->second->isCheckable()) hely->second->setChecked(parancsok_.jelolt(p));
}

void TPFFaForm::UjClick() {
    tovabbit([this] { dokumentum_->UjClick(); });
}

void TPFFaForm::MegnyitasClick() {
    tovabbit([this] { dokumentum_->MegnyitasClick(); });
}

void TPFFaForm::MentesClick() {
    // Saving does not go through tovabbit: neither the picture nor the view is refreshed after it.
    dokumentum_->MentesClick();
}

void TPFFaForm::MentesMaskentClick() {
    dokumentum_->MentesMaskentClick();
}

// The three key-list commands differ only in mod, which sets up the dialog and then picks the
// driver's call.
void TPFFaForm::kulcsLista(KulcsListaLogika::Mod mod) {
    const auto eredmeny = BeszurasTorlesForm->kerdez(mod, vezerlo_->AdatLista(), vezerlo_->BeszTorlLista());
    // Cancel gives no value and OK may give an empty list; in both cases the driver is not called.
    if (!eredmeny || eredmeny->empty()) return;
    tovabbit([&] {
        switch (mod) {
            case KulcsListaLogika::Mod::Beszuras:
                vezerlo_->Beszuras(*eredmeny);
                break;
            case KulcsListaLogika::Mod::Torles:
                vezerlo_->Torles(*eredmeny);
                break;
            case KulcsListaLogika::Mod::Modositas:
                vezerlo_->Modositas(*eredmeny);
                break;
        }
    });
}

void TPFFaForm::BeszurasClick() {
    kulcsLista(KulcsListaLogika::Mod::Beszuras);
}

void TPFFaForm::TorlesClick() {
    kulcsLista(KulcsListaLogika::Mod::Torles);
}

void TPFFaForm::ModositasClick() {
    kulcsLista(KulcsListaLogika::Mod::Modositas);
}

void TPFFaForm::BeallitasokClick() {
    // Without a tree there is nothing to preset from, so beallit is skipped.
    if (vezerlo_->VanFa()) BeallitasForm->beallit(vezerlo_->Szinek(), vezerlo_->CsuszkaPozicio());
    if (!BeallitasForm->kerdez()) return;
    const BeallitasLogika& beallitas = BeallitasForm->logika();
    // Both calls share one tovabbit, so the view is refreshed once, with the colours, the speed
    // and the layout all in place.
    tovabbit([&] {
        vezerlo_->BeallitasokAlkalmaz(beallitas.szinek(), beallitas.pozicio());
        vezerlo_->ElrendezesBeallit(beallitas.elrendezes());
    });
    // After BeallitasokAlkalmaz, since the tool bar's slider reads the interval back from the
    // driver.
    lepesek_->sebessegFrissit();
}

void TPFFaForm::mnuFeketemagassagClick() {
    tovabbit([this] { vezerlo_->FeketeMagassagClick(); });
}

void TPFFaForm::TartalomClick() {
    sugo_->tartalom();
}

void TPFFaForm::NevjegyClick() {
    // Lives on the stack: exec() returns only when the dialog is closed, and it is destroyed right
    // after.
    TNevjegyForm nevjegy(this);
    nevjegy.setFont(font());
    nevjegy.exec();
}

void TPFFaForm::LeptetClick() {
    tovabbit([this] { vezerlo_->LeptetClick(); });
}

void TPFFaForm::FaRajzolas() {
    tovabbit([this] { vezerlo_->FaRajzolas(); });
}

void TPFFaForm::GyorsRajzClick() {
    tovabbit([this] { vezerlo_->GyorsRajzClick(); });
}

void TPFFaForm::UjraClick() {
    tovabbit([this] { vezerlo_->UjraClick(); });
}

// Closes only if the document logic agrees. After a refusal the window stays open, and neither
// Leallit nor the closing of the help window is reached.
void TPFFaForm::closeEvent(QCloseEvent* esemeny) {
    if (dokumentum_->Bezarhato()) {
        // The run is stopped first, so that the driver does not go on stepping behind a closed
        // window.
        vezerlo_->Leallit();
        sugo_->ablak()->close();
        esemeny->accept();
    } else {
        esemeny->ignore();
    }
}

void TPFFaForm::contextMenuEvent(QContextMenuEvent* esemeny) {
    // popup() returns at once, unlike exec(); the chosen action arrives later through its own
    // connection. It expects screen coordinates, hence globalPos.
    PopupMenu->popup(esemeny->globalPos());
}

}  // namespace treeshow
