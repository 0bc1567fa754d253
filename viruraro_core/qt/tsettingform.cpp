/*
 * Builds the settings window from named controls and keeps it in step with a logic object that
 * holds the state. The object names link the two sides: a control's handler passes its name to the
 * logic, and Frissit finds the widget by the name the logic lists. Construction has a fixed order:
 * the controls are made, their names are collected, the logic is created from these names, the
 * lists are filled, and only then does Frissit show the first state. The form can also serve as
 * the provider of the file, font and highlight dialogs that the logic asks for.
 */
#include "viruraro_core/qt/tsettingform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <tuple>

#include "platform/widgets/magyarfajldialogus.h"
#include "viruraro_core/qt/tbetudialogus.h"
#include "viruraro_core/qt/tbetupanel.h"
#include "viruraro_core/qt/tmintakep.h"
#include "viruraro_core/qt/tsetkepform.h"
#include "viruraro_core/qt/utf8szoveg.h"

namespace viruraro {

namespace {

constexpr int MintaOldal = 20;

// Serves both opening and saving; mentes chooses the title and is passed on to the common dialog
// setup. Cancelling and an empty selection give the same answer, no value, so the caller has one
// case to handle.
std::optional<std::string> FajlValasztas(QWidget* szulo, bool mentes, const std::string& szuro,
                                         const std::filesystem::path& mappa) {
    // A relative folder is resolved against the current directory, and an empty one becomes the
    // current directory itself.
    QFileDialog dialogus(szulo, mentes ? QStringLiteral("Mentés másként") : QStringLiteral("Betöltés"),
                         QDir(Q(mappa.string())).absolutePath(), Q(szuro));
    // An existing file is overwritten, and the extension is added by the settings logic's own rule.
    platform::magyarFajlDialogus(dialogus, mentes);
    if (dialogus.exec() != QDialog::Accepted || dialogus.selectedFiles().isEmpty()) return std::nullopt;
    return S(dialogus.selectedFiles().constFirst());
}

QLabel* Felirat(const char* szoveg) {
    return new QLabel(QString::fromUtf8(szoveg));
}

}  // namespace

TSettingForm::TSettingForm(TRajzLogika& rajz, platform::UzenetAblakok& uzenetek, QWidget* szulo,
                           TSettingDialogusok* dialogusok)
    : QDialog(szulo) {
    Felepites();
    std::vector<std::string> nevek;
    // The search goes down through the group box as well, so nested controls are found. Labels,
    // layouts' helpers and the group box have no object name and drop out here.
    for (const QWidget* w : findChildren<QWidget*>()) {
        // Qt's own inner widgets carry names beginning with "qt_".
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QStringLiteral("qt_"))) {
            nevek.push_back(S(w->objectName()));
        }
    }
    logika_ = std::make_unique<TSettingLogika>(rajz, nevek, dialogusok ? *dialogusok : *this, uzenetek);
    for (const auto& v : logika_->Vezerlok()) {
        // Only list controls are looked up; for the other kinds the pointer stays null and the
        // loop goes on. The items must be in place before Frissit, since a combo box cannot select
        // an index it does not have. Adding items does not emit activated, so the handler stays
        // quiet.
        auto* lista = v.fajta == TVezerloFajta::Lista ? findChild<QComboBox*>(Q(v.nev)) : nullptr;
        if (!lista) continue;
        for (const auto& elem : v.lista.elemek) lista->addItem(Q(elem));
    }
    Frissit();
}

TSettingForm::~TSettingForm() = default;

