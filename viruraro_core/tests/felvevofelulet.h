/*
 * Stands in for the drawing surface and the status bar in tests, keeping what it is told instead
 * of showing it. The surface appends one line per call to a list, with the call's name first and
 * its numbers in decimal, separated by spaces. Batch calls add a summary line and then run the
 * base class's version. The status bar keeps just the latest text of each panel.
 */
#pragma once

#include <string>
#include <vector>

#include "viruraro_core/tallapotsor.h"
#include "viruraro_core/trajzfelulet.h"

namespace viruraro {

// Writes every drawing call as one line of text, so a test can check what was drawn in which order.
class FelvevoFelulet final : public TRajzFelulet {
public:
    // Grows with each call; Torles adds a line and does not empty it, so a test interested in
    // later calls alone has to clear it first.
    std::vector<std::string> hivasok;

    void Torles() override { hivasok.push_back("Torles"); }
    void Pixel(int x, int y, std::uint32_t szin) override { Ir("Pixel", x, y, szin); }
    void Teglalap(int bal, int fent, int jobb, int lent, std::uint32_t szin) override {
        hivasok.push_back("Teglalap " + std::to_string(bal) + " " + std::to_string(fent) + " " +
                          std::to_string(jobb) + " " + std::to_string(lent) + " " + std::to_string(szin));
    }
    void Vonal(TKepPont a, TKepPont b, std::uint32_t szin, int vastagsag) override {
        hivasok.push_back("Vonal " + std::to_string(a.x) + " " + std::to_string(a.y) + " " +
                          std::to_string(b.x) + " " + std::to_string(b.y) + " " + std::to_string(szin) + " " +
                          std::to_string(vastagsag));
    }
    void InverzKeret(int bal, int fent, int jobb, int lent) override {
        hivasok.push_back("InverzKeret " + std::to_string(bal) + " " + std::to_string(fent) + " " +
                          std::to_string(jobb) + " " + std::to_string(lent));
    }
    // Just the colour is written: two fonts that differ in anything else give the same line.
    void BetuBeallit(const TBetu& betu) override { hivasok.push_back("Betu " + std::to_string(betu.szin)); }
    // Every character 6 wide, 10 high.
    TSzovegMeret SzovegMeret(const std::string& szoveg) override {
        // The width counts bytes, so a letter that takes two bytes in UTF-8 measures 12.
        return {6 * static_cast<int>(szoveg.size()), 10};
    }
    void Szoveg(int x, int y, const std::string& szoveg) override {
        hivasok.push_back("Szoveg " + std::to_string(x) + " " + std::to_string(y) + " " + szoveg);
    }
    void Pontok(std::span<const TKepPont> pontok, std::uint32_t szin, int meret) override {
        hivasok.push_back("Pontok " + std::to_string(pontok.size()) + " " + std::to_string(szin) + " " +
                          std::to_string(meret));
        // Any drawing call the base version makes on this object is recorded too, after the
        // summary line.
        TRajzFelulet::Pontok(pontok, szin, meret);
    }
    void Vonalak(std::span<const TKepSzakasz> szakaszok, std::uint32_t szin, int vastagsag) override {
        hivasok.push_back("Vonalak " + std::to_string(szakaszok.size()) + " " + std::to_string(szin) + " " +
                          std::to_string(vastagsag));
        TRajzFelulet::Vonalak(szakaszok, szin, vastagsag);
    }
    void Kesz() override { hivasok.push_back("Kesz"); }

private:
    // Pixel(3, 4, 255) becomes "Pixel 3 4 255".
    void Ir(const char* mi, int x, int y, std::uint32_t szin) {
        hivasok.push_back(std::string(mi) + " " + std::to_string(x) + " " + std::to_string(y) + " " +
                          std::to_string(szin));
    }
};

class FelvevoAllapotSor final : public TAllapotSor {
public:
    std::string panelek[2];
    // The panel is used directly as an index, so it must be 0 or 1.
    void PanelSzoveg(int panel, const std::string& szoveg) override { panelek[panel] = szoveg; }
};

}  // namespace viruraro
