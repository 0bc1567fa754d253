/*
 * Keeps each colour box as a list of colour table indexes and an optional position in that list,
 * so finding a box's colour takes two lookups. The background and caption lists are filled once,
 * in the constructor. The edge and label lists leave out the current background and are rebuilt
 * when it is picked or restored. megjelenik stores the state that megse puts back, so it has to
 * run before the user changes anything.
 */
#include "treeshow/app/beallitaslogika.h"

#include <algorithm>

#include "treeshow/app/szintabla.h"

namespace treeshow {

namespace {

// Gives -1 for a colour the table lacks. No list holds -1, so kijelolSzin then leaves the box
// without a selection.
int tablaIndex(TSzin szin) {
    for (std::size_t i = 0; i < kSzinTabla.size(); ++i) {
        if (kSzinTabla[i].szin == szin) return static_cast<int>(i);
    }
    return -1;
}

// These are positions in kSzinTabla and must follow it when its order changes.
constexpr int kFekete = 0;
constexpr int kPiros = 2;

}  // namespace

BeallitasLogika::BeallitasLogika(platform::UzenetAblakok& uzenetek) : uzenetek_(uzenetek) {
    tolt(HatterSzin, {kFekete, kPiros});
    tolt(FeketeFeliratSzin, {kFekete});
    tolt(PirosFeliratSzin, {kPiros});
    const TSzinek alap;
    // The background comes first because hatterhezIgazit reads it. That call also fills the edge
    // and label lists, so nothing can be selected in them before it.
    kijelolSzin(HatterSzin, alap.HatterSzin);
    kijelolSzin(FeketeFeliratSzin, alap.FeketeFeliratSzin);
    kijelolSzin(PirosFeliratSzin, alap.PirosFeliratSzin);
    hatterhezIgazit();
    kijelolSzin(ElSzin, alap.ElSzin);
    kijelolSzin(FeketeMagassagSzin, alap.FeketeMagassagSzin);
}

std::optional<TSzin> BeallitasLogika::szin(Doboz doboz) const {
    const auto& d = dobozok_[doboz];
    if (!d.kijelolt) return std::nullopt;
    // The position leads to a table index and that to a colour: the background list skips 0 and 2,
    // so its position 1 holds index 3, Kék.
    return kSzinTabla[static_cast<std::size_t>(d.elemek[static_cast<std::size_t>(*d.kijelolt)])].szin;
}

void BeallitasLogika::valaszt(Doboz doboz, int index) {
    auto& d = dobozok_[doboz];
    if (index < 0 || index >= static_cast<int>(d.elemek.size())) return;
    d.kijelolt = index;
    if (doboz == HatterSzin) hatterhezIgazit();
}

void BeallitasLogika::pozicioValaszt(int pozicio) {
    pozicio_ = std::clamp(pozicio, 0, kMaxPozicio);
}

void BeallitasLogika::beallit(const TSzinek& szinek, int pozicio) {
    kijelolSzin(HatterSzin, szinek.HatterSzin);
    kijelolSzin(FeketeFeliratSzin, szinek.FeketeFeliratSzin);
    kijelolSzin(PirosFeliratSzin, szinek.PirosFeliratSzin);
    // A colour that the current list leaves out clears the selection, and ok() then refuses the
    // dialog.
    kijelolSzin(ElSzin, szinek.ElSzin);
    kijelolSzin(FeketeMagassagSzin, szinek.FeketeMagassagSzin);
    pozicioValaszt(pozicio);
}

void BeallitasLogika::megjelenik() {
    for (int d = 0; d < kDobozSzam; ++d) mentettSzinek_[d] = szin(static_cast<Doboz>(d));
    mentettPozicio_ = pozicio_;
    mentettElrendezes_ = elrendezes_;
}

bool BeallitasLogika::ok() {
    if (!dobozok_[ElSzin].kijelolt || !dobozok_[FeketeMagassagSzin].kijelolt) {
        uzenetek_.mutat(platform::UzenetTipus::Figyelmeztetes, "Figyelmeztetés", "Nem választott színt!");
        return false;
    }
    return true;
}

void BeallitasLogika::megse() {
    // The edge and label lists follow the restored background again, so that the colours they
    // had when the dialog was shown can be selected in them.
    kijelolSzin(HatterSzin, mentettSzinek_[HatterSzin]);
    hatterhezIgazit();
    for (int d = 0; d < kDobozSzam; ++d) kijelolSzin(static_cast<Doboz>(d), mentettSzinek_[d]);
    pozicio_ = mentettPozicio_;
    elrendezes_ = mentettElrendezes_;
}

TSzinek BeallitasLogika::szinek() const {
    const TSzinek alap;
    // The values are passed by position, in an order that differs from the Doboz enum.
    return {szin(HatterSzin).value_or(alap.HatterSzin), szin(ElSzin).value_or(alap.ElSzin),
            szin(FeketeFeliratSzin).value_or(alap.FeketeFeliratSzin),
            szin(PirosFeliratSzin).value_or(alap.PirosFeliratSzin),
            szin(FeketeMagassagSzin).value_or(alap.FeketeMagassagSzin)};
}

void BeallitasLogika::tolt(Doboz doboz, std::initializer_list<int> kiveve) {
    auto& d = dobozok_[doboz];
    d.elemek.clear();
    // A position means another colour once the list changes, so callers select again after
    // filling.
    d.kijelolt.reset();
    for (int i = 0; i < static_cast<int>(kSzinTabla.size()); ++i) {
        if (std::find(kiveve.begin(), kiveve.end(), i) == kiveve.end()) d.elemek.push_back(i);
    }
}

void BeallitasLogika::kijelolSzin(Doboz doboz, std::optional<TSzin> szin) {
    auto& d = dobozok_[doboz];
    d.kijelolt.reset();
    if (!szin) return;
    const auto hely = std::find(d.elemek.begin(), d.elemek.end(), tablaIndex(*szin));
    if (hely != d.elemek.end()) d.kijelolt = static_cast<int>(hely - d.elemek.begin());
}

void BeallitasLogika::hatterhezIgazit() {
    const int hatter = tablaIndex(szin(HatterSzin).value_or(TSzinek{}.HatterSzin));
    for (Doboz doboz : {ElSzin, FeketeMagassagSzin}) {
        // The colour is carried over, not the position. When the background goes from Fehér to
        // Kék, a Piros edge moves from position 1 to 2, while a Kék edge loses its selection.
        const auto elozo = szin(doboz);
        tolt(doboz, {hatter});
        kijelolSzin(doboz, elozo);
    }
}

}  // namespace treeshow
