/*
 * Evaluates the red-black properties once, in the constructor, and keeps the verdicts and
 * offending nodes for later queries. The constructor judges the sentinel and the root itself, then
 * one recursive walk covers the nodes and hands back ranges of black counts, compared at the root.
 * Verdicts start true and are only cleared, so an empty tree keeps them apart from the sentinel's
 * own colour.
 */
#include "treeshow/engine/szabalyellenorzo.h"

#include <algorithm>

namespace treeshow {

namespace {
// Deeper than any tree of 255 keys can be: a longer path means a cycle of links.
constexpr int MaxMelyseg = 512;
}  // namespace

std::string_view SzabalySzoveg(TSzabaly szabaly) {
    switch (szabaly) {
        case TSzabaly::SzinesCsucs:
            return "Minden csúcs piros vagy fekete";
        case TSzabaly::FeketeGyoker:
            return "A gyökér fekete";
        case TSzabaly::FeketeLevel:
            return "Minden levél (NIL) fekete";
        case TSzabaly::PirosGyerekei:
            return "Piros csúcs mindkét gyereke fekete";
        case TSzabaly::FeketeMagassag:
            return "Minden úton ugyanannyi fekete csúcs";
    }
    return "";
}

TSzabalyEllenorzo::TSzabalyEllenorzo(const TPFFa& fa) : Fa(fa) {
    auto& t = Teljesul_;
    if (Fa.NilT != nullptr && Fa.NilT->Szin != Fekete) t[static_cast<int>(TSzabaly::FeketeLevel)] = false;
    const TElem* gyoker = Fa.Gyoker;
    if (gyoker == nullptr || gyoker == Fa.NilT) return;
    if (gyoker->Szin != Fekete) {
        t[static_cast<int>(TSzabaly::FeketeGyoker)] = false;
        Jelol(gyoker);
    }
    const TTartomany utak = Bejar(gyoker, 0);
    if (utak.also != utak.felso) t[static_cast<int>(TSzabaly::FeketeMagassag)] = false;
}

bool TSzabalyEllenorzo::Hibas(const TElem* n) const {
    return std::find(Hibasak_.begin(), Hibasak_.end(), n) != Hibasak_.end();
}

void TSzabalyEllenorzo::Jelol(const TElem* n) {
    // One node can break several properties, such as a red root with a red child, but is listed
    // once.
    if (!Hibas(n)) Hibasak_.push_back(n);
}

// The fewest and the most black nodes on the paths from n down to a leaf, n included.
TSzabalyEllenorzo::TTartomany TSzabalyEllenorzo::Bejar(const TElem* n, int melyseg) {
    if (n == nullptr || n == Fa.NilT || melyseg > MaxMelyseg) return {};
    // A node met again counts as a leaf with range 0 to 0, which also ends a cycle of links.
    if (std::find(Latott.begin(), Latott.end(), n) != Latott.end()) return {};
    Latott.push_back(n);
    auto& t = Teljesul_;
    if (n->Szin != Fekete && n->Szin != Piros) {
        t[static_cast<int>(TSzabaly::SzinesCsucs)] = false;
        Jelol(n);
    }
    if (n->Szin == Piros) {
        for (const TElem* gyerek : {n->Bal, n->Jobb}) {
            if (gyerek != nullptr && gyerek != Fa.NilT && gyerek->Szin == Piros) {
                t[static_cast<int>(TSzabaly::PirosGyerekei)] = false;
                Jelol(n);
                Jelol(gyerek);
            }
        }
    }
    const TTartomany bal = Bejar(n->Bal, melyseg + 1);
    const TTartomany jobb = Bejar(n->Jobb, melyseg + 1);
    // Only a node above two uniform subtrees is marked. With ranges 1..1 and 2..2 a black node is
    // marked and returns 2..3; its parent sees an uneven side and stays unmarked.
    if (bal.also == bal.felso && jobb.also == jobb.felso && bal.also != jobb.also) Jelol(n);
    const int sajat = n->Szin == Fekete ? 1 : 0;
    return {std::min(bal.also, jobb.also) + sajat, std::max(bal.felso, jobb.felso) + sajat};
}

}  // namespace treeshow
