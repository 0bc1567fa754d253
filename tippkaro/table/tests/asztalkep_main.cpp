// Shows the card table in the middle of a deal on a real display, to look at it by eye.
// Arguments: "utes" opens the bid dialog, "eredmeny" the results window.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>

#include "tippkaro/game/szabalyoslap.h"
#include "tippkaro/table/qt/tkartyaasztal.h"

using namespace tippkaro;

// Sets up a game in its fourth deal through the same calls a running game would use, then shows
// the window and leaves it to the event loop.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow ablak;
    ablak.setWindowTitle(QStringLiteral("Tippkaró"));
    auto* asztal = new TKartyaAsztal;
    // The main window takes ownership of the table here, so there is no delete for it.
    ablak.setCentralWidget(asztal);
    QLabel* panelek[3];
    const int szelessegek[3] = {500, 80, 80};
    for (int i = 0; i < 3; ++i) {
        panelek[i] = new QLabel;
        panelek[i]->setMinimumWidth(szelessegek[i]);
        ablak.statusBar()->addWidget(panelek[i]);
    }
    QObject::connect(asztal, &TKartyaAsztal::allapotValtozott,
                     [&](int panel, const QString& szoveg) { panelek[panel]->setText(szoveg); });
    // The table had its starting text before the signal was connected, so panel 0 is filled by
    // hand.
    panelek[0]->setText(asztal->AllapotSzoveg(0));

    // The whole scene is built without movements and is complete when the window first appears.
    asztal->Azonnali(true);
    const char* nevek[5] = {"Anna", "Béla", "Én, a játékos", "", "Gép Géza (Gép)"};
    for (int szek = 1; szek <= 5; ++szek) {
        asztal->NevTabla(szek, nevek[szek - 1], szek == 3);
        asztal->PontCella(szek, TPontOszlop::Nev, nevek[szek - 1]);
    }
    asztal->IdoCsikMaximum(30);
    asztal->Allapot(0, "Kiszolgáló: 5300-as port");
    asztal->Allapot(1, "Leosztás: 4");
    asztal->Allapot(2, "Kör: 3");
    asztal->PakliMutat(true);
    asztal->OsztoJel(2);
    // One row per seat, by slot. Seat 4 is empty and its row holds null pointers, so the loops
    // below must leave that seat out.
    const char* kezek[5][7] = {{"??", "??", "??", "??", "??", "??", "??"},
                               {"??", "??", "??", "??", "??", "??", "??"},
                               {"As", "Td", "7h", "Qc", "2s", "9d", "Kh"},
                               {},
                               {"3c", "8h", "Js", "4d", "Ac", "6s", "Th"}};
    for (int hely = 1; hely <= 7; ++hely) {
        // The dealer is seat 2, so dealing starts at seat 3 and goes round past the empty seat 4.
        for (int szek : {3, 5, 1, 2}) asztal->LapLeoszt(szek, hely, kezek[szek - 1][hely - 1]);
    }
    asztal->AduLeoszt("5h");
    // Two tricks played.
    const int vallalt[5] = {2, 1, 3, 0, 1};
    for (int kor = 1; kor <= 2; ++kor) {
        // In trick kor every seat plays the card in slot kor, so the own seat plays As and then
        // Td.
        for (int szek : {3, 5, 1, 2}) asztal->LapDob(szek, kor, kezek[szek - 1][kor - 1]);
        asztal->TalonUrit(kor == 1 ? 3 : 1);
    }
    asztal->UtesSzam(3, 1);
    asztal->UtesSzam(1, 1);
    for (int szek : {1, 2, 3, 5}) {
        asztal->PontCella(szek, TPontOszlop::Vallalt, std::to_string(vallalt[szek - 1]));
        asztal->PontCella(szek, TPontOszlop::Teljesitett, szek == 1 || szek == 3 ? "1" : "0");
        asztal->PontCella(szek, TPontOszlop::OsszPont, std::to_string(10 * szek + 4));
    }
    // The two cards were dealt as backs; playing them names their faces.
    asztal->LapDob(1, 3, "Qh");
    asztal->LapDob(2, 3, "Jh");
    // The own turn on a heart lead: only the hearts may go.
    THand sajat;
    for (const char* kod : kezek[2]) sajat.Hozzaad(kod);
    // As and Td are already played, so they leave the hand before the rule is asked. Slots 3-7
    // remain, and of these 7h and Kh follow the lead.
    sajat.Kivesz(1);
    sajat.Kivesz(2);
    TTalon talon;
    // The card led, from seat 1, decides which suit has to be followed.
    talon.Hozzaad("Qh", 1);
    std::array<TLapTiltas, 10> tiltasok{};
    for (int hely = 1; hely <= 10; ++hely)
        tiltasok[hely - 1] = LapTiltasa(sajat, hely, talon, TLap("5h").Szin(), true);
    asztal->SajatLapra(tiltasok);
    asztal->IdoCsik(3, 17, true);
    asztal->LeptetGomb(true, true);
    asztal->ChatFogad("Anna: sziasztok!");
    asztal->ChatFogad(" * Béla nyeri a kört! (V: 1 T: 1)");
    asztal->ChatFogad(" * Én, a játékos nyeri a kört! (V: 3 T: 1)");
    asztal->MegszakitGomb()->setEnabled(true);
    asztal->ChatUzen()->setEnabled(true);
    // From here on calls move cards again, including those made by the timer below.
    asztal->Azonnali(false);

    const QString mit = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    ablak.show();
    // The dialogs open once the window manager has placed the main window.
    QTimer::singleShot(700, asztal, [asztal, mit] {
        if (mit == "utes") {
            // Seven cards were dealt, so bids 0-7 are offered except 2.
            asztal->UtesAblakMegjelenit(7, 2, true);
        } else if (mit == "eredmeny") {
            // The game has to end first: that is when the final standing shown in the results is
            // taken.
            asztal->JatekVege();
            asztal->EredmenyMutat();
        }
    });
    return app.exec();
}