// The handlers connected here use logika_, which does not exist yet. This works because they
// answer user events, which come after the constructor has created the logic.
void TSettingForm::Felepites() {
    setWindowTitle(QStringLiteral("Rajzbeállítások"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* csoport = new QGroupBox(QStringLiteral("Hálózati alapadatok"));
    auto* racs = new QGridLayout(csoport);
    racs->setHorizontalSpacing(10);
    racs->addWidget(Felirat("Alap"), 0, 1);
    racs->addWidget(Felirat("Aktuális"), 0, 2);
    racs->addWidget(Felirat("Előző"), 0, 3);
    racs->addWidget(Felirat("Azonosító"), 0, 4, 1, 2);
    const char* sorok[] = {"Pont", "Szakasz"};
    for (int sor = 1; sor <= 2; ++sor) {
        // The row number becomes part of the names: row 2 gets Image2_0, Image2_1, Image2_2,
        // CheckBox2 and Panel2. A changed name here must also be changed where the logic decodes
        // it.
        const QString s = QString::number(sor);
        racs->addWidget(Felirat(sorok[sor - 1]), sor, 0);
        for (int oszlop = 0; oszlop <= 2; ++oszlop) {
            auto* kep = new TMintaKep(MintaOldal);
            kep->setObjectName(QStringLiteral("Image%1_%2").arg(s).arg(oszlop));
            // The name is copied into the handler, so it does not depend on the loop's variables
            // later.
            kep->kattintas = [this, nev = S(kep->objectName())] {
                logika_->ImageClick(nev);
                Frissit();
            };
            racs->addWidget(kep, sor, 1 + oszlop, Qt::AlignLeft);
        }
        auto* jelolo = new QCheckBox;
        jelolo->setObjectName(QStringLiteral("CheckBox") + s);
        jelolo->setToolTip(QStringLiteral("Azonosítók kiírása"));
        // clicked is emitted for the user's action but not for setChecked, so showing the state in
        // Frissit does not come back here as a new choice.
        connect(jelolo, &QCheckBox::clicked, this, [this, nev = S(jelolo->objectName())](bool be) {
            logika_->CheckBoxKezelo(nev, be);
            Frissit();
        });
        racs->addWidget(jelolo, sor, 4);
        auto* panel = new TBetuPanel;
        panel->setObjectName(QStringLiteral("Panel") + s);
        panel->setFixedSize(33, 20);
        panel->setToolTip(QStringLiteral("Betűtípus"));
        panel->kattintas = [this, nev = S(panel->objectName())] {
            logika_->PanelKezelo(nev);
            Frissit();
        };
        racs->addWidget(panel, sor, 5);
    }
    const char* tippek[] = {"Felirat helyzete", "Felirat távolsága (képpont)"};
    for (int oszlop = 1; oszlop <= 2; ++oszlop) {
        auto* lista = new QComboBox;
        lista->setObjectName(QStringLiteral("ComboBox1_%1").arg(oszlop));
        lista->setToolTip(QString::fromUtf8(tippek[oszlop - 1]));
        lista->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        // A list of 41 distances scrolls instead of covering the screen.
        lista->setStyleSheet(QStringLiteral("combobox-popup: 0;"));
        connect(lista, &QComboBox::activated, this, [this, nev = S(lista->objectName())](int index) {
            logika_->ComboBoxKezelo(nev, index);
            Frissit();
        });
        // Both lists belong to the first row: ComboBox1_1 goes to column 6 and ComboBox1_2 to
        // column 7. The second row has no lists.
        racs->addWidget(lista, 1, 5 + oszlop);
    }
    // The empty last column takes the spare width, which keeps the controls together on the left.
    racs->setColumnStretch(8, 1);

    auto* gombok = new QHBoxLayout;
    for (auto [nev, felirat, kezelo] :
         {std::tuple{"ButtonBetolt", "Betöltés", &TSettingLogika::ButtonBetoltClick},
          std::tuple{"ButtonKiment", "Ment másként", &TSettingLogika::ButtonKimentClick},
          std::tuple{"ButtonAlapBe", "Alap be", &TSettingLogika::ButtonAlapBeClick},
          std::tuple{"ButtonAlapKi", "Alap ki", &TSettingLogika::ButtonAlapKiClick}}) {
        auto* g = new QPushButton(QString::fromUtf8(felirat));
        g->setObjectName(QString::fromUtf8(nev));
        // Push buttons in a dialog are auto-default unless told otherwise, and would take Enter
        // when focused. Turning this off leaves Enter to the OK button.
        g->setAutoDefault(false);
        // The member pointer is copied into k, so each button keeps its own command after the loop
        // has moved on.
        connect(g, &QPushButton::clicked, this, [this, k = kezelo] {
            ((*logika_).*k)();
            Frissit();
        });
        gombok->addWidget(g);
    }
    auto* ok = new QPushButton(QStringLiteral("OK"));
    ok->setObjectName(QStringLiteral("ButtonOk"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] {
        // The logic may refuse: on false the dialog stays open with the edits still in it.
        if (logika_->ButtonOkClick()) accept();
    });
    gombok->addWidget(ok);
    auto* megsem = new QPushButton(QStringLiteral("Mégsem"));
    megsem->setObjectName(QStringLiteral("ButtonMegsem"));
    megsem->setAutoDefault(false);
    connect(megsem, &QPushButton::clicked, this, &TSettingForm::Megsem);
    gombok->addWidget(megsem);

    auto* elrendezes = new QVBoxLayout(this);
    elrendezes->addWidget(csoport);
    elrendezes->addLayout(gombok);
    elrendezes->setSizeConstraint(QLayout::SetFixedSize);
}

// Copies the logic's whole state to the widgets after a change. The widget is found by name but
// cast by the kind the logic gives, without a check, so the name and kind in the logic must agree
// with the widget type created in Felepites.
void TSettingForm::Frissit() {
    setWindowTitle(Q(logika_->Felirat()));
    for (const auto& v : logika_->Vezerlok()) {
        QWidget* w = findChild<QWidget*>(Q(v.nev));
        if (!w) continue;
        switch (v.fajta) {
            case TVezerloFajta::Kep:
                static_cast<TMintaKep*>(w)->Mutat(v.minta);
                break;
            case TVezerloFajta::Panel:
                static_cast<TBetuPanel*>(w)->Mutat(Q(v.felirat), v.betu, v.lenyomott);
                w->setEnabled(v.engedelyezett);
                break;
            case TVezerloFajta::Jelolo: {
                auto* jelolo = static_cast<QCheckBox*>(w);
                // setChecked would emit toggled; the blocker keeps this silent, and the braces of
                // the case end its life before the next control.
                const QSignalBlocker blokk(jelolo);
                jelolo->setChecked(v.bejelolt);
                break;
            }
            case TVezerloFajta::Lista: {
                auto* lista = static_cast<QComboBox*>(w);
                const QSignalBlocker blokk(lista);
                // An index of -1 is valid here and leaves the box with nothing selected.
                lista->setCurrentIndex(v.lista.kijelolt);
                lista->setEnabled(v.engedelyezett);
                break;
            }
            case TVezerloFajta::Egyeb:
                break;
        }
    }
}

void TSettingForm::Megsem() {
    // The logic must hear of the cancel before the dialog closes; reject alone would only end the
    // dialog.
    logika_->ButtonMegsemClick();
    reject();
}

void TSettingForm::keyPressEvent(QKeyEvent* esemeny) {
    // Esc is the "Mégsem" button; closing by the frame is not.
    if (esemeny->key() == Qt::Key_Escape && esemeny->modifiers() == Qt::NoModifier) {
        // QDialog would answer Esc with reject directly and the logic would not be told, so the
        // key is caught before the base class sees it. Esc with a modifier still goes to the base
        // class.
        Megsem();
        return;
    }
    QDialog::keyPressEvent(esemeny);
}

std::optional<std::string> TSettingForm::Megnyitando(const std::string& szuro,
                                                     const std::filesystem::path& mappa) {
    return FajlValasztas(this, false, szuro, mappa);
}

std::optional<std::string> TSettingForm::Mentendo(const std::string& szuro,
                                                  const std::filesystem::path& mappa) {
    return FajlValasztas(this, true, szuro, mappa);
}

std::optional<TBetu> TSettingForm::Betu(const TBetu& kezdo) {
    Frissit();  // the panel shows itself pressed while the font dialog is open
    return TBetuDialogus::Valaszt(kezdo, this);
}

bool TSettingForm::Kiemeles(TSetKepLogika& kiemeles) {
    // The choices are written into kiemeles while the dialog is open, so on false it may already
    // hold changed values. The return value only says whether Ok closed the dialog.
    TSetKepForm dialogus(kiemeles, this);
    return dialogus.exec() == QDialog::Accepted;
}

}  // namespace viruraro
