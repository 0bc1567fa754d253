/*
 * Joins the slot machine's rules to Qt widgets. The window owns the timer, the message box wrapper
 * and the game, and the game holds references to the other two. A result text travels from the
 * game through FrissitoUzenetek to the message boxes that the caller supplied. The accessors let a
 * caller operate the widgets and read the game's state.
 */
#pragma once

#include <QWidget>
#include <array>

#include "platform/uzenetek.h"
#include "porgeto/ablak/kombimodell.h"
#include "porgeto/ablak/legordulolista.h"
#include "porgeto/ablak/qtidozito.h"
#include "porgeto/felkarurablo.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace porgeto {

// The slot machine's window: shows the game's state and forwards every click to it.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(platform::UzenetAblakok& uzenetek, QWidget* szulo = nullptr);

    // Const, so a caller can read the state but has to go through the widgets to change it.
    const FelkaruRablo& jatek() const { return jatek_; }
    QPushButton* startGomb() const { return Start; }
    QPushButton* stopGomb() const { return Stop; }
    // hely must be 1 to KerekMeret, as slot 1 is element 0; nothing is checked here.
    QToolButton* kerekGomb(int hely) const { return Kerek[hely - 1]; }
    QToolButton* nyeroGomb(int hely) const { return Nyerok[hely - 1]; }
    // The conversion to QComboBox needs the complete LegorduloLista type, so its header is
    // included rather than a forward declaration.
    QComboBox* tetLista() const { return Tet; }
    QComboBox* idoLista() const { return Ido; }
    QLineEdit* penzMezo() const { return Penz; }

private:
    // Shows the window's state before every message box, so that the buttons the game has just
    // switched look right while the box waits for the player.
    class FrissitoUzenetek final : public platform::UzenetAblakok {
    public:
        FrissitoUzenetek(TForm1& ablak, platform::UzenetAblakok& uzenetek)
            : ablak_(ablak), uzenetek_(uzenetek) {}
        void mutat(platform::UzenetTipus tipus, const std::string& cim, const std::string& szoveg) override;
        platform::Valasz kerdez(const std::string& cim, const std::string& szoveg,
                                platform::KerdesGombok gombok) override;

    private:
        // Both are references, so the window and the wrapped message boxes must outlive this
        // object.
        TForm1& ablak_;
        platform::UzenetAblakok& uzenetek_;
    };

    void FormCreate();
    void frissit();
    void listaFrissit(QComboBox* lista, KombiModell* modell, const Kombi& kombi);

    // The timer and uzenetek_ stand before jatek_ because members are built in this order and the
    // game's constructor already calls intervallum. Destruction runs backwards, so the game goes
    // first.
    QtIdozito Idozito;
    FrissitoUzenetek uzenetek_;
    FelkaruRablo jatek_;

    std::array<QToolButton*, FelkaruRablo::SzimbolumSzam> Keszlet{};
    std::array<QToolButton*, FelkaruRablo::KerekMeret> Kerek{};
    std::array<QToolButton*, FelkaruRablo::NyeroSzam> Nyerok{};
    QPushButton* Kijelzo = nullptr;
    LegorduloLista* Ido = nullptr;
    QLineEdit* Penz = nullptr;
    LegorduloLista* Tet = nullptr;
    QPushButton* Start = nullptr;
    QPushButton* Stop = nullptr;
    KombiModell* idoModell = nullptr;
    KombiModell* tetModell = nullptr;
    bool frissul = false;
};

}  // namespace porgeto
