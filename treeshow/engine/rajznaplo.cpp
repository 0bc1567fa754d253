/*
 * Records the drawing calls while passing them on to Cel, and keeps the list short, as it is
 * replayed and copied into snapshots. The pen, brush and type settings are mirrored, so that a
 * recorded primitive carries the state it was drawn with. Felvesz drops the primitives a new one
 * paints over and those that only put background on background; Lejatszik makes that second
 * judgement again, because it depends on what is still earlier in the list. The order of Muveletek
 * is the painting order and must be kept.
 */
#include "treeshow/engine/rajznaplo.h"

#include <algorithm>

#include "treeshow/engine/kozos.h"

namespace treeshow {

TTeglalap TTeglalap::Egyesit(const TTeglalap& t) const {
    // An empty rectangle adds nothing; its corners must not stretch the result.
    if (Ures()) return t;
    if (t.Ures()) return *this;
    return {std::min(x1, t.x1), std::min(y1, t.y1), std::max(x2, t.x2), std::max(y2, t.y2)};
}

void TRajzNaplo::tollSzin(TSzin szin) {
    Toll = szin;
    Cel.tollSzin(szin);
}

void TRajzNaplo::ecsetSzin(TSzin szin) {
    Ecset = szin;
    Atlatszo = false;
    Cel.ecsetSzin(szin);
}

void TRajzNaplo::ecsetAtlatszo() {
    Atlatszo = true;
    Cel.ecsetAtlatszo();
}

void TRajzNaplo::betuSzin(TSzin szin) {
    Betu = szin;
    Cel.betuSzin(szin);
}

void TRajzNaplo::betuMeret(int pont) {
    Pont = pont;
    Cel.betuMeret(pont);
}

void TRajzNaplo::ellipszis(int x1, int y1, int x2, int y2) {
    Cel.ellipszis(x1, y1, x2, y2);
    Felvesz({TTipus::Ellipszis, {x1, y1, x2, y2}, Toll, Ecset, Atlatszo, Betu, Pont, {}});
}

void TRajzNaplo::vonal(int x1, int y1, int x2, int y2) {
    Cel.vonal(x1, y1, x2, y2);
    Felvesz({TTipus::Vonal, {x1, y1, x2, y2}, Toll, Ecset, Atlatszo, Betu, Pont, {}});
}

void TRajzNaplo::szoveg(int x, int y, const std::string& szoveg) {
    Cel.szoveg(x, y, szoveg);
    // Empty text is passed on but not recorded. The size of other text is measured by Cel, with
    // the type it was just drawn in.
    if (szoveg.empty()) return;
    const TMeret meret = Cel.szovegMeret(szoveg);
    Felvesz({TTipus::Szoveg,
             {x, y, x + meret.szelesseg, y + meret.magassag},
             Toll,
             Ecset,
             Atlatszo,
             Betu,
             Pont,
             szoveg});
}

void TRajzNaplo::kitolt(int x1, int y1, int x2, int y2) {
    Cel.kitolt(x1, y1, x2, y2);
    // The new background must be set before Felvesz, whose background tests use it.
    if (x1 <= 0 && y1 <= 0 && x2 >= Cel.szelesseg() && y2 >= Cel.magassag()) HatterSzin = Ecset;
    // Stored as opaque whatever the brush is, so that Lejatszik sets the fill's colour.
    Felvesz({TTipus::Kitolt, {x1, y1, x2, y2}, Toll, Ecset, false, Betu, Pont, {}});
}

TTeglalap TRajzNaplo::Keret(const TMuvelet& m) {
    if (m.tipus != TTipus::Vonal) return m.hely;
    const TTeglalap& v = m.hely;
    // Both end pixels belong to a line and its ends come in either order: (10, 5) to (3, 5) gives
    // {3, 5, 11, 6}. Without the added 1 a horizontal or vertical line would have a box with no
    // area.
    return {std::min(v.x1, v.x2), std::min(v.y1, v.y2), std::max(v.x1, v.x2) + 1, std::max(v.y1, v.y2) + 1};
}

// Whether uj paints over every pixel of regi. A node's circle counts as covering its whole square,
// the key written into it included.
bool TRajzNaplo::Fedett(const TMuvelet& regi, const TMuvelet& uj) {
    // A fill covers in any case, a circle or text only with an opaque brush, a line never.
    const bool atfest = uj.tipus == TTipus::Kitolt || (uj.tipus != TTipus::Vonal && !uj.atlatszo);
    if (atfest && uj.hely.Tartalmazza(Keret(regi))) return true;
    if (regi.tipus != uj.tipus || !(regi.hely == uj.hely)) return false;
    switch (uj.tipus) {
        case TTipus::Vonal:
            return true;
        case TTipus::Szoveg:
            // The same glyphs in the same place; a cell filled before stays unless filled again.
            return regi.szoveg == uj.szoveg && regi.pont == uj.pont && regi.atlatszo;
        // An equal ellipse with an opaque brush was already accepted above; a transparent one lets
        // the old inside show.
        default:
            return false;
    }
}

bool TRajzNaplo::CsakHatter(const TMuvelet& m) const {
    // Until the background is known nothing counts as painted in it.
    if (!HatterSzin) return false;
    const TSzin h = *HatterSzin;
    switch (m.tipus) {
        case TTipus::Ellipszis:
            return m.toll == h && (m.atlatszo || m.ecset == h);
        case TTipus::Vonal:
            return m.toll == h;
        case TTipus::Szoveg:
            return m.betu == h && (m.atlatszo || m.ecset == h);
        case TTipus::Kitolt:
            return m.ecset == h;
    }
    return false;
}

namespace {
// Whether the segment meets the rectangle widened by a pixel (Liang-Barsky clipping).
bool SzakaszMetszi(const TTeglalap& v, const TTeglalap& t) {
    const double dx = v.x2 - v.x1;
    const double dy = v.y2 - v.y1;
    // also and felso bound the part of the segment, from 0 to 1 along it, that is inside the edges
    // tried so far; when they cross, it misses. From (0, 0) to (10, 10) against {8, 0, 10, 2} the
    // left edge raises also to 0.7 and the bottom one lowers felso to 0.2: no contact, though the
    // boxes overlap.
    double also = 0.0;
    double felso = 1.0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {v.x1 - (t.x1 - 1.0), static_cast<double>(t.x2) - v.x1, v.y1 - (t.y1 - 1.0),
                         static_cast<double>(t.y2) - v.y1};
    for (int i = 0; i < 4; ++i) {
        // The segment is parallel to this edge: it is either outside altogether or not limited by
        // it, and there must be no division by zero.
        if (p[i] == 0.0) {
            if (q[i] < 0.0) return false;
            continue;
        }
        const double r = q[i] / p[i];
        if (p[i] < 0.0)
            also = std::max(also, r);
        else
            felso = std::min(felso, r);
        if (also > felso) return false;
    }
    return true;
}
}  // namespace

bool TRajzNaplo::Erinti(const TMuvelet& m, const TTeglalap& t) {
    if (!Keret(m).Metszi(t)) return false;
    return m.tipus != TTipus::Vonal || SzakaszMetszi(m.hely, t);
}

bool TRajzNaplo::HatterFolott(std::size_t i) const {
    const TMuvelet& m = Muveletek[i];
    const auto alatta = [&](const TMuvelet& regi) {
        if (CsakHatter(regi)) return false;
        // A slanting line touches far less than its box, so the exact test follows m if that is a
        // line, else the older primitive.
        if (m.tipus == TTipus::Vonal) return Erinti(m, Keret(regi));
        return Erinti(regi, Keret(m));
    };
    return std::none_of(Muveletek.begin(), Muveletek.begin() + static_cast<std::ptrdiff_t>(i), alatta);
}

bool TRajzNaplo::Latszik(std::size_t i) const {
    const TMuvelet& m = Muveletek[i];
    return !CsakHatter(m) || EgeszFelulet(m) || !HatterFolott(i);
}

void TRajzNaplo::Felvesz(TMuvelet m) {
    std::erase_if(Muveletek, [&](const TMuvelet& regi) { return Fedett(regi, m); });
    // Latszik judges by index against the earlier primitives, so m must be in the list first.
    Muveletek.push_back(std::move(m));
    // Background on background changes nothing, except the fill of the whole surface itself.
    if (!Latszik(Muveletek.size() - 1)) Muveletek.pop_back();
    // What an erasure covered may have gone since: now and then the erasures left over nothing go too.
    if (Muveletek.size() > Tisztitott + 32) {
        std::vector<TMuvelet> marad;
        for (std::size_t i = 0; i < Muveletek.size(); ++i) {
            // A primitive moved out loses only its text, which Latszik does not read, so later
            // ones are still judged against the full list.
            if (Latszik(i)) marad.push_back(std::move(Muveletek[i]));
        }
        Muveletek = std::move(marad);
        // With 100 kept, the next cleaning comes when the list reaches 133.
        Tisztitott = Muveletek.size();
    }
}

bool TRajzNaplo::EgeszFelulet(const TMuvelet& m) const {
    return m.tipus == TTipus::Kitolt && m.hely.Tartalmazza({0, 0, Cel.szelesseg(), Cel.magassag()});
}

void TRajzNaplo::Lejatszik(Vaszon& vaszon) const {
    for (std::size_t i = 0; i < Muveletek.size(); ++i) {
        if (!Latszik(i)) continue;
        const TMuvelet& m = Muveletek[i];
        // Colours and brush are set each time, so neither skipped primitives nor earlier settings
        // of vaszon affect them.
        vaszon.tollSzin(m.toll);
        if (m.atlatszo)
            vaszon.ecsetAtlatszo();
        else
            vaszon.ecsetSzin(m.ecset);
        vaszon.betuSzin(m.betu);
        if (m.pont > 0) vaszon.betuMeret(m.pont);
        const TTeglalap& h = m.hely;
        switch (m.tipus) {
            case TTipus::Ellipszis:
                vaszon.ellipszis(h.x1, h.y1, h.x2, h.y2);
                break;
            case TTipus::Vonal:
                vaszon.vonal(h.x1, h.y1, h.x2, h.y2);
                break;
            case TTipus::Szoveg:
                vaszon.szoveg(h.x1, h.y1, m.szoveg);
                break;
            case TTipus::Kitolt:
                vaszon.kitolt(h.x1, h.y1, h.x2, h.y2);
                break;
        }
    }
}

struct TRajzNaplo::TMentes final : VaszonKep {
    std::shared_ptr<const VaszonKep> cel;
    TSzin toll, ecset, betu;
    bool atlatszo = false;
    int pont = 0;
    std::optional<TSzin> hatter;
    std::vector<TMuvelet> muveletek;
    std::size_t tisztitott = 0;
    std::size_t meret = 0;

