/*
 * Keeps integer keys in a red-black tree whose insertions and deletions finish in one call, and
 * writes out its shape and colours as text for comparison. A single black nil node stands for
 * every empty child and for the root's parent, which spares the loops their null checks. Beszur
 * and TorolJavit repair colours on the way up and leave the relinking to Forgat. During a deletion
 * nil's parent link carries real information, so the other code must not overwrite it.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace treeshow::teszt {

// A plain red-black tree with a sentinel, straight from the textbook, run in one go: the reference
// the stepwise tree must agree with. Deletion copies the successor's key into z.
class TankonyviFa {
public:
    TankonyviFa() {
        nil = Uj(0);
        nil->piros = false;
        gyoker = nil;
    }

    // Equal keys go right. With 10 and 20 present, adding 30 gives a red child under a red parent
    // and a black uncle: 20 turns black, 10 red, and a left rotation at 10 makes 20 the root. The
    // grandparent used in the loop is a real node, because a red parent is not the root.
    void Beszur(int kulcs) {
        Csucs* z = Uj(kulcs);
        Csucs* y = nil;
        for (Csucs* x = gyoker; x != nil; x = z->kulcs < x->kulcs ? x->bal : x->jobb) y = x;
        z->szulo = y;
        if (y == nil)
            gyoker = z;
        else if (z->kulcs < y->kulcs)
            y->bal = z;
        else
            y->jobb = z;
        z->bal = z->jobb = nil;
        z->piros = true;
        while (z->szulo->piros) {
            const bool bal = z->szulo == z->szulo->szulo->bal;
            Csucs* y2 = bal ? z->szulo->szulo->jobb : z->szulo->szulo->bal;
            // A red uncle needs no rotation: the grandparent's black moves down to both its
            // children, and the search for a red pair resumes two levels higher.
            if (y2->piros) {
                z->szulo->piros = false;
                y2->piros = false;
                z->szulo->szulo->piros = true;
                z = z->szulo->szulo;
                continue;
            }
            // An inner child is first rotated to the outside; z steps down to the old parent, so
            // the final rotation sees the straight shape.
            if (z == (bal ? z->szulo->jobb : z->szulo->bal)) {
                z = z->szulo;
                Forgat(z, bal);
            }
            z->szulo->piros = false;
            z->szulo->szulo->piros = true;
            Forgat(z->szulo->szulo, !bal);
        }
        gyoker->piros = false;
    }

    void Torol(int kulcs) {
        Csucs* z = gyoker;
        while (z != nil && z->kulcs != kulcs) z = kulcs < z->kulcs ? z->bal : z->jobb;
        if (z == nil) return;
        Csucs* y = z->bal == nil || z->jobb == nil ? z : Kovetkezo(z);
        Csucs* x = y->bal != nil ? y->bal : y->jobb;
        // Done even when x is nil: TorolJavit finds the sibling through x->szulo.
        x->szulo = y->szulo;
        if (y->szulo == nil)
            gyoker = x;
        else if (y == y->szulo->bal)
            y->szulo->bal = x;
        else
            y->szulo->jobb = x;
        if (y != z) z->kulcs = y->kulcs;
        // Taking out a red node changes no black height, so only a black one needs repair.
        if (!y->piros) TorolJavit(x);
    }

    // Pre-order: "(key colour left right)", "." for nil.
    std::string Alak() const { return Alak(gyoker); }

private:
    struct Csucs {
        int kulcs;
        bool piros = false;
        Csucs* szulo = nullptr;
        Csucs* bal = nullptr;
        Csucs* jobb = nullptr;
    };

    Csucs* Uj(int kulcs) {
        csucsok.push_back(std::make_unique<Csucs>(Csucs{kulcs}));
        return csucsok.back().get();
    }

    Csucs* Kovetkezo(Csucs* n) const {
        if (n->jobb != nil) {
            n = n->jobb;
            while (n->bal != nil) n = n->bal;
            return n;
        }
        Csucs* p = n->szulo;
        while (p != nil && n == p->jobb) {
            n = p;
            p = p->szulo;
        }
        return p;
    }

    // balra: left rotation at x; otherwise right rotation at x.
    void Forgat(Csucs* x, bool balra) {
        Csucs* y = balra ? x->jobb : x->bal;
        // A reference to the link inside y, not a copy: it first hands the inner subtree to x,
        // then receives x itself.
        Csucs*& belso = balra ? y->bal : y->jobb;
        (balra ? x->jobb : x->bal) = belso;
        // Writing nil's parent here would make TorolJavit lose its place when x is nil and w is
        // rotated.
        if (belso != nil) belso->szulo = x;
        y->szulo = x->szulo;
        if (x->szulo == nil)
            gyoker = y;
        else if (x == x->szulo->bal)
            x->szulo->bal = y;
        else
            x->szulo->jobb = y;
        belso = x;
        x->szulo = y;
    }

    void TorolJavit(Csucs* x) {
        // x's side is one black short, so its sibling w is a real node. Each pass either moves the
        // shortage up one level or ends it by rotation.
        while (x != gyoker && !x->piros) {
            const bool bal = x == x->szulo->bal;
            Csucs* w = bal ? x->szulo->jobb : x->szulo->bal;
            if (w->piros) {
                w->piros = false;
                x->szulo->piros = true;
                Forgat(x->szulo, bal);
                w = bal ? x->szulo->jobb : x->szulo->bal;
            }
            Csucs* kulso = bal ? w->jobb : w->bal;
            Csucs* belso = bal ? w->bal : w->jobb;
            if (!belso->piros && !kulso->piros) {
                w->piros = true;
                x = x->szulo;
                continue;
            }
            if (!kulso->piros) {
                belso->piros = false;
                w->piros = true;
                Forgat(w, !bal);
                w = bal ? x->szulo->jobb : x->szulo->bal;
            }
            w->piros = x->szulo->piros;
            x->szulo->piros = false;
            (bal ? w->jobb : w->bal)->piros = false;
            Forgat(x->szulo, bal);
            x = gyoker;
        }
        x->piros = false;
    }

    // Keys 10, 20, 30 give "(20F (10P . .) (30P . .))".
    std::string Alak(const Csucs* n) const {
        if (n == nil) return ".";
        return "(" + std::to_string(n->kulcs) + (n->piros ? "P " : "F ") + Alak(n->bal) + " " +
               Alak(n->jobb) + ")";
    }

    // Owns the nodes, spliced-out ones included, until the tree is destroyed; unique_ptr keeps
    // their addresses fixed while the vector grows.
    std::vector<std::unique_ptr<Csucs>> csucsok;
    Csucs* nil;
    Csucs* gyoker;
};

}  // namespace treeshow::teszt
