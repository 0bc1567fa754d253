#pragma once

#include <functional>
#include <memory>

#include <QTransform>
#include <QWidget>

#include "tippkaro/net/tasztalnezet.h"
#include "tippkaro/table/qt/teredmenyablak.h"
#include "tippkaro/table/qt/tpontozolapablak.h"
#include "tippkaro/table/qt/tqtegyszeriidozito.h"
#include "tippkaro/table/qt/tutesablak.h"
#include "tippkaro/table/tasztal.h"
#include "tippkaro/table/tasztalablak.h"

class QLineEdit;
class QPainter;
class QListWidget;
class QPushButton;

namespace tippkaro {

// The green card table, the central widget of the main window: draws the table model, holds the
// chat list and input and the "Játék megszakítása" and "Tovább" buttons, and owns the bid dialog
// and the results window.
class TKartyaAsztal : public QWidget, public TAsztalNezet, private TAsztalAblak {
    Q_OBJECT
public:
    explicit TKartyaAsztal(QWidget* szulo = nullptr);
    ~TKartyaAsztal() override;

    // Game events, set by the game flow. Each runs after the movements queued before it.
    // A double-click on a shown hand picture, with its tag 100 x seat + slot.
    std::function<void(int tag)> LapDuplaKatt;
    // The bid pressed in the dialog; the dialog has closed itself.
    std::function<void(int tipp)> UtesValasztva;
    // The dialog's bar ran out and it has closed itself: the beginner computer bids for the player.
    std::function<void()> UtesIdoLejart;
    // The results window has closed; the chat list is already empty.
    std::function<void()> EredmenyBezarva;

    // Movements end at once (tests).
    void Azonnali(bool azonnali) { asztal_.Azonnali(azonnali); }
    const TAsztal& Asztal() const { return asztal_; }
    // The cards the rule forbids are dimmed in the own turn (a setting).
    void TiltottLapokHalvanyan(bool halvanyit) {
        halvanyit_ = halvanyit;
        update();
    }
    // Each trick card in front of its player (a setting); off: the trick places in play order.
    void LapokJatekosElott(bool elotte) { asztal_.LapokJatekosElott(elotte); }
    // The own hand sorted by suit and rank on the table (a setting).
    void KezRendezes(bool rendezett) { asztal_.KezRendezes(rendezett); }
    // The table's coordinates on the widget: scaled uniformly and centred.
    QTransform Atalakitas() const;
    QPoint AsztalPont(QPointF ablakPont) const;
    // The screen position of the bid dialog's frame of the given size.
    QPoint UtesAblakHelye(QSize keret) const;
    QSize sizeHint() const override;

    // Status panel 0-2 as last set.
    QString AllapotSzoveg(int panel) const;

    QListWidget* ChatLista() const { return chat_; }
    QLineEdit* ChatUzen() const { return chatUzen_; }
    QPushButton* MegszakitGomb() const { return megszakit_; }
    QPushButton* LeptetoGomb() const { return leptet_; }
    QPushButton* UtolsoUtesGomb() const { return utolso_; }
    // Held down, it shows the last trick as the button does.
    static constexpr Qt::Key UtolsoUtesBillentyu = Qt::Key_F3;
    TUtesAblak* UtesAblak() const { return utesAblak_; }
    TEredmenyAblak* EredmenyAblak() const { return eredmenyAblak_; }
    TPontozolapAblak* PontozolapAblak() const { return pontozolap_.get(); }
    // "Pontozólap": the score sheet of the running or the last game.
    void PontozolapMutat();

