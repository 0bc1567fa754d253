#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "platform/uzenetek.h"
#include "viruraro_core/navigacio.h"
#include "viruraro_core/tkonyvjelzologika.h"

class QAction;
class QLabel;
class QMenu;

namespace viruraro {

class TRajzForm;
class TMeretaranyJel;
class TImportParancs;

// What the map window offers beyond its own commands: keyboard navigation (arrows, "+", "−",
// Home; Alt+arrows and the mouse's back and forward buttons for "Vissza" and "Előre" where the
// program has them), the map position under the pointer in a third status-bar field, the scale
// bar, "Könyvjelzők", "Kép mentése..." and the OpenStreetMap import. Create it after the window's start-up
// (the bookmarks are read from the folder the map came from) and end it before the window.
class TTerkepEszkozok final : public QObject {
    Q_OBJECT
public:
    TTerkepEszkozok(TRajzForm& ablak, TNavigalo& navigalo, platform::UzenetAblakok& uzenetek);
    ~TTerkepEszkozok() override;

    // Asks for a bookmark name (empty: cancelled); a test may replace it.
    std::function<std::optional<std::string>()> nevKerdes;
    // Asks for the export file (empty: cancelled); a test may replace it.
    std::function<std::optional<QString>()> fajlKerdes;

    void NezetMentese();
    void KonyvjelzoLista();
    // Writes the view: SVG for a ".svg" name, otherwise PNG (".png" added when there is no
    // extension). An existing file is overwritten only after a question. False when nothing was
    // written (the message has been shown).
    bool KepMentes(QString fajl);

    // Adds "Súgó" with "Tartalom" (F1): the program's help pages in the folder.

    TKonyvjelzoLogika& Konyvjelzok() { return konyvjelzok_; }
    QLabel* KoordinataMezo() const { return koordinatak_; }
    TMeretaranyJel* Meretarany() const { return meretarany_; }
    TImportParancs* Import() const { return import_; }
    QMenu* KonyvjelzoMenu() const { return menu_; }

protected:
    bool eventFilter(QObject* objektum, QEvent* esemeny) override;

private:
    QAction* Billentyu(const QKeySequence& elso, const QKeySequence& masodik, std::function<void()> teendo);
    QAction* MenuAkcio(TParancs parancs) const;
    void MenuParancs(TParancs parancs);
    void MenuFrissites();
    void MeretaranyHely();
    // The picture's bytes; empty when it could not be made.
    QByteArray PngKep() const;
    QByteArray SvgKep() const;

    TRajzForm& ablak_;
    TNavigalo& navigalo_;
    platform::UzenetAblakok& uzenetek_;
    TKonyvjelzoLogika konyvjelzok_;
    QLabel* koordinatak_;
    TMeretaranyJel* meretarany_;
    QMenu* menu_;
    TImportParancs* import_;
};

}  // namespace viruraro
