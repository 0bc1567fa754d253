/*
 * Owns the nodes of a red-black tree drawn on a canvas, searches and walks them, and writes them
 * as text into a watch table. Nodes stay in Elemek until the tree is destroyed and are reused:
 * when no free node is left, UjElem has SzabadokGyujt collect those that Elok cannot reach from
 * the root, NilT or the working variables.
 */
#include "treeshow/engine/tpffa.h"

namespace treeshow {

TPFFa::TPFFa(Vaszon& kep, WatchTabla* watch) : Kep(&kep), Watch(watch) {
    NilT = UjElem(0);
    NilT->PozX = static_cast<std::int16_t>(kep.szelesseg() / 2);
    Gyoker = NilT;
}

TPFFa::~TPFFa() {
    // Erasing draws on the canvas, so the canvas must outlive the tree.
    FeketeMagassagRajzol(*Kep, HatterSzin, Gyoker);
    Felszabadit(Gyoker);
}

TElem* TPFFa::UjElem(std::uint8_t kulcs) {
    // A node returned earlier must be linked into the tree or held by a working variable before
    // the next call, or this collection counts it as free and it can be handed out twice.
    if (Szabad.empty()) SzabadokGyujt();
    if (Szabad.empty()) {
        Elemek.push_back(std::make_unique<TElem>(kulcs));
        Elemek.back()->Sorszam = static_cast<int>(Elemek.size()) - 1;
        return Elemek.back().get();
    }
    TElem* n = Szabad.back();
    Szabad.pop_back();
    const int sorszam = n->Sorszam;
    *n = TElem(kulcs);
    // The assignment overwrites the whole node, but Sorszam has to remain its position in Elemek,
    // as Elok uses it as an index.
    n->Sorszam = sorszam;
    return n;
}

std::vector<const TElem*> TPFFa::Elok(std::vector<int>& hely) const {
    std::vector<const TElem*> elok;
    elok.reserve(Elemek.size());
    // Holds each node's position in the result, or -1 if it was not reached, and so also marks
    // visited nodes; links between parent and child would otherwise loop forever.
    hely.assign(Elemek.size(), -1);
    const auto felvesz = [&](const TElem* n) {
        if (n == nullptr || hely[static_cast<std::size_t>(n->Sorszam)] >= 0) return;
        hely[static_cast<std::size_t>(n->Sorszam)] = static_cast<int>(elok.size());
        elok.push_back(n);
    };
    for (const TElem* n : {NilT, Gyoker, ForgX, ForgY, W, X, Y, Z}) felvesz(n);
    for (std::size_t i = 0; i < elok.size(); ++i) {
        felvesz(elok[i]->Szulo);
        felvesz(elok[i]->Bal);
        felvesz(elok[i]->Jobb);
    }
    return elok;
}

void TPFFa::SzabadokGyujt() {
    std::vector<int> hely;
    Elok(hely);
    Szabad.clear();
    for (const auto& e : Elemek)
        if (hely[static_cast<std::size_t>(e->Sorszam)] < 0) Szabad.push_back(e.get());
}

// Only erases: the nodes themselves stay in Elemek, so a spliced-out node lives on for as long as a
// working variable may show it.
void TPFFa::Felszabadit(TElem* n) {
    if (!Valodi(n)) return;
    Felszabadit(n->Bal);
    n->ElTorol(*Kep, HatterSzin);
    n->KorTorol(*Kep, HatterSzin);
    Felszabadit(n->Jobb);
}

void TPFFa::SzinekBeallit(const TSzinek& szinek) {
    HatterSzin = szinek.HatterSzin;
    ElSzin = szinek.ElSzin;
    FeketeFeliratSzin = szinek.FeketeFeliratSzin;
    PirosFeliratSzin = szinek.PirosFeliratSzin;
    FeketeMagassagSzin = szinek.FeketeMagassagSzin;
}

TSzinek TPFFa::Szinek() const {
    return TSzinek{HatterSzin, ElSzin, FeketeFeliratSzin, PirosFeliratSzin, FeketeMagassagSzin};
}

TElem* TPFFa::Keres(TElem* n, std::uint8_t kulcs) const {
    while (Valodi(n) && n->Kulcs != kulcs) n = kulcs < n->Kulcs ? n->Bal : n->Jobb;
    return Valodi(n) ? n : NilT;
}

TElem* TPFFa::Minimum(TElem* n) const {
    if (n == nullptr) return NilT;
    while (Valodi(n->Bal)) n = n->Bal;
    return n;
}

TElem* TPFFa::Maximum(TElem* n) const {
    if (n == nullptr) return NilT;
    while (Valodi(n->Jobb)) n = n->Jobb;
    return n;
}

// With 20 as root over 10 and 30, the successor of 10 is its parent 20, that of 20 is the minimum
// on its right, 30, and from 30 the climb runs out above the root.
TElem* TPFFa::FaKovetkezo(TElem* n) const {
    if (Valodi(n->Jobb)) return Minimum(n->Jobb);
    TElem* p = n->Szulo;
    while (Valodi(p) && n == p->Jobb) {
        n = p;
        p = p->Szulo;
    }
    return p != nullptr ? p : NilT;
}

// Follows only the left edge, which stands for every path as long as black heights are equal. The
// nil at the end is not counted: a black 20 over a red 10 gives 1.
int TPFFa::BalFeketeSzam(const TElem* n) const {
    int db = 0;
    for (; Valodi(n); n = n->Bal)
        if (n->Szin == Fekete) ++db;
    return db;
}

void TPFFa::WatchSor(int sor, const std::string& nev, const TElem* n) {
    if (Watch == nullptr) return;
    Watch->cella(sor, 0, nev);
    Watch->cella(sor, 1, WatchErtek(n));
}

void TPFFa::WatchSorUrit(int sor) {
    if (Watch == nullptr) return;
    Watch->cella(sor, 0, "");
    Watch->cella(sor, 1, "");
}

std::string TPFFa::WatchErtek(const TElem* n) const {
    const auto hivatkozas = [this](const TElem* e) -> std::string {
        if (e == nullptr) return "nil";
        if (e == NilT) return "nil[T]";
        return std::to_string(e->Kulcs);
    };
    if (n == nullptr || n == NilT) return hivatkozas(n);
    // Neighbours appear by key only, for example (20, Fekete, nil[T], 10, 30).
    return "(" + std::to_string(n->Kulcs) + ", " + (n->Szin == Piros ? "Piros" : "Fekete") + ", " +
           hivatkozas(n->Szulo) + ", " + hivatkozas(n->Bal) + ", " + hivatkozas(n->Jobb) + ")";
}

}  // namespace treeshow
