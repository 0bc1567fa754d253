// Taking and restoring the whole state of TPFFa for stepping back.
#include "treeshow/engine/tpffa.h"

namespace treeshow {

// Replaces each pointer by the node's index, or -1 for null, so the snapshot does not depend on
// the nodes staying alive. Spliced-out nodes are stored too, which keeps indexes equal to
// positions and lets Y refer to one.
TFaPillanat TPFFa::Pillanat() const {
    const auto hol = [](const TElem* n) { return n == nullptr ? -1 : n->Sorszam; };
    TFaPillanat p;
    p.Elemek.reserve(Elemek.size());
    for (const auto& e : Elemek) {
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

// Rebuilds the nodes without drawing: the caller restores the picture itself.
void TPFFa::Visszaallit(const TFaPillanat& p) {
    // Built aside, so the current tree is untouched if the snapshot turns out to have no sentinel.
    std::vector<std::unique_ptr<TElem>> elemek;
    elemek.reserve(p.Elemek.size());
    for (const TFaPillanat::Elem& e : p.Elemek) {
        elemek.push_back(std::make_unique<TElem>(e.Kulcs));
        elemek.back()->Sorszam = static_cast<int>(elemek.size()) - 1;
    }
    const auto mutato = [&](int i) -> TElem* {
        return i >= 0 && i < static_cast<int>(elemek.size()) ? elemek[static_cast<std::size_t>(i)].get()
                                                             : nullptr;
    };
    // Links need a second pass because they may point forward: a root at index 1 can have its
    // child at index 2, which must already exist.
    for (std::size_t i = 0; i < p.Elemek.size(); ++i) {
        const TFaPillanat::Elem& e = p.Elemek[i];
        TElem& n = *elemek[i];
        n.Szin = e.Szin;
        n.PozX = e.PozX;
        n.PozY = e.PozY;
        n.Eltolas = e.Eltolas;
        n.FeketeMagassag = e.FeketeMagassag;
        n.Szulo = mutato(e.Szulo);
        n.Bal = mutato(e.Bal);
        n.Jobb = mutato(e.Jobb);
    }
    // The sentinel is always there; a snapshot without one is not a tree's.
    if (mutato(p.NilT) == nullptr) return;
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
    // Frees the old nodes, so it comes after the members have been redirected. Any TElem pointer
    // kept outside from before the call is invalid from here on.
    Elemek = std::move(elemek);
}

}  // namespace treeshow
