/*
 * Test doubles for what the client's joining logic talks to: its two windows, its surroundings and
 * its game flow. Calls from the logic land in public fields, which a test reads afterwards: states
 * keep the last value, events are counted, and chat lines and game messages are kept in order of
 * arrival. Nothing is drawn and no call leads back into the logic.
 */
#pragma once

#include <array>
#include <string>
#include <vector>

#include "tippkaro/net/tcsatlakozasnezet.h"
#include "tippkaro/net/tcsatlakozvanezet.h"
#include "tippkaro/net/tklienskornyezet.h"

namespace tippkaro::teszt {

class FelvevoCsatlakozasNezet final : public TCsatlakozasNezet {
public:
    void Megjelenit() override { lathato = true; }
    void Elrejt() override { lathato = false; }
    void CimekBetolt(const std::vector<std::string>& c) override { cimek = c; }
    void VezerlokEngedelyez(bool e) override { engedelyezett = e; }
    void AllapotMutat(std::string_view szoveg) override { allapot = szoveg; }

    bool lathato = false;
    bool engedelyezett = false;
    std::vector<std::string> cimek;
    std::string allapot;
};

class FelvevoCsatlakozvaNezet final : public TCsatlakozvaNezet {
public:
    void Megjelenit() override { lathato = true; }
    void Elrejt() override { lathato = false; }
    // Seats count from 1 and the array from 0, so seat 5 lands in sorok[4]. The index is
    // unchecked: a seat outside 1-5 would write past the array.
    void SorMutat(int szek, const TCsatlakozvaSor& sor) override { sorok[szek - 1] = sor; }
    void KeszFelirat(std::string_view f) override { felirat = f; }
    void ChatHozzaad(std::string_view sor) override { chat.emplace_back(sor); }
    void ChatTorol() override { chat.clear(); }

    bool lathato = false;
    std::array<TCsatlakozvaSor, 5> sorok{};
    std::string felirat;
    std::vector<std::string> chat;
};

class FelvevoKliensKornyezet final : public TKliensKornyezet {
public:
    void FoAblakEngedelyez(bool e) override { foAblakEngedelyezett = e; }
    void BeallitasokNevhez() override { ++beallitasokNevhez; }
    void SzabalyokMegtekint() override { ++szabalyokMegtekint; }
    void SzabalyokFrissit() override { ++szabalyokFrissit; }
    void SzabalyokBezar() override { ++szabalyokBezar; }
    void SzerverekTarol() override { ++szerverekTarol; }
    // The one value that flows the other way: a test sets eredmenyNyitva to choose what the logic
    // is told.
    bool EredmenyNyitva() const override { return eredmenyNyitva; }

    // Starts enabled, unlike the windows' flags, so that a test can see the logic disable it.
    bool foAblakEngedelyezett = true;
    int beallitasokNevhez = 0;
    int szabalyokMegtekint = 0;
    int szabalyokFrissit = 0;
    int szabalyokBezar = 0;
    int szerverekTarol = 0;
    bool eredmenyNyitva = false;
};

// The client's game flow as the joining side sees it: takes the game messages, records the rest.
class HamisKliensJatek final : public TKliensJatekKapu {
public:
    bool Fogad(const TUzenet& uzenet) override {
        // False tells the caller that the message was not taken here. For the two game keywords
        // the name alone is kept; their fields are dropped.
        if (uzenet.Kulcsszo != "JATEKINDUL" && uzenet.Kulcsszo != "LEOSZTAS") return false;
        jatekUzenetek.push_back(uzenet.Kulcsszo);
        return true;
    }
    void ReakcioIdoBeallit(int masodperc) override { reakcioIdo = masodperc; }
    void SzekNevValtozott(int szek) override { nevValtozott.push_back(szek); }
    void JatekMegszakit() override { ++megszakitva; }

    std::vector<std::string> jatekUzenetek;
    int reakcioIdo = 0;
    std::vector<int> nevValtozott;
    int megszakitva = 0;
};

}  // namespace tippkaro::teszt
