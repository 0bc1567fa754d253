/*
 * Adds tools around the map window by hooking into it from outside: actions with shortcuts, extra
 * menu items, a status-bar label, a scale bar laid over the image and an event filter on the image
 * and its parent. The constructor wires everything and reads the bookmarks last. Commands the
 * window already has are run through their own menu actions, looked up by command, so keys and
 * mouse buttons obey the same enabled state. The picture export builds all its bytes in memory
 * first and writes the file only when that succeeded.
 */
#include "viruraro_core/qt/tterkepeszkozok.h"

#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QStatusBar>
#include <QSvgGenerator>
#include <cmath>

#include "platform/fajlmentes.h"
#include "platform/widgets/magyarfajldialogus.h"
#include "viruraro_core/qt/tfestorajzfelulet.h"
#include "viruraro_core/qt/timportparancs.h"
#include "viruraro_core/qt/tkepwidget.h"
#include "viruraro_core/qt/tkonyvjelzoform.h"
#include "viruraro_core/qt/tmeretaranyjel.h"
#include "viruraro_core/qt/trajzform.h"
#include "viruraro_core/qt/utf8szoveg.h"
#include "viruraro_core/terkeprajz.h"

namespace viruraro {

namespace {

constexpr const char* MentesCim = "Kép mentése";
constexpr int LegtobbMenuben = 20;  // bookmarks listed in the menu itself

}  // namespace

TTerkepEszkozok::TTerkepEszkozok(TRajzForm& ablak, TNavigalo& navigalo, platform::UzenetAblakok& uzenetek)
    : ablak_(ablak),
      navigalo_(navigalo),
      uzenetek_(uzenetek),
      konyvjelzok_(ablak.Logika(), navigalo, uzenetek) {
    // A third field, so the two panels of the window keep their texts.
    koordinatak_ = new QLabel(&ablak_);
    koordinatak_->setMinimumWidth(190);
    ablak_.statusBar()->addPermanentWidget(koordinatak_);

    TKepWidget* kep = ablak_.KepWidget();
    kep->setMouseTracking(true);
    // The image is watched for mouse and paint events, its parent for size changes, since the
    // scale bar is a child of the parent and is placed by the parent's height.
    kep->installEventFilter(this);
    QWidget* nezo = kep->parentWidget();
    nezo->installEventFilter(this);
    meretarany_ = new TMeretaranyJel(
        [this]() -> std::optional<double> {
            const auto& logika = ablak_.Logika();
            // Without points there is no map scale to compute, so the bar gets no value.
            if (logika.Halozat().PontSzam() == 0) return std::nullopt;
            return PontPerEgyseg(logika.Halozat(), logika.Nezet());
        },
        nezo);
    // Later placements come only from the parent's Resize events, so the first one has to be made
    // here.
    MeretaranyHely();
    meretarany_->raise();

    // The arrows and zoom keys call the navigator directly; Home and the Alt combinations go
    // through the menu items and do nothing when the item is absent or disabled.
    Billentyu(QKeySequence(Qt::Key_Left), {}, [this] { navigalo_.Eltolas(TIrany::Balra); });
    Billentyu(QKeySequence(Qt::Key_Right), {}, [this] { navigalo_.Eltolas(TIrany::Jobbra); });
    Billentyu(QKeySequence(Qt::Key_Up), {}, [this] { navigalo_.Eltolas(TIrany::Fel); });
    Billentyu(QKeySequence(Qt::Key_Down), {}, [this] { navigalo_.Eltolas(TIrany::Le); });
    Billentyu(QKeySequence(Qt::Key_Plus), QKeySequence(Qt::Key_Equal), [this] { navigalo_.Nagyitas(1); });
    Billentyu(QKeySequence(Qt::Key_Minus), {}, [this] { navigalo_.Nagyitas(-1); });
    Billentyu(QKeySequence(Qt::Key_Home), {}, [this] { MenuParancs(TParancs::Kezdokep); });
    Billentyu(QKeySequence(Qt::ALT | Qt::Key_Left), {}, [this] { MenuParancs(TParancs::Vissza); });
    Billentyu(QKeySequence(Qt::ALT | Qt::Key_Right), {}, [this] { MenuParancs(TParancs::Elore); });

    // "Kép mentése..." in the first menu, before "Kilépés" and its separator.
    if (!ablak_.menuBar()->actions().isEmpty()) {
        QMenu* elso = ablak_.menuBar()->actions().constFirst()->menu();
        auto* mentes = new QAction(QStringLiteral("Kép &mentése..."), elso);
        mentes->setObjectName(QStringLiteral("kepMentes"));
        mentes->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
        connect(mentes, &QAction::triggered, this, [this] {
            if (auto fajl = fajlKerdes()) KepMentes(*fajl);
        });
        // Stays null when the exit item is not found, and insertAction then appends at the end.
        // With a separator just before the exit item, the new item goes above that separator, so
        // the exit item stays set apart; with none, it goes right above the exit item.
        QAction* elotte = nullptr;
        if (QAction* kilepes = MenuAkcio(TParancs::Kilepes)) {
            const auto akciok = elso->actions();
            const auto i = akciok.indexOf(kilepes);
            elotte = i > 0 && akciok.at(i - 1)->isSeparator() ? akciok.at(i - 1) : kilepes;
        }
        elso->insertAction(elotte, mentes);
    }

    // A new network brings its folder's bookmarks.
    import_ = new TImportParancs(ablak_, uzenetek_, [this] {
        konyvjelzok_.Betoltes();
        MenuFrissites();
    });

    // The bookmarks' menu goes before the help menu, which stays the last.
    menu_ = new QMenu(QStringLiteral("&Könyvjelzők"), &ablak_);
    // Found by content, not by position: the top-level menu that holds the help command. If there
    // is none, null makes insertMenu append the bookmarks' menu as the last one.
    QAction* sugoMenu = nullptr;
    if (QAction* sugo = MenuAkcio(TParancs::Sugo)) {
        for (QAction* fo : ablak_.menuBar()->actions()) {
            if (fo->menu() && fo->menu()->actions().contains(sugo)) sugoMenu = fo;
        }
    }
    ablak_.menuBar()->insertMenu(sugoMenu, menu_);
    connect(menu_, &QMenu::aboutToShow, this, &TTerkepEszkozok::MenuFrissites);

    nevKerdes = [this]() -> std::optional<std::string> {
        QInputDialog dialogus(&ablak_, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint |
                                           Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                           Qt::WindowCloseButtonHint);
        dialogus.setWindowTitle(QStringLiteral("Nézet mentése"));
        dialogus.setLabelText(QStringLiteral("A könyvjelző neve:"));
        dialogus.setOkButtonText(QStringLiteral("OK"));
        dialogus.setCancelButtonText(QStringLiteral("Mégse"));
        // Room for the title and a long name, and a fixed size both ways: nothing to maximize.
        dialogus.findChild<QLineEdit*>()->setMinimumWidth(340);
        dialogus.layout()->setSizeConstraint(QLayout::SetFixedSize);
        if (dialogus.exec() != QDialog::Accepted) return std::nullopt;
        return S(dialogus.textValue());
    };
    fajlKerdes = [this]() -> std::optional<QString> {
        // The dialog opens in the map's folder, made absolute because the stored path may be
        // relative.
        QFileDialog dialogus(&ablak_, QString::fromUtf8(MentesCim),
                             QDir(Q(ablak_.Logika().Mappa().string())).absolutePath());
        platform::magyarFajlDialogus(dialogus, true);
        const QStringList szurok{QStringLiteral("PNG kép (*.png)"), QStringLiteral("SVG rajz (*.svg)")};
        dialogus.setNameFilters(szurok);
        dialogus.setDefaultSuffix(QStringLiteral("png"));
        dialogus.selectFile(QStringLiteral("terkep.png"));
        // Choosing the other type changes the name's extension with it.
        connect(&dialogus, &QFileDialog::filterSelected, &dialogus, [&](const QString& szuro) {
            const QString kiterjesztes =
                szuro == szurok.at(1) ? QStringLiteral("svg") : QStringLiteral("png");
            dialogus.setDefaultSuffix(kiterjesztes);
            // Only the last extension is replaced: "terkep.png" becomes "terkep.svg", and
            // "a.b.png" becomes "a.b.svg". With no name selected there is nothing to rename and
            // only the default suffix changes.
            const QString nev = QFileInfo(dialogus.selectedFiles().value(0)).completeBaseName();
            if (!nev.isEmpty()) dialogus.selectFile(nev + QLatin1Char('.') + kiterjesztes);
        });
        if (dialogus.exec() != QDialog::Accepted || dialogus.selectedFiles().isEmpty()) return std::nullopt;
        return dialogus.selectedFiles().constFirst();
    };

    // Loaded before the menu is filled, because the menu lists what the bookmark logic holds at
    // that moment.
    konyvjelzok_.Betoltes();
    MenuFrissites();
}

TTerkepEszkozok::~TTerkepEszkozok() = default;

// Makes an action that sits in no menu. It has to be added to the window itself, otherwise its
// shortcut would have no widget to be active in. An empty second key means a single shortcut.
QAction* TTerkepEszkozok::Billentyu(const QKeySequence& elso, const QKeySequence& masodik,
                                    std::function<void()> teendo) {
    auto* a = new QAction(&ablak_);
    a->setShortcuts(masodik.isEmpty() ? QList<QKeySequence>{elso} : QList<QKeySequence>{elso, masodik});
    a->setShortcutContext(Qt::WindowShortcut);
    connect(a, &QAction::triggered, this, std::move(teendo));
    ablak_.addAction(a);
    return a;
}

// The configuration gives the name of the command's menu item, and the window's action is found by
// that object name. Null when the program's menus do not have the command, so callers must check.
QAction* TTerkepEszkozok::MenuAkcio(TParancs parancs) const {
    for (const auto& menu : ablak_.Logika().Konfig().menuk) {
        for (const auto& p : menu.pontok) {
            if (p.parancs == parancs) return ablak_.findChild<QAction*>(Q(p.nev));
        }
    }
    return nullptr;
}

void TTerkepEszkozok::MenuParancs(TParancs parancs) {
    // The same command as the menu item, and only while the item is enabled.
    QAction* a = MenuAkcio(parancs);
    if (a && a->isEnabled()) a->trigger();
}

void TTerkepEszkozok::MenuFrissites() {
    // Clearing also deletes the menu's own actions together with their shortcuts, so both fixed
    // items are made anew each time. This is also why the constructor fills the menu at once:
    // Ctrl+D and Ctrl+K have to work before the menu is first opened.
    menu_->clear();
    QAction* mentes =
        menu_->addAction(QStringLiteral("&Nézet mentése..."), this, &TTerkepEszkozok::NezetMentese);
    mentes->setObjectName(QStringLiteral("nezetMentese"));
    mentes->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    QAction* lista =
        menu_->addAction(QStringLiteral("&Könyvjelzők..."), this, &TTerkepEszkozok::KonyvjelzoLista);
    lista->setObjectName(QStringLiteral("konyvjelzoLista"));
    lista->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    const auto& elemek = konyvjelzok_.Konyvjelzok().Lista();
    if (!elemek.empty()) menu_->addSeparator();
    for (std::size_t i = 0; i < elemek.size() && i < LegtobbMenuben; ++i) {
        // The action keeps the bookmark's index, not the bookmark, so the menu has to be rebuilt
        // after the list changes; saving, the list dialog, the import and opening the menu all do
        // so.
        QAction* a = menu_->addAction(Q(elemek[i].nev), this, [this, i] { konyvjelzok_.Ugras(i); });
        a->setEnabled(konyvjelzok_.UgrasEngedelyezett());
    }
}

void TTerkepEszkozok::NezetMentese() {
    ablak_.Logika().FuggoRajzolas();
    // Calling an empty std::function would throw, so without a question set nothing is saved.
    if (!nevKerdes) return;
    if (auto nev = nevKerdes()) {
        konyvjelzok_.Mentes(*nev);
        MenuFrissites();
    }
}

void TTerkepEszkozok::KonyvjelzoLista() {
    TKonyvjelzoForm dialogus(konyvjelzok_, uzenetek_, &ablak_);
    dialogus.exec();
    MenuFrissites();
}

void TTerkepEszkozok::MeretaranyHely() {
    const QWidget* nezo = meretarany_->parentWidget();
    // Keeps the bar 8 pixels from the left and bottom edges: in a parent 400 high, a bar 30 high
    // gets y = 362. In a parent too low for it, y stops at 0 and the top of the bar stays visible.
    meretarany_->move(8, std::max(0, nezo->height() - meretarany_->height() - 8));
}

// Watches the events and lets them go on to the widgets; the one exception is a press of the back
// or forward button, which ends here.
bool TTerkepEszkozok::eventFilter(QObject* objektum, QEvent* esemeny) {
    TKepWidget* kep = ablak_.KepWidget();
    if (objektum == kep) {
        switch (esemeny->type()) {
            case QEvent::MouseMove: {
                const QPoint hely = static_cast<QMouseEvent*>(esemeny)->position().toPoint();
                const auto& logika = ablak_.Logika();
                if (logika.Halozat().PontSzam() > 0) {
                    const auto p = KepbolTerkep(logika.Halozat(), logika.Nezet(), hely.x(), hely.y());
                    // Rounded to the nearest whole map unit, halves away from zero: 12.5 shows as
                    // 13 and -12.5 as -13.
                    koordinatak_->setText(QStringLiteral("X: %1  Y: %2")
                                              .arg(static_cast<long long>(std::llround(p.x)))
                                              .arg(static_cast<long long>(std::llround(p.y))));
                }
                break;
            }
            case QEvent::Leave:
                koordinatak_->clear();
                break;
            case QEvent::Paint:
                // A zoom or a new map repaints the image, so refreshing here keeps the bar in step
                // without each command having to tell it.
                meretarany_->Frissites();
                break;
            case QEvent::MouseButtonPress: {
                const auto gomb = static_cast<QMouseEvent*>(esemeny)->button();
                if (gomb == Qt::BackButton || gomb == Qt::ForwardButton) {
                    MenuParancs(gomb == Qt::BackButton ? TParancs::Vissza : TParancs::Elore);
                    // Consumed even when the menu item is disabled, so the image never takes these
                    // buttons for a press of its own.
                    return true;
                }
                break;
            }
            default:
                break;
        }
    } else if (objektum == kep->parentWidget() && esemeny->type() == QEvent::Resize) {
        MeretaranyHely();
    }
    return QObject::eventFilter(objektum, esemeny);
}

bool TTerkepEszkozok::KepMentes(QString fajl) {
    // Must come before the existence check, so that the question is about the file really written:
    // "terkep" is checked as "terkep.png". Another extension, such as ".jpg", is kept but the
    // content is still PNG.
    if (QFileInfo(fajl).suffix().isEmpty()) fajl += QStringLiteral(".png");
    if (QFileInfo::exists(fajl) &&
        uzenetek_.kerdez(MentesCim, "A(z) \"" + S(fajl) + "\" fájl már létezik. Felülírja?",
                         platform::KerdesGombok::IgenNem) != platform::Valasz::Igen) {
        return false;
    }
    ablak_.Logika().FuggoRajzolas();
    const bool svg = QFileInfo(fajl).suffix().compare(QStringLiteral("svg"), Qt::CaseInsensitive) == 0;
    const QByteArray adat = svg ? SvgKep() : PngKep();
    // Empty bytes mean the picture failed, and the file is then not touched, so an existing one
    // keeps its content. In both branches a value in hiba is the message to show, and no value
    // means success.
    const auto hiba = adat.isEmpty()
                          ? std::optional<std::string>("A kép nem készült el: " + S(fajl))
                          : platform::fajlMentes(S(fajl), std::string_view(adat.constData(), adat.size()));
    if (!hiba) return true;
    uzenetek_.mutat(platform::UzenetTipus::Hiba, MentesCim, *hiba);
    return false;
}

// Saves the window's image as it stands, while SvgKep draws the map again as vectors.
QByteArray TTerkepEszkozok::PngKep() const {
    QByteArray adat;
    QBuffer ki(&adat);
    ki.open(QIODevice::WriteOnly);
    if (!ablak_.Kep().save(&ki, "PNG")) return {};
    return adat;
}

QByteArray TTerkepEszkozok::SvgKep() const {
    QByteArray adat;
    QBuffer ki(&adat);
    ki.open(QIODevice::WriteOnly);
    const int W = ablak_.Logika().Nezet().W, H = ablak_.Logika().Nezet().H;
    QSvgGenerator svg;
    svg.setOutputDevice(&ki);
    svg.setSize(QSize(W, H));
    svg.setViewBox(QRect(0, 0, W, H));
    // The window's own resolution makes fonts sized in points come out as large, in pixels, as on
    // the screen.
    svg.setResolution(ablak_.logicalDpiX());
    svg.setTitle(QStringLiteral("Nagyítás demonstráció"));
    QPainter festo;
    if (!festo.begin(&svg)) return {};
    TFestoRajzFelulet felulet(festo, W, H);
    TerkepRajz(ablak_.Logika(), felulet);
    // The generator completes the document when painting ends, so this has to come before the
    // bytes are returned.
    festo.end();
    return adat;
}

}  // namespace viruraro
