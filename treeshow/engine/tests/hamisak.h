/*
 * Replaces the engine's output interfaces: each class keeps what the engine sends in public
 * fields, so a test drives the engine without a window and reads the result afterwards. One canvas
 * counts primitives, the other logs them with the pen, brush and font in force. The table,
 * listing, timer, command and status fakes hold the latest value written, not a history. No tick
 * comes by itself; a test makes the steps.
 */
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "treeshow/engine/allapotsor.h"
#include "treeshow/engine/idozito.h"
#include "treeshow/engine/kodnezet.h"
#include "treeshow/engine/parancsallapot.h"
#include "treeshow/engine/vaszon.h"
#include "treeshow/engine/watchtabla.h"

namespace treeshow::teszt {

// Counts primitives and records texts; text extents are 7 pixels per character and 16 high.
class SzamoloVaszon : public Vaszon {
public:
    // Expected coordinates in the tests assume this size: 721 / 2 rounds down to 360, the centre
    // of a 30-pixel root circle starting at 345.
    int szelesseg() const override { return 721; }
    int magassag() const override { return 648; }
    void tollSzin(TSzin) override {}
    void ecsetSzin(TSzin) override {}
    void ecsetAtlatszo() override {}
    void betuSzin(TSzin szin) override { betu = szin; }
    void betuMeret(int) override {}
    void ellipszis(int, int, int, int) override { ++ellipszisek; }
    void vonal(int, int, int, int) override { ++vonalak; }
    void szoveg(int, int, const std::string& s) override {
        ++szovegek;
        // The colour is copied with the text, so a later betuSzin leaves earlier entries as they
        // were.
        feliratok.push_back({s, betu});
    }
    // The size is in bytes, not characters: the 15 characters of "Törlendő csúcs:" take 18 bytes
    // in UTF-8, so the width is 126.
    TMeret szovegMeret(const std::string& s) override { return {7 * static_cast<int>(s.size()), 16}; }
    void kitolt(int, int, int, int) override { ++kitoltesek; }

    // The counters are not reset between operations; a test notes them first and compares
    // afterwards.
    int ellipszisek = 0;
    int vonalak = 0;
    int szovegek = 0;
    int kitoltesek = 0;
    TSzin betu;
    std::vector<std::pair<std::string, TSzin>> feliratok;  // every text with its font colour
};

// Writes every primitive as a line of text with the state it is drawn in, so a test can compare the
// drawing of one step: "ellipszis 345 70 375 100 toll 0,0,0 ecset 255,0,0", "vonal 360 100 188 140
// toll 0,0,0", "szoveg 353 77 '10' 12pt 255,255,255 ecset 0,0,0" (or "atlatszo"). Text extents
// as in SzamoloVaszon.
class FelvevoVaszon : public Vaszon {
public:
    int szelesseg() const override { return 721; }
    int magassag() const override { return 648; }
    void tollSzin(TSzin szin) override { toll = szin; }
    // Choosing a colour also ends the transparent mode; otherwise later circles and texts would
    // still be logged as "atlatszo".
    void ecsetSzin(TSzin szin) override {
        ecset = szin;
        atlatszo = false;
    }
    void ecsetAtlatszo() override { atlatszo = true; }
    void betuSzin(TSzin szin) override { betu = szin; }
    void betuMeret(int pont) override { meret = pont; }
    void ellipszis(int x1, int y1, int x2, int y2) override {
        naplo.push_back("ellipszis " + Pontok(x1, y1, x2, y2) + " toll " + Szin(toll) + " ecset " + Ecset());
    }
    void vonal(int x1, int y1, int x2, int y2) override {
        naplo.push_back("vonal " + Pontok(x1, y1, x2, y2) + " toll " + Szin(toll));
    }
    void szoveg(int x, int y, const std::string& s) override {
        naplo.push_back("szoveg " + std::to_string(x) + " " + std::to_string(y) + " '" + s + "' " +
                        std::to_string(meret) + "pt " + Szin(betu) + " ecset " + Ecset());
    }
    TMeret szovegMeret(const std::string& s) override { return {7 * static_cast<int>(s.size()), 16}; }
    // Logs the stored brush colour directly, even in transparent mode, unlike circles and texts,
    // which go through Ecset.
    void kitolt(int x1, int y1, int x2, int y2) override {
        naplo.push_back("kitolt " + Pontok(x1, y1, x2, y2) + " ecset " + Szin(ecset));
    }

    std::vector<std::string> naplo;

private:
    static std::string Szin(TSzin c) {
        return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
    }
    static std::string Pontok(int x1, int y1, int x2, int y2) {
        return std::to_string(x1) + " " + std::to_string(y1) + " " + std::to_string(x2) + " " +
               std::to_string(y2);
    }
    std::string Ecset() const { return atlatszo ? "atlatszo" : Szin(ecset); }

    TSzin toll, ecset, betu;
    bool atlatszo = false;
    int meret = 0;
};

class HamisWatch : public WatchTabla {
public:
    void cella(int sor, int oszlop, const std::string& szoveg) override { cellak[{sor, oszlop}] = szoveg; }
    // Looks up with find, so asking adds no cell. A cell never written reads as empty, the same as
    // one written with an empty text.
    std::string ertek(int sor, int oszlop) const {
        const auto it = cellak.find({sor, oszlop});
        return it == cellak.end() ? std::string() : it->second;
    }
    std::map<std::pair<int, int>, std::string> cellak;
};

class HamisKod : public KodNezet {
public:
    void listaMutat(Listazas lista) override { mutatott = lista; }
    void sorKijelol(int n) override { kijelolt = n; }
    // Returns to the initial state; -1 means no selected line, because 0 is a valid listing index.
    void urit() override {
        mutatott = {};
        kijelolt = -1;
    }
    Listazas mutatott;
    int kijelolt = -1;
};

class HamisIdozito : public Idozito {
public:
    void indit(int ms) override {
        fut = true;
        intervallumMs = ms;
    }
    void leallit() override { fut = false; }
    // Changes the interval without touching fut, so a stopped timer stays stopped.
    void intervallum(int ms) override { intervallumMs = ms; }
    bool fut = false;
    int intervallumMs = 0;
};

class HamisParancsok : public ParancsAllapot {
public:
    void engedelyez(TParancs p, bool be) override { engedelyezett[p] = be; }
    void jelol(TParancs p, bool be) override { jelolt[p] = be; }
    // A command that was never set counts as disabled. Check marks are kept apart in jelolt and
    // have no effect here.
    bool be(TParancs p) const {
        const auto it = engedelyezett.find(p);
        return it != engedelyezett.end() && it->second;
    }
    std::map<TParancs, bool> engedelyezett;
    std::map<TParancs, bool> jelolt;
};

class HamisAllapot : public AllapotSor {
public:
    void panel(int index, const std::string& szoveg) override { panelek[index] = szoveg; }
    std::map<int, std::string> panelek;
};

}  // namespace treeshow::teszt
