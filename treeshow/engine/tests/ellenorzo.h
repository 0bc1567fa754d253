/*
 * Gives tests a compact text form of a tree and a full check of a finished one. Invariansok looks
 * at the sentinel and the root, then Ellenoriz walks the nodes and collects their keys for the
 * comparison with the expected list. The positions are those of the halving layout, so a tree laid
 * out with Sorrend fails here.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "treeshow/engine/tpffa.h"

namespace treeshow::teszt {

// Pre-order shape: "(key colour left right)", "." for the sentinel.
inline std::string Alak(const TPFFa& fa, const TElem* n) {
    if (n == fa.NilT) return ".";
    return "(" + std::to_string(n->Kulcs) + (n->Szin == Piros ? "P " : "F ") + Alak(fa, n->Bal) + " " +
           Alak(fa, n->Jobb) + ")";
}

// Checks one subtree (links, colours, layout rule); returns its black height (sentinel not counted).
inline int Ellenoriz(const TPFFa& fa, const TElem* n, std::vector<int>& kulcsok) {
    if (n == fa.NilT) return 0;
    EXPECT_NE(n->Bal, nullptr);
    EXPECT_NE(n->Jobb, nullptr);
    // The checks above do not stop the test, so this return keeps the recursion off a null link.
    if (n->Bal == nullptr || n->Jobb == nullptr) return 0;
    const TElem* p = n->Szulo;
    if (p == fa.NilT) {
        EXPECT_EQ(n->PozX, 345);
        EXPECT_EQ(n->Eltolas, 345);
        EXPECT_EQ(n->PozY, 70);
    } else {
        EXPECT_TRUE(n == p->Bal || n == p->Jobb) << "parent link of " << int(n->Kulcs);
        // Integer halving: 345, 172, 86, 43 down the levels.
        EXPECT_EQ(n->Eltolas, p->Eltolas / 2);
        EXPECT_EQ(n->PozY, p->PozY + 70);
        EXPECT_EQ(n->PozX, n == p->Bal ? p->PozX - n->Eltolas : p->PozX + n->Eltolas);
        EXPECT_FALSE(n->Szin == Piros && p->Szin == Piros) << "red-red at " << int(n->Kulcs);
    }
    const int bal = Ellenoriz(fa, n->Bal, kulcsok);
    // Adding the key between the two subtrees yields in-order keys, which the caller expects
    // sorted.
    kulcsok.push_back(n->Kulcs);
    const int jobb = Ellenoriz(fa, n->Jobb, kulcsok);
    EXPECT_EQ(bal, jobb) << "black heights under " << int(n->Kulcs);
    return bal + (n->Szin == Fekete ? 1 : 0);
}

// Red-black properties, sorted keys, positions, and the keys are exactly those of AdatLista.
inline void Invariansok(const TPFFa& fa, const std::vector<std::string>& adatok) {
    EXPECT_EQ(fa.NilT->Szin, Fekete);
    EXPECT_EQ(fa.Gyoker->Szin, Fekete);
    if (fa.Gyoker != fa.NilT) {
        EXPECT_EQ(fa.Gyoker->Szulo, fa.NilT);
    }
    std::vector<int> kulcsok;
    Ellenoriz(fa, fa.Gyoker, kulcsok);
    EXPECT_TRUE(std::is_sorted(kulcsok.begin(), kulcsok.end()));
    std::vector<int> vart;
    // Entries compare as numbers, so "05" matches key 5, and duplicates must occur equally often.
    for (const std::string& s : adatok) vart.push_back(std::stoi(s));
    std::sort(vart.begin(), vart.end());
    EXPECT_EQ(kulcsok, vart);
}

}  // namespace treeshow::teszt