    std::size_t bajt() const override { return meret; }
};

std::shared_ptr<const VaszonKep> TRajzNaplo::kepMentes() {
    auto cel = Cel.kepMentes();
    if (!cel) return nullptr;
    auto m = std::make_shared<TMentes>();
    m->cel = std::move(cel);
    m->toll = Toll;
    m->ecset = Ecset;
    m->betu = Betu;
    m->atlatszo = Atlatszo;
    m->pont = Pont;
    m->hatter = HatterSzin;
    m->muveletek = Muveletek;
    m->tisztitott = Tisztitott;
    // Added up once, as the copy does not change later; the vector's spare capacity is included.
    m->meret = sizeof(TMentes) + m->cel->bajt() + m->muveletek.capacity() * sizeof(TMuvelet);
    for (const TMuvelet& muvelet : m->muveletek) m->meret += SzovegBajt(muvelet.szoveg);
    return m;
}

void TRajzNaplo::kepVisszatolt(const VaszonKep& mentes) {
    const auto* m = dynamic_cast<const TMentes*>(&mentes);
    // A snapshot of another class is refused before anything is touched, so picture and record
    // stay matched.
    if (m == nullptr) return;
    Cel.kepVisszatolt(*m->cel);
    Toll = m->toll;
    Ecset = m->ecset;
    Betu = m->betu;
    Atlatszo = m->atlatszo;
    Pont = m->pont;
    HatterSzin = m->hatter;
    Muveletek = m->muveletek;
    Tisztitott = m->tisztitott;
}

TTeglalap TRajzNaplo::Kiterjedes() const {
    TTeglalap t;
    // Primitives painted only in the background colour do not widen the area.
    for (const TMuvelet& m : Muveletek)
        if (!CsakHatter(m)) t = t.Egyesit(Keret(m));
    return t;
}

}  // namespace treeshow
