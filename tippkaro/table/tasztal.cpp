/*
 * Calls from the game flow become tasks in sor_, and Feldolgoz runs them in order until one starts
 * a movement. Mozgat then sets mozog_, Lep advances the card on the timer, and the last step runs
 * the movement's closing function and resumes the queue. Tasks change modell_, and the window is
 * told to redraw from it. Display choices, clicks on a card and Alaphelyzet skip the queue and act
 * at once.
 */
#include "tippkaro/table/tasztal.h"

#include <charconv>
#include <string>

#include "tippkaro/game/idozitesek.h"

namespace tippkaro {

TAsztal::TAsztal(TIdozito& idozito, TAsztalAblak& ablak) : idozito_(idozito), ablak_(ablak) {}

void TAsztal::Sorba(TFeladat feladat) {
    sor_.push_back(std::move(feladat));
    Feldolgoz();
}

// Runs from Sorba and again from Lep when a movement ends. A task that starts a movement sets
// mozog_, which ends the loop and leaves the rest of the queue waiting.
void TAsztal::Feldolgoz() {
    // A queued call may queue more; the outer loop takes them in turn.
    if (feldolgoz_) return;
    feldolgoz_ = true;
    while (!mozog_ && !sor_.empty()) {
        TFeladat feladat = std::move(sor_.front());
        sor_.pop_front();
        feladat();
    }
    feldolgoz_ = false;
    Frissit();
}

// In the immediate mode vege runs before Mozgat returns, otherwise only after the last step. A
// caller must therefore finish its own changes to the model before calling this, and leave to vege
// what belongs to the landing.
void TAsztal::Mozgat(TPont honnan, TPont hova, std::string_view kod, std::function<void()> vege) {
    if (azonnali_) {
        vege();
        return;
    }
    mozog_ = true;
    utvonal_ = LapUtvonal(honnan, hova);
    lepes_ = 0;
    mozgasVege_ = std::move(vege);
    modell_.Mozgo.Mutat(kod);
    modell_.MozgoHely = honnan;
    Lep();
}

void TAsztal::Lep() {
    // Reached one timer tick after the last point of the path was shown, so that point stays
    // visible for a full step too.
    if (lepes_ == MozgasLepesek) {
        modell_.Mozgo.Elrejt();
        mozog_ = false;
        // mozgasVege_ is emptied and mozog_ is already false before the call, so vege finds the
        // table ready for a new movement.
        std::function<void()> vege = std::move(mozgasVege_);
        vege();
        Feldolgoz();
        return;
    }
    modell_.MozgoHely = utvonal_[lepes_++];
    Frissit();
    idozito_.Indit(Idozitesek::MozgasLepes, [this] { Lep(); });
}

void TAsztal::LapLeoszt(int szek, int hely, std::string_view kod) {
    if (!TAsztalModell::ErvenyesSzek(szek) || !TAsztalModell::ErvenyesHely(hely)) return;
    // The code is copied into a string, because the caller's view may no longer be valid when the
    // task's turn comes. The card flies face down and gets its face only on landing.
    Sorba([this, szek, hely, kod = std::string(kod)] {
        Mozgat(elrendezes::Pakli, elrendezes::KezHely(szek, hely), HatlapKod,
               [this, szek, hely, kod] { modell_.Szek(szek).Lap(hely).Mutat(kod); });
    });
}

void TAsztal::AduLeoszt(std::string_view kod) {
    Sorba([this, kod = std::string(kod)] {
        Mozgat(elrendezes::Pakli, elrendezes::Adu, HatlapKod, [this, kod] { modell_.Adu.Mutat(kod); });
    });
}

void TAsztal::LapDob(int szek, int hely, std::string_view kod) {
    if (!TAsztalModell::ErvenyesSzek(szek) || !TAsztalModell::ErvenyesHely(hely)) return;
    Sorba([this, szek, hely, kod = std::string(kod)] {
        // The start point is taken before the card is hidden: a sorted hand orders only its
        // visible cards, so afterwards KepHely would no longer give the place where the card was
        // drawn.
        const TPont honnan = elrendezes::KezHely(szek, modell_.KepHely(szek, hely));
        modell_.Szek(szek).Lap(hely).Elrejt();
        modell_.Lapjatek = true;
        if (szek == modell_.SajatSzek()) SajatKorVege();
        // With two cards in the trick cel is 3, stored at index 2.
        const int cel = modell_.TalonDarab() + 1;
        if (cel > static_cast<int>(modell_.Talon.size())) return;
        // The seat is recorded before the flight, because TalonKepHely reads it when cards lie in
        // front of their players.
        modell_.TalonSzekek[cel - 1] = szek;
        Mozgat(honnan, modell_.TalonKepHely(cel), kod,
               [this, cel, kod] { modell_.Talon[cel - 1].Mutat(kod); });
    });
}

void TAsztal::TalonUrit(int nyertes) {
    if (!TAsztalModell::ErvenyesSzek(nyertes)) return;
    Sorba([this, nyertes] {
        // The trick is copied while its cards are still visible, since the steps below hide them
        // one by one.
        modell_.UtolsoUtes = modell_.Talon;
        modell_.UtolsoUtesSzekek = modell_.TalonSzekek;
        modell_.UtolsoNyertes = nyertes;
        // The trick folds up right to left, then flies to the winner's pile.
        std::vector<TFeladat> lepesek;
        // With three cards the flights are 3 to 2, 2 to 1, then 1 to the winner's pile. Each step
        // clears only its own seat entry, so the places of the cards to its left can still be
        // worked out.
        for (int k = modell_.TalonDarab(); k >= 1; --k) {
            lepesek.push_back([this, k, nyertes] {
                const TPont honnan = modell_.TalonKepHely(k);
                const TPont hova = k > 1 ? modell_.TalonKepHely(k - 1) : elrendezes::UtesKupac(nyertes);
                modell_.Talon[k - 1].Elrejt();
                modell_.TalonSzekek[k - 1] = 0;
                Mozgat(honnan, hova, HatlapKod, [] {});
            });
        }
        // A step of its own, so the pile appears only after the last flight has ended.
        lepesek.push_back([this, nyertes] { modell_.Szek(nyertes).UtesKupac = true; });
        // The steps go to the front of the queue. Sorba would put them behind calls already
        // waiting, and the next card could then be played before the trick is cleared.
        sor_.insert(sor_.begin(), lepesek.begin(), lepesek.end());
    });
}

void TAsztal::AsztalUrit(int osztoSzek) {
    Sorba([this, osztoSzek] {
        modell_.Lapjatek = false;
        std::vector<TFeladat> lepesek;
        const int elso = TAsztalModell::ErvenyesSzek(osztoSzek) ? osztoSzek : 1;
        for (int i = 0; i < 5; ++i) {
            // Seats are taken round the table from the dealer: with dealer 4 the order is 4, 5, 1,
            // 2, 3. An invalid dealer starts it at seat 1.
            const int szek = (elso - 1 + i) % 5 + 1;
            if (!modell_.Szek(szek).UtesKupac) continue;
            lepesek.push_back([this, szek] {
                TSzekKep& sz = modell_.Szek(szek);
                sz.UtesSzam = 0;
                sz.UtesKupac = false;
                Mozgat(elrendezes::UtesKupac(szek), elrendezes::Pakli, HatlapKod, [] {});
            });
        }
        if (modell_.Adu.Lathato) {
            lepesek.push_back([this] {
                modell_.Adu.Elrejt();
                Mozgat(elrendezes::Adu, elrendezes::Pakli, HatlapKod, [] {});
            });
        }
        sor_.insert(sor_.begin(), lepesek.begin(), lepesek.end());
    });
}

void TAsztal::LapokJatekosElott(bool elotte) {
    modell_.JatekosElott = elotte;
    Frissit();
}

void TAsztal::KezRendezes(bool rendezett) {
    modell_.RendezettKez = rendezett;
    Frissit();
}

void TAsztal::UtolsoUtesMutat(bool mutat) {
    // UtolsoNyertes is 0 until a trick has been cleared, so there is nothing to show before that.
    modell_.UtolsoMutat = mutat && modell_.UtolsoNyertes != 0;
    Frissit();
}

void TAsztal::PakliMutat(bool lathato) {
    Sorba([this, lathato] { modell_.Pakli = lathato; });
}

void TAsztal::OsztoJel(int szek) {
    Sorba([this, szek] { modell_.Oszto = TAsztalModell::ErvenyesSzek(szek) ? szek : 0; });
}

void TAsztal::UtesSzam(int szek, int utesek) {
    if (!TAsztalModell::ErvenyesSzek(szek)) return;
    Sorba([this, szek, utesek] { modell_.Szek(szek).UtesSzam = utesek; });
}

void TAsztal::NevTabla(int szek, std::string_view nev, bool sajat) {
    if (!TAsztalModell::ErvenyesSzek(szek)) return;
    Sorba([this, szek, nev = std::string(nev), sajat] {
        modell_.Szek(szek).Nev = nev;
        modell_.Szek(szek).Sajat = sajat;
    });
}

void TAsztal::PontCella(int szek, TPontOszlop oszlop, std::string_view szoveg) {
    if (!TAsztalModell::ErvenyesSzek(szek)) return;
    Sorba([this, szek, oszlop, szoveg = std::string(szoveg)] {
        modell_.PontTabla[szek - 1][static_cast<int>(oszlop)] = szoveg;
        // A new deal empties the bids.
        if (oszlop == TPontOszlop::Vallalt && szoveg.empty()) modell_.Lapjatek = false;
    });
}

void TAsztal::Allapot(int panel, std::string_view szoveg) {
    if (panel < 0 || panel > 2) return;
    Sorba([this, panel, szoveg = std::string(szoveg)] {
        modell_.Allapot[panel] = szoveg;
        // Panel 0 is shared with the message set by UzenetMutat, so its text is taken from
        // Panel0() and not straight from szoveg.
        ablak_.AllapotValtozott(panel, panel == 0 ? modell_.Panel0() : szoveg);
    });
}

void TAsztal::ChatFogad(std::string_view sor) {
    Sorba([this, sor = std::string(sor)] { ablak_.ChatSor(sor); });
}

void TAsztal::IdoCsik(int szek, int ertek, bool lathato) {
    if (!TAsztalModell::ErvenyesSzek(szek)) return;
    Sorba([this, szek, ertek, lathato] {
        modell_.Szek(szek).Ido = ertek;
        modell_.Szek(szek).IdoLathato = lathato;
    });
}

void TAsztal::IdoCsikMaximum(int reakcioIdo) {
    Sorba([this, reakcioIdo] { modell_.IdoMaximum = reakcioIdo; });
}

void TAsztal::LeptetGomb(bool lathato, bool engedelyezett) {
    Sorba([this, lathato, engedelyezett] {
        modell_.LeptetLathato = lathato;
        modell_.LeptetEngedelyezett = engedelyezett;
    });
}

void TAsztal::UtesAblakMegjelenit(int lapok, int tiltott, bool visszaszamol) {
    Sorba([this, lapok, tiltott, visszaszamol] {
        // IdoMaximum is read when the task runs, so an IdoCsikMaximum queued earlier already
        // counts.
        ablak_.UtesAblakNyit(lapok, tiltott, modell_.IdoMaximum, visszaszamol);
        TeJossz();
    });
}

void TAsztal::UtesAblakBezar() {
    Sorba([this] {
        ablak_.UtesAblakZar();
        // If a card is already awaited from the own player, the turn goes on and its message
        // stays.
        if (!modell_.LapraVar) SajatKorVege();
    });
}

void TAsztal::PontozolapUrit() {
    Sorba([this] { modell_.Pontozolap.Urit(); });
}

void TAsztal::PontozolapSor(const TLeosztasEredmeny& sor) {
    Sorba([this, sor] { modell_.Pontozolap.Hozzaad(sor); });
}

void TAsztal::SajatLapra(const std::array<TLapTiltas, 10>& tiltasok) {
    Sorba([this, tiltasok] {
        modell_.LapraVar = true;
        modell_.Tiltasok = tiltasok;
        TeJossz();
    });
}

void TAsztal::LapKattintas(int tag) {
    // The tag is 100 times the seat plus the card's place in the hand, as KezKepAPontban builds
    // it: 307 is seat 3, place 7. Tiltott also rejects places outside the hand, so the index below
    // is valid.
    const int hely = tag % 100;
    if (tag / 100 != modell_.SajatSzek() || !modell_.Tiltott(hely)) return;
    UzenetMutat(std::string(LapTiltasOka(modell_.Tiltasok[hely - 1])));
}

void TAsztal::TeJossz() {
    modell_.SajatKor = true;
    UzenetMutat(std::string(TeJosszSzoveg));
    ablak_.Figyelem();
}

void TAsztal::SajatKorVege() {
    // With no turn or message to end, the status report and the redraw are skipped.
    if (!modell_.SajatKor && !modell_.LapraVar && modell_.Uzenet.empty()) return;
    modell_.SajatKor = false;
    modell_.LapraVar = false;
    modell_.Tiltasok = {};
    UzenetMutat({});
}

void TAsztal::UzenetMutat(std::string uzenet) {
    modell_.Uzenet = std::move(uzenet);
    ablak_.AllapotValtozott(0, modell_.Panel0());
    Frissit();
}

std::vector<TEredmenySor> TAsztal::Eredmeny() const {
    std::array<std::string, 5> nevek;
    std::array<int, 5> pontok{};
    bool vanNev = false;
    for (int szek = 1; szek <= 5; ++szek) {
        nevek[szek - 1] = modell_.Pont(szek, TPontOszlop::Nev);
        vanNev = vanNev || !nevek[szek - 1].empty();
        const std::string& pont = modell_.Pont(szek, TPontOszlop::OsszPont);
        // An empty or non-numeric cell leaves the points at their initial 0.
        std::from_chars(pont.data(), pont.data() + pont.size(), pontok[szek - 1]);
    }
    // Without a single name the score table is empty, and the standings saved by JatekVege are
    // returned.
    return vanNev ? EredmenySorok(nevek, pontok) : utolsoEredmeny_;
}

void TAsztal::EredmenyMutat() {
    Sorba([this] { ablak_.EredmenyAblakNyit(Eredmeny()); });
}

void TAsztal::JatekVege() {
    Sorba([this] {
        // Has to come before the clearing, because the standings are read from the score table.
        utolsoEredmeny_ = Eredmeny();
        for (auto& sor : modell_.PontTabla) sor = {};
        for (TSzekKep& szek : modell_.Szekek) {
            szek.Nev.clear();
            szek.Sajat = false;
        }
        modell_.LeptetLathato = false;
        modell_.LeptetEngedelyezett = false;
        modell_.Pakli = false;
        modell_.Lapjatek = false;
        SajatKorVege();
        for (int panel = 1; panel <= 2; ++panel) {
            modell_.Allapot[panel].clear();
            ablak_.AllapotValtozott(panel, "");
        }
    });
}

void TAsztal::Utana(std::function<void()> f) {
    Sorba(std::move(f));
}

// Acts at once: waiting tasks and the running movement are dropped without calling vege.
// feldolgoz_ stays as it is, so when a task calls this, the loop around it ends on the empty
// queue.
void TAsztal::Alaphelyzet() {
    sor_.clear();
    idozito_.Leallit();
    mozog_ = false;
    mozgasVege_ = nullptr;
    // The time limit and the two display choices outlive the reset of the model. utolsoEredmeny_
    // lies outside the model and is kept as well.
    const int idoMaximum = modell_.IdoMaximum;
    const bool elotte = modell_.JatekosElott;
    const bool rendezett = modell_.RendezettKez;
    TPontozolap pontozolap = std::move(modell_.Pontozolap);
    modell_ = TAsztalModell{};
    modell_.IdoMaximum = idoMaximum;
    modell_.JatekosElott = elotte;
    modell_.RendezettKez = rendezett;
    // The sheet of an aborted game stays until the next game starts.
    modell_.Pontozolap = std::move(pontozolap);
    ablak_.UtesAblakZar();
    ablak_.ChatUrit();
    for (int panel = 0; panel <= 2; ++panel) ablak_.AllapotValtozott(panel, modell_.Allapot[panel]);
    Frissit();
}

}  // namespace tippkaro
