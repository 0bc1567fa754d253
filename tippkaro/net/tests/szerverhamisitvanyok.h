#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "tippkaro/net/tasztalnezet.h"
#include "tippkaro/net/tinditasnezet.h"
#include "tippkaro/net/tjatekfolyam.h"
#include "tippkaro/net/tszerverkornyezet.h"

namespace tippkaro::teszt {

// Records what the lobby logic shows in its window.
class FelvevoInditasNezet final : public TInditasNezet {
public:
    void Megjelenit() override { lathato = true; }
    void Elrejt() override { lathato = false; }
    // Seats count from 1 and the array from 0, so szek must be 1 to 5. Each call replaces the
    // whole row, and only the latest state can be checked.
    void SorMutat(int szek, const TInditasSor& sor) override { sorok[szek - 1] = sor; }
    void InditGombEngedelyez(bool e) override { inditGomb = e; }
    void ChatHozzaad(std::string_view sor) override { chat.emplace_back(sor); }
    void ChatTorol() override { chat.clear(); }

    bool lathato = false;
    bool inditGomb = false;
    std::array<TInditasSor, 5> sorok{};
    std::vector<std::string> chat;
};

// Calls without arguments are counted rather than flagged, so a test can tell one call from two.
class FelvevoKornyezet final : public TSzerverKornyezet {
public:
    void FoAblakEngedelyez(bool e) override { foAblakEngedelyezett = e; }
    void JatekIndult() override { ++jatekIndult; }
    void BeallitasokNevhez() override { ++beallitasokNevhez; }
    void SzabalyokAblak() override { ++szabalyokAblak; }
    void SzekTipusTarol(int szek, int tipus, bool mester) override {
        taroltTipusok[szek] = tipus;
        taroltMester[szek] = mester;
    }

    bool foAblakEngedelyezett = true;
    int jatekIndult = 0;
    int beallitasokNevhez = 0;
    int szabalyokAblak = 0;
    // Maps rather than arrays, so a seat that was never stored is absent and cannot be mistaken
    // for one stored as type 0.
    std::map<int, int> taroltTipusok;
    std::map<int, bool> taroltMester;
};

// The card table: records what the lobby layer shows on it; no animation is ever pending, unless
// a test holds the "after" calls back.
class FelvevoAsztal final : public TAsztalNezet {
public:
    void LapLeoszt(int, int, std::string_view) override {}
    void AduLeoszt(std::string_view) override {}
    void LapDob(int, int, std::string_view) override {}
    void TalonUrit(int) override {}
    void AsztalUrit(int) override {}
    void PakliMutat(bool) override {}
    void OsztoJel(int) override {}
    void UtesSzam(int, int) override {}
    void NevTabla(int szek, std::string_view nev, bool sajat) override {
        // The own-seat flag is folded into the text, so one string comparison checks both: "Anna"
        // with sajat set is kept as "Anna [sajat]".
        nevTablak[szek] = std::string(nev) + (sajat ? " [sajat]" : "");
    }
    void PontCella(int szek, TPontOszlop oszlop, std::string_view szoveg) override {
        pontCellak[{szek, oszlop}] = szoveg;
    }
    void Allapot(int panel, std::string_view szoveg) override { allapot[panel] = szoveg; }
    void ChatFogad(std::string_view sor) override { chat.emplace_back(sor); }
    void IdoCsik(int, int, bool) override {}
    void IdoCsikMaximum(int reakcioIdo) override { idoCsikMaximum = reakcioIdo; }
    void LeptetGomb(bool lathato, bool) override { leptetGombLathato = lathato; }
    void UtesAblakMegjelenit(int, int, bool) override {}
    void UtesAblakBezar() override {}
    void EredmenyMutat() override {}
    void JatekVege() override {}
    void Alaphelyzet() override {}
    void Utana(std::function<void()> f) override {
        if (visszatart) {
            varakozok.push_back(std::move(f));
        } else {
            // Runs before Utana returns, so by default a test sees the effect of deferred work
            // without an event loop.
            f();
        }
    }
    // Runs the held functions in the order they came. The flag is cleared and the list moved out
    // first, so a function that calls Utana again has its new work run at once instead of growing
    // the vector under the loop.
    void Elenged() {
        visszatart = false;
        auto varakozo = std::move(varakozok);
        for (auto& f : varakozo) f();
    }

    std::map<int, std::string> nevTablak;
    std::map<std::pair<int, TPontOszlop>, std::string> pontCellak;
    std::map<int, std::string> allapot;
    std::vector<std::string> chat;
    int idoCsikMaximum = 0;
    bool leptetGombLathato = false;
    bool visszatart = false;
    std::vector<std::function<void()>> varakozok;
};

// The game flow as the lobby layer sees it.
class HamisJatekFolyam final : public TJatekFolyam {
public:
    void SzerverJatekIndul() override { ++indult; }
    // Flattens an answer into one line for easy comparison: seat 3 with keyword VALLALOK and field
    // "2" becomes "3 VALLALOK 2". The fields stay in their wire encoding.
    void HalozatiValasz(int szek, const TUzenet& uzenet) override {
        std::string sor = std::to_string(szek) + " " + uzenet.Kulcsszo;
        for (const auto& mezo : uzenet.Mezok) sor += " " + mezo;
        valaszok.push_back(sor);
    }
    void AtvettSzekValaszol(int szek) override { atvett.push_back(szek); }
    void JatekMegszakit() override { ++megszakitva; }
    // Only keeps the function, and a later call replaces it. A test that wants the start of a deal
    // has to call leosztasElott itself.
    void LeosztasElott(std::function<void()> f) override { leosztasElott = std::move(f); }

    int indult = 0;
    std::vector<std::string> valaszok;
    std::vector<int> atvett;
    int megszakitva = 0;
    std::function<void()> leosztasElott;
};

}  // namespace tippkaro::teszt
