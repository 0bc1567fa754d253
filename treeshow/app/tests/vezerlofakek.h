/*
 * Lets a test run the step driver without a window, on panels that swallow what they are sent
 * except for the timer's running flag and the status texts, which a test can read back.
 */
#pragma once

#include <map>
#include <string>

#include "treeshow/app/parancstabla.h"
#include "treeshow/engine/tpffavezerlo.h"

namespace treeshow::teszt {

// The step driver wired to do-nothing panels, with the real command table.
struct VezerloFakek {
    struct Vaszon0 : Vaszon {
        int szelesseg() const override { return 721; }
        int magassag() const override { return 648; }
        void tollSzin(TSzin) override {}
        void ecsetSzin(TSzin) override {}
        void ecsetAtlatszo() override {}
        void betuSzin(TSzin) override {}
        void betuMeret(int) override {}
        void ellipszis(int, int, int, int) override {}
        void vonal(int, int, int, int) override {}
        void szoveg(int, int, const std::string&) override {}
        // Needs no font: 7 pixels per byte and a fixed height, so "abc" measures 21 by 16.
        TMeret szovegMeret(const std::string& s) override { return {7 * static_cast<int>(s.size()), 16}; }
        void kitolt(int, int, int, int) override {}
    };
    struct Watch0 : WatchTabla {
        void cella(int, int, const std::string&) override {}
    };
    struct Kod0 : KodNezet {
        void listaMutat(Listazas) override {}
        void sorKijelol(int) override {}
        void urit() override {}
    };
    struct Idozito0 : Idozito {
        void indit(int) override { fut = true; }
        void leallit() override { fut = false; }
        void intervallum(int) override {}
        // No tick ever comes from this timer; the flag only tells whether it was last started or
        // stopped.
        bool fut = false;
    };
    struct Allapot0 : AllapotSor {
        // A later text for the same index replaces the earlier one.
        void panel(int index, const std::string& szoveg) override { panelek[index] = szoveg; }
        std::map<int, std::string> panelek;
    };

    Vaszon0 kep;
    Watch0 watch;
    Kod0 kod;
    Idozito0 idozito;
    ParancsTabla parancsok;
    Allapot0 allapot;
    // Must stay below the panels: members are built in declaration order, and this initializer
    // uses them.
    TPFFaVezerlo vezerlo{{kep, watch, kod, idozito, parancsok, allapot}};

    VezerloFakek() { vezerlo.Kezdes(); }
};

}  // namespace treeshow::teszt
