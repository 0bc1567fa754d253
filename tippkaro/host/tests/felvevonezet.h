/*
 * Implements the table view for tests by remembering the calls: lists of deals, plays, bids and
 * chat, a text log, and the present state of window, bars and buttons. Actions given to Utana run
 * at once, or wait in varo while tart is set until Elenged runs them in order. With felvesz off
 * the lists get nothing new, but window, bars, buttons, counters and score sheet still follow the
 * calls.
 */
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tippkaro/net/tasztalnezet.h"

namespace tippkaro::teszt {

// Records what the game flow shows on the table. Utana runs at once unless the test holds the
// queue, as if a card movement were still playing.
class FelvevoNezet : public TAsztalNezet {
public:
    // A dealt or played card; leosztott and dobasok share it, and the defaulted comparison lets a
    // test compare whole lists.
    struct Lap {
        int szek = 0;
        int hely = 0;
        std::string kod;
        bool operator==(const Lap&) const = default;
    };
    struct UtesAblak {
        int lapok = 0;
        int tiltott = -1;
        bool visszaszamol = false;
    };

    // Off in benchmarks: only the state that drives the game is kept.
    bool felvesz = true;
    std::vector<std::string> naplo;
    std::vector<int> osztok;
    std::vector<std::pair<int, int>> tippek;
    std::vector<Lap> leosztott;
    std::vector<std::string> aduk;
    std::vector<Lap> dobasok;
    std::vector<int> utesNyertesek;
    std::vector<std::string> chat;

    // Empty while no bid window is open; a test that answers resets it.
    std::optional<UtesAblak> utesAblak;
    bool leptetLathato = false;
    bool leptetEnged = false;
    std::array<int, 5> csik{};
    std::array<bool, 5> csikLathato{};
    int eredmenyMutatva = 0;
    int jatekVege = 0;

    bool tart = false;
    // Every card movement holds the queue until Elenged, as a movement still playing would.
    bool mozgasTart = false;
    std::deque<std::function<void()>> varo;

    // Forgets what was shown so far.
    void Torol() {
        // Only the lists go; the open window, bars, counters, score sheet and waiting actions
        // stay.
        naplo.clear();
        osztok.clear();
        tippek.clear();
        leosztott.clear();
        aduk.clear();
        dobasok.clear();
        utesNyertesek.clear();
        chat.clear();
    }

    void Elenged() {
        tart = false;
        // Each action leaves the queue before it runs, because it may add to varo or, through
        // Alaphelyzet, clear it. If an action moves a card while mozgasTart is on, tart is set
        // again, and what it then passes to Utana still runs in this loop.
        while (!varo.empty()) {
            auto f = std::move(varo.front());
            varo.pop_front();
            f();
        }
    }

    TPontozolap pontozolap;

    void LapLeoszt(int szek, int hely, std::string_view kod) override {
        Mozgas();
        if (felvesz) leosztott.push_back({szek, hely, std::string(kod)});
    }
    void AduLeoszt(std::string_view kod) override {
        Mozgas();
        if (felvesz) aduk.emplace_back(kod);
    }
    void LapDob(int szek, int hely, std::string_view kod) override {
        Mozgas();
        if (felvesz) dobasok.push_back({szek, hely, std::string(kod)});
    }
    void TalonUrit(int nyertes) override {
        Mozgas();
        if (felvesz) utesNyertesek.push_back(nyertes);
        Ir("TalonUrit " + std::to_string(nyertes));
    }
    void AsztalUrit(int osztoSzek) override {
        Mozgas();
        Ir("AsztalUrit " + std::to_string(osztoSzek));
    }
    void PakliMutat(bool) override {}
    void OsztoJel(int szek) override {
        // 0 names no seat and is left out of the list.
        if (felvesz && szek != 0) osztok.push_back(szek);
    }
    void UtesSzam(int, int) override {}
    void NevTabla(int szek, std::string_view nev, bool sajat) override {
        Ir("NevTabla " + std::to_string(szek) + " " + std::string(nev) + (sajat ? " sajat" : ""));
    }
    void PontCella(int szek, TPontOszlop oszlop, std::string_view szoveg) override {
        // Only filled bid cells count: "3" for seat 2 becomes {2, 3}. An empty text would make
        // stoi throw.
        if (felvesz && oszlop == TPontOszlop::Vallalt && !szoveg.empty()) {
            tippek.emplace_back(szek, std::stoi(std::string(szoveg)));
        }
    }
    void Allapot(int panel, std::string_view szoveg) override {
        Ir("Allapot " + std::to_string(panel) + " " + std::string(szoveg));
    }
    void ChatFogad(std::string_view sor) override {
        if (felvesz) chat.emplace_back(sor);
    }
    void IdoCsik(int szek, int ertek, bool lathato) override {
        csik[szek - 1] = ertek;
        csikLathato[szek - 1] = lathato;
    }
    void IdoCsikMaximum(int) override {}
    void LeptetGomb(bool lathato, bool engedelyezett) override {
        leptetLathato = lathato;
        leptetEnged = engedelyezett;
    }
    void UtesAblakMegjelenit(int lapok, int tiltott, bool visszaszamol) override {
        utesAblak = UtesAblak{lapok, tiltott, visszaszamol};
    }
    void UtesAblakBezar() override { utesAblak.reset(); }
    void PontozolapUrit() override { pontozolap.Urit(); }
    void PontozolapSor(const TLeosztasEredmeny& sor) override { pontozolap.Hozzaad(sor); }
    void EredmenyMutat() override {
        ++eredmenyMutatva;
        Ir("EredmenyMutat");
    }
    void JatekVege() override {
        ++jatekVege;
        Ir("JatekVege");
    }
    void Alaphelyzet() override {
        utesAblak.reset();
        // Waiting actions are dropped unrun, or the next Elenged would carry on the ended game.
        varo.clear();
        Ir("Alaphelyzet");
    }
    void Utana(std::function<void()> f) override {
        if (tart) {
            varo.push_back(std::move(f));
        } else {
            f();
        }
    }

private:
    // Never lowers tart: a movement without mozgasTart leaves a hold set by the test in place.
    void Mozgas() { tart = tart || mozgasTart; }
    void Ir(std::string sor) {
        if (felvesz) naplo.push_back(std::move(sor));
    }
};

}  // namespace tippkaro::teszt
