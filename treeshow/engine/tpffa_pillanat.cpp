// Taking and restoring the live state of TPFFa for stepping back.
#include "treeshow/engine/tpffa.h"

namespace treeshow {

TFaPillanat TPFFa::Pillanat() const {
    std::vector<int> hely;
    const std::vector<const TElem*> elok = Elok(hely);
    const auto hol = [&](const TElem* n) {
        return n == nullptr ? -1 : hely[static_cast<std::size_t>(n->Sorszam)];
    };
    TFaPillanat p;
    p.Elemek.reserve(elok.size());
    for (const TElem* e : elok) {
        p.Elemek.push_back({e->Kulcs, e->Szin, e->PozX, e->PozY, e->Eltolas, e->FeketeMagassag, hol(e->Szulo),
                            hol(e->Bal), hol(e->Jobb)});
    }
    p.Gyoker = hol(Gyoker);
    p.NilT = hol(NilT);
    p.ForgX = hol(ForgX);
    p.ForgY = hol(ForgY);
    p.W = hol(W);
    p.X = hol(X);
    p.Y = hol(Y);
    p.Z = hol(Z);
    p.UjKulcs = UjKulcs;
    p.Szinek = Szinek();
    p.Elrendezes = Elrendezes;
    p.Helyek = Helyek;
    return p;
}

// Rebuilds the nodes without drawing: the caller restores the picture itself. The storage of the
// nodes is reused; what the snapshot does not need is freed.
void TPFFa::Visszaallit(const TFaPillanat& p) {
    const std::size_t db = p.Elemek.size();
    const auto ervenyes = [&](int i) { return i >= 0 && static_cast<std::size_t>(i) < db; };
    // The sentinel is always there; a snapshot without one is not a tree's.
    if (!ervenyes(p.NilT)) return;
    Szabad.clear();
    Elemek.resize(db);
    for (std::size_t i = 0; i < db; ++i) {
        if (!Elemek[i]) Elemek[i] = std::make_unique<TElem>(0);
        Elemek[i]->Sorszam = static_cast<int>(i);
    }
    Elemek.shrink_to_fit();
    const auto mutato = [&](int i) -> TElem* {
        return ervenyes(i) ? Elemek[static_cast<std::size_t>(i)].get() : nullptr;
    };
    for (std::size_t i = 0; i < db; ++i) {
        const TFaPillanat::Elem& e = p.Elemek[i];
        TElem& n = *Elemek[i];
        n.Kulcs = e.Kulcs;
        n.Szin = e.Szin;
        n.PozX = e.PozX;
        n.PozY = e.PozY;
        n.Eltolas = e.Eltolas;
        n.FeketeMagassag = e.FeketeMagassag;
        n.Szulo = mutato(e.Szulo);
        n.Bal = mutato(e.Bal);
        n.Jobb = mutato(e.Jobb);
    }
    NilT = mutato(p.NilT);
    Gyoker = mutato(p.Gyoker) != nullptr ? mutato(p.Gyoker) : NilT;
    ForgX = mutato(p.ForgX);
    ForgY = mutato(p.ForgY);
    W = mutato(p.W);
    X = mutato(p.X);
    Y = mutato(p.Y);
    Z = mutato(p.Z);
    UjKulcs = p.UjKulcs;
    SzinekBeallit(p.Szinek);
    Elrendezes = p.Elrendezes;
    Helyek = p.Helyek;
}

}  // namespace treeshow
