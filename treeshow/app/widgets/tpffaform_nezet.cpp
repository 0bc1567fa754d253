// The main window's view additions: the rules panel, NIL leaves, fitting and picture export.
#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>

#include "platform/fajlmentes.h"
#include "platform/widgets/magyarfajldialogus.h"
#include "treeshow/app/widgets/tkepmentesform.h"
#include "treeshow/app/widgets/tkeppanel.h"
#include "treeshow/app/widgets/tpffaform.h"
#include "treeshow/app/widgets/tsugo.h"
#include "treeshow/app/widgets/tszabalypanel.h"
#include "treeshow/engine/qt/trajzkeszito.h"
#include "treeshow/engine/rajznaplo.h"

namespace treeshow {

namespace {
constexpr int SugoKepMentes = 17;
constexpr int SugoSzabalyok = 41;
constexpr int SugoNezet = 42;

// Folders and pictures by their Hungarian names in the file dialog.
class KepTipusok final : public QFileIconProvider {
public:
    // The suffix is lowercased first, so "fa.PNG" and "fa.png" get the same name. Other file types
    // keep Qt's own description.
    QString type(const QFileInfo& info) const override {
        if (info.isDir()) return QStringLiteral("Mappa");
        const QString kiterjesztes = info.suffix().toLower();
        if (kiterjesztes == QLatin1String("png")) return QStringLiteral("PNG kép");
        if (kiterjesztes == QLatin1String("svg")) return QStringLiteral("SVG rajz");
        return QFileIconProvider::type(info);
    }
};
}  // namespace

void TPFFaForm::nezetEpitese() {
    // vaszon_ and naplo_ are dereferenced here, so both must exist before this runs. The driver
    // need not: the lambda looks at vezerlo_ on each call and gives a null tree until there is
    // one.
    keszito_ = std::make_unique<TRajzKeszito>(*vaszon_, *naplo_);
    Kep->nezet(keszito_.get(),
               [this]() -> const TPFFa* { return vezerlo_ ? vezerlo_->FaMutato() : nullptr; });

    SzabalyPanel = new TSzabalyPanel(this);
    SzabalyPanel->setFont(font());
    addDockWidget(Qt::RightDockWidgetArea, SzabalyPanel);
    // Hidden before its toggle action is connected below. The slot reads NilLevelek and Illesztes,
    // which get their values only after that connect, so nothing may toggle the panel in between.
    SzabalyPanel->hide();
    TSugo::kornyezet(SzabalyPanel, SugoSzabalyok);
    SzabalyokMutat = SzabalyPanel->toggleViewAction();
    SzabalyokMutat->setText(QStringLiteral("&Szabályok panel"));
    TSugo::kornyezet(SzabalyokMutat, SugoSzabalyok);
    connect(SzabalyokMutat, &QAction::toggled, this, [this] { nezetValtozott(); });
    NilLevelek = parancs(QStringLiteral("&NIL levelek"), -1, SugoNezet, &TPFFaForm::nezetValtozott);
    NilLevelek->setCheckable(true);
    Illesztes = parancs(QStringLiteral("&Illesztés"), -1, SugoNezet, &TPFFaForm::nezetValtozott);
    Illesztes->setCheckable(true);
    KepMentes = parancs(QStringLiteral("Ké&p mentése..."), -1, SugoKepMentes, &TPFFaForm::KepMentesClick);

    // File menu: before "Kilépés"; the view menu goes before the help menu.
    const QList<QAction*> menuk = menuBar()->actions();
    // Relies on the menu bar being built already, with the menu holding Kilepes first and the help
    // menu last. Both inserts go directly before Kilepes, so the order becomes KepMentes,
    // separator, Kilepes.
    QMenu* fajl = menuk.constFirst()->menu();
    fajl->insertAction(Kilepes, KepMentes);
    fajl->insertSeparator(Kilepes);
    auto* nezet = new QMenu(QStringLiteral("&Nézet"), menuBar());
    nezet->addActions({SzabalyokMutat, NilLevelek, Illesztes});
    menuBar()->insertMenu(menuk.constLast(), nezet);

    KepMentesForm = new TKepMentesForm(this);
    KepMentesForm->setWindowModality(Qt::WindowModal);
    KepMentesForm->setFont(font());
    TSugo::kornyezet(KepMentesForm, SugoKepMentes);
}

// The rings show only while the panel that explains them does.
void TPFFaForm::nezetValtozott() {
    Kep->rategBeallit({.nilLevelek = NilLevelek->isChecked(), .szabalyok = SzabalyokMutat->isChecked()});
    Kep->illesztesBeallit(Illesztes->isChecked());
    nezetFrissit();
}

// A hidden rules panel is skipped and may hold old results. Showing it fires toggled, which comes
// back here through nezetValtozott and fills it from the current tree.
void TPFFaForm::nezetFrissit() {
    if (!vezerlo_) return;
    if (SzabalyokMutat->isChecked()) SzabalyPanel->frissit(vezerlo_->FaMutato());
    Kep->update();
}

void TPFFaForm::KepMentesClick() {
    const auto valasztas = KepMentesForm->kerdez();
    if (!valasztas) return;
    QFileDialog dialogus(
        this, QStringLiteral("Kép mentése"), QDir::currentPath(),
        valasztas->svg ? QStringLiteral("SVG rajzok (*.svg)") : QStringLiteral("PNG képek (*.png)"));
    KepTipusok tipusok;
    // The dialog does not take ownership of the provider, so tipusok has to stay alive through
    // exec().
    dialogus.setIconProvider(&tipusok);
    platform::magyarFajlDialogus(dialogus, true);
    // Completes a name typed without an extension: "fa" becomes "fa.svg" or "fa.png" according to
    // the chosen format.
    dialogus.setDefaultSuffix(valasztas->svg ? QStringLiteral("svg") : QStringLiteral("png"));
    if (dialogus.exec() != QDialog::Accepted || dialogus.selectedFiles().isEmpty()) return;
    const QString fajl = dialogus.selectedFiles().constFirst();
    // From here on the format is what svgFajl returns for the name and the choice together, not
    // the choice alone.
    const bool svg = TKepMentesForm::svgFajl(fajl, valasztas->svg);
    if (QFileInfo::exists(fajl)) {
        const std::string nev = QFileInfo(fajl).fileName().toStdString();
        // Any answer other than Igen leaves the existing file untouched and ends the command.
        if (uzenetek_.kerdez("Megerősítés", "A (" + nev + ") fájl már létezik.\nLecseréli?",
                             platform::KerdesGombok::IgenNem) != platform::Valasz::Igen)
            return;
    }
    KepMentese(fajl, valasztas->skala, svg);
}

// Needs vezerlo_ to be set. The picture is built completely in memory before the file is touched,
// so a failed drawing never reaches fajlMentes.
bool TPFFaForm::KepMentese(const QString& fajl, double skala, bool svg) {
    const TPFFa* fa = vezerlo_->FaMutato();
    const TRateg rateg = Kep->rateg();
    // When fitting, the area is computed from the tree and its layer; otherwise it is the drawing
    // surface.
    const TTeglalap terulet = Kep->illesztes() ? keszito_->Terulet(fa, rateg) : keszito_->Felulet();
    const QByteArray adat =
        svg ? keszito_->Svg(fa, rateg, terulet, skala) : keszito_->Png(fa, rateg, terulet, skala);
    // Stays empty on success. An empty byte array and an error text from fajlMentes both end up
    // here, so one message box serves both failures.
    std::optional<std::string> hiba;
    if (adat.isEmpty()) {
        hiba = "A kép nem készült el: " + QDir::toNativeSeparators(fajl).toStdString();
    } else {
        hiba = platform::fajlMentes(fajl.toStdString(), std::string_view(adat.constData(), adat.size()));
    }
    if (!hiba) return true;
    uzenetek_.mutat(platform::UzenetTipus::Hiba, "Hiba", *hiba);
    return false;
}

}  // namespace treeshow