    // TAsztalNezet
    void LapLeoszt(int szek, int hely, std::string_view kod) override { asztal_.LapLeoszt(szek, hely, kod); }
    void AduLeoszt(std::string_view kod) override { asztal_.AduLeoszt(kod); }
    void LapDob(int szek, int hely, std::string_view kod) override { asztal_.LapDob(szek, hely, kod); }
    void TalonUrit(int nyertes) override { asztal_.TalonUrit(nyertes); }
    void AsztalUrit(int osztoSzek) override { asztal_.AsztalUrit(osztoSzek); }
    void PakliMutat(bool lathato) override { asztal_.PakliMutat(lathato); }
    void OsztoJel(int szek) override { asztal_.OsztoJel(szek); }
    void UtesSzam(int szek, int utesek) override { asztal_.UtesSzam(szek, utesek); }
    void NevTabla(int szek, std::string_view nev, bool sajat) override { asztal_.NevTabla(szek, nev, sajat); }
    void PontCella(int szek, TPontOszlop oszlop, std::string_view szoveg) override {
        asztal_.PontCella(szek, oszlop, szoveg);
    }
    void Allapot(int panel, std::string_view szoveg) override { asztal_.Allapot(panel, szoveg); }
    void ChatFogad(std::string_view sor) override { asztal_.ChatFogad(sor); }
    void IdoCsik(int szek, int ertek, bool lathato) override { asztal_.IdoCsik(szek, ertek, lathato); }
    void IdoCsikMaximum(int reakcioIdo) override { asztal_.IdoCsikMaximum(reakcioIdo); }
    void LeptetGomb(bool lathato, bool engedelyezett) override { asztal_.LeptetGomb(lathato, engedelyezett); }
    void UtesAblakMegjelenit(int lapok, int tiltott, bool visszaszamol) override {
        asztal_.UtesAblakMegjelenit(lapok, tiltott, visszaszamol);
    }
    void UtesAblakBezar() override { asztal_.UtesAblakBezar(); }
    void SajatLapra(const std::array<TLapTiltas, 10>& tiltasok) override { asztal_.SajatLapra(tiltasok); }
    void PontozolapUrit() override { asztal_.PontozolapUrit(); }
    void PontozolapSor(const TLeosztasEredmeny& sor) override { asztal_.PontozolapSor(sor); }
    void EredmenyMutat() override { asztal_.EredmenyMutat(); }
    // Both also disable "Játék megszakítása" and the chat input.
    void JatekVege() override;
    void Alaphelyzet() override;
    void Utana(std::function<void()> f) override { asztal_.Utana(std::move(f)); }

    // Help topic of the bid dialog and the results window.
    static constexpr int SugoTema = 7;

signals:
    void allapotValtozott(int panel, const QString& szoveg);
    void megszakitKattint();
    void tovabbKattint();
    // Enter in the chat input; the text stays there until the receiver clears it.
    void chatUzenEnter(const QString& szoveg);
    // F1 in the bid dialog or the results window.
    void sugoKeres(int tema);

protected:
    void paintEvent(QPaintEvent* esemeny) override;
    void mouseDoubleClickEvent(QMouseEvent* esemeny) override;
    void keyPressEvent(QKeyEvent* esemeny) override;
    void keyReleaseEvent(QKeyEvent* esemeny) override;
    void resizeEvent(QResizeEvent* esemeny) override;
    bool event(QEvent* esemeny) override;

private:
    // TAsztalAblak
    void Frissit() override;
    void AllapotValtozott(int panel, std::string_view szoveg) override;
    void Figyelem() override;
    void ChatSor(std::string_view sor) override;
    void ChatUrit() override;
    void UtesAblakNyit(int lapok, int tiltott, int reakcioIdo, bool visszaszamol) override;
    void UtesAblakZar() override;
    void EredmenyAblakNyit(const std::vector<TEredmenySor>& sorok) override;

    QString Sugo(QPoint hely) const;
    // The child widgets follow the table's scale.
    void Meretez();
    void NevTablaRajzol(QPainter& festo, int szek) const;
    void UtolsoUtesRajzol(QPainter& festo) const;

    TQtEgyszeriIdozito idozito_;
    TAsztal asztal_;
    QListWidget* chat_;
    QLineEdit* chatUzen_;
    QPushButton* megszakit_;
    QPushButton* leptet_;
    QPushButton* utolso_;
    TUtesAblak* utesAblak_;
    TEredmenyAblak* eredmenyAblak_;
    bool halvanyit_ = true;
    std::unique_ptr<TPontozolapAblak> pontozolap_;
};

}  // namespace tippkaro
