#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "treeshow/engine/elrendezes.h"
#include "treeshow/engine/fapillanat.h"
#include "treeshow/engine/szin.h"
#include "treeshow/engine/telem.h"
#include "treeshow/engine/vaszon.h"
#include "treeshow/engine/watchtabla.h"

namespace treeshow {

// A red-black tree with the sentinel NilT whose procedures run one pseudo-code line per call.
// Every step operation takes the line counter of its procedure, executes the line it names and
// leaves in it the line to execute next (row indexes of the listings in listazasok.h).
// Every traversal stops at null links as well as at NilT: a tree caught between two steps of an
// insertion may hold a node whose child links are still null.
class TPFFa {
public:
    // Draws on kep and writes watch rows to watch (when given); both must outlive the tree.
    explicit TPFFa(Vaszon& kep, WatchTabla* watch = nullptr);
    // Erases the black-height labels and every node and edge from the surface.
    ~TPFFa();
    TPFFa(const TPFFa&) = delete;
    TPFFa& operator=(const TPFFa&) = delete;

    std::uint8_t UjKulcs = 0;
    TSzin ElSzin = szinek::Fekete;
    TSzin HatterSzin = szinek::Szurke;
    TSzin FeketeMagassagSzin = szinek::Lila;
    TSzin PirosFeliratSzin = szinek::Fekete;
    TSzin FeketeFeliratSzin = szinek::Feher;
    Vaszon* Kep;
    TElem* Gyoker = nullptr;
    TElem* NilT = nullptr;
    TElem* ForgX = nullptr;
    TElem* ForgY = nullptr;
    TElem* W = nullptr;
    TElem* X = nullptr;
    TElem* Y = nullptr;
    TElem* Z = nullptr;
    WatchTabla* Watch;
    TElrendezes Elrendezes = TElrendezes::Felezo;

    void SzinekBeallit(const TSzinek& szinek);
    TSzinek Szinek() const;

    // Queries of the textbook; keys compare as unsigned bytes.
    TElem* Keres(TElem* n, std::uint8_t kulcs) const;
    TElem* Minimum(TElem* n) const;
    TElem* Maximum(TElem* n) const;
    TElem* FaKovetkezo(TElem* n) const;
    int BalFeketeSzam(const TElem* n) const;

    // Layout of n and its subtree from n's parent.
    void Elrendez(TElem* n);
    // The keys the Sorrend layout gives slots to: those in the tree and those queued for insertion.
    // Placing only keys of this list keeps every other node in its column for the whole run.
    void HelyekBeallit(std::vector<std::uint8_t> kulcsok);
    // The keys of the tree in order.
    std::vector<std::uint8_t> Kulcsok() const;
    void ReszfaRajzol(TElem* n);
    void ReszfaTorol(TElem* n);
    void FeketeMagassagRajzol(Vaszon& vaszon, TSzin szin, TElem* n);
    void CsucsCimke(Vaszon& vaszon, int x, int y, TSzin felirat, TSzin kor, const std::string& kulcs,
                    const std::string& cimke);
    // A node drawn normally: its key in PirosFeliratSzin or FeketeFeliratSzin by its colour.
    void NormalRajzol(const TElem* n);

    void WatchSor(int sor, const std::string& nev, const TElem* n);
    void WatchSorUrit(int sor);
    // Text of a watch value: "nil", "nil[T]" or "(key, colour, parent, left, right)".
    std::string WatchErtek(const TElem* n) const;

    void BalraForgatLepes(std::uint8_t& sor);
    void JobbraForgatLepes(std::uint8_t& sor);
    void BeszurLepes(std::uint8_t& sor);
    void BeszurJavitLepes(std::uint8_t& sor);
    void TorolLepes(std::uint8_t& sor);
    void TorolJavitLepes(std::uint8_t& sor);

    // The whole live state for stepping back: the nodes of the tree and those the working variables
    // show, never the nodes left over by earlier deletions. Visszaallit draws nothing.
    TFaPillanat Pillanat() const;
    void Visszaallit(const TFaPillanat& pillanat);

private:
    TElem* UjElem(std::uint8_t kulcs);
    // What can still be seen or reached: the sentinel, the tree and the working variables, with every
    // node their links lead to (a watch row shows the keys of a node's links), in that order. `hely`
    // gets each node's place in that order by its Sorszam (-1 for the others).
    std::vector<const TElem*> Elok(std::vector<int>& hely) const;
    // Every node no longer reachable becomes storage for the next new node.
    void SzabadokGyujt();
    void Felszabadit(TElem* n);
    bool Valodi(const TElem* n) const { return n != nullptr && n != NilT; }
    static bool PirosE(const TElem* n) { return n != nullptr && n->Szin == Piros; }
    // The root's place: centred on the surface, one level below the top.
    void GyokerHelyre(TElem* n) const;
    // The Sorrend layout's column of a node linked into the tree.
    int SorrendX(const TElem* n) const;
    // Vertical distance between two levels in the current layout.
    int Szintkoz() const { return Elrendezes == TElrendezes::Sorrend ? SorrendSzintKoz : SzintKoz; }
    void Fest(TElem* n, std::uint8_t szin);
    void KekKiemel(const TElem* n);
    void ForgatWatch();

    // Vertical distance between two levels of the tree.
    static constexpr int SzintKoz = 70;
    // Sorrend: the root below the captions (which reach down to y = 94), nine levels above the watch
    // panel (y = 544), columns left of the pseudo-code panel that covers the surface from x = 704.
    static constexpr int SorrendTeto = 100;
    static constexpr int SorrendSzintKoz = 50;
    static constexpr int PanelAtfedes = 17;
    static constexpr int Margo = 5;
    static constexpr int MaxOszlopKoz = 46;

    std::vector<std::uint8_t> Helyek;

    // Owns the sentinel and every node's storage; Sorszam is the place here. A spliced-out node
    // stays until nothing can reach it, then its storage goes to Szabad for reuse.
    std::vector<std::unique_ptr<TElem>> Elemek;
    std::vector<TElem*> Szabad;
};

}  // namespace treeshow
