/*
 * Drives the red-black tree demonstration step by step and carries out the document, layout and
 * settings commands around it. LeptetClick either replays a stored snapshot or lets Leptet advance
 * the operation queue MuveletSor, which SorTag marks as insertion or deletion, and then records
 * the result. Output goes through K, so the recorders Rajz and Tukor see what is drawn and
 * written. Commands that change state call MultElhagy before drawing, then end with Rogzit for a
 * new snapshot or PillanatFrissit to replace the current one.
 */
#include "treeshow/engine/tpffavezerlo.h"

namespace treeshow {

// K refers to the members Rajz and Tukor, with Tukor standing in for four adapters at once; the
// timer alone is passed on directly. Rajz and Tukor must therefore stay declared before K.
TPFFaVezerlo::TPFFaVezerlo(TVezerloKapcsolatok kapcsolatok, std::size_t tortenetKeret)
    : Valodi(kapcsolatok),
      TortenetKeret(tortenetKeret),
      Rajz(kapcsolatok.kep),
      Tukor(kapcsolatok.watch, kapcsolatok.kod, kapcsolatok.parancsok, kapcsolatok.allapot),
      K{Rajz, Tukor, Tukor, kapcsolatok.idozito, Tukor, Tukor} {}

TPFFaVezerlo::~TPFFaVezerlo() = default;

void TPFFaVezerlo::Kezdes() {
    AlapBeallit();
    K.watch.cella(0, 0, "Változó");
    K.watch.cella(0, 1, "Érték (Kulcs,Szín,Szülő,Bal,Jobb)");
    K.parancsok.jelol(TParancs::mnuFeketemagassag, FeketeMagassagBe);
    KepTorles(szinek::Szurke);
    IdokozMs = 1;
    TortenetGombok();
}

void TPFFaVezerlo::SorKijelol(int n) {
    K.kod.sorKijelol(n);
}

void TPFFaVezerlo::KepTorles(TSzin szin) {
    K.kep.ecsetSzin(szin);
    K.kep.tollSzin(szin);
    K.kep.kitolt(0, 0, K.kep.szelesseg(), K.kep.magassag());
}

// Needs an existing tree. Panel 4 is left alone because it holds the modified mark.
void TPFFaVezerlo::StatuszIr() {
    K.allapot.panel(0, "Csomópontok száma: " + std::to_string(Adatok.size()));
    K.allapot.panel(1, "Fekete magasság: " + std::to_string(Fa->BalFeketeSzam(Fa->Gyoker)));
    K.allapot.panel(2, "Minimális kulcs: " + std::to_string(Fa->Minimum(Fa->Gyoker)->Kulcs));
    K.allapot.panel(3, "Maximális kulcs: " + std::to_string(Fa->Maximum(Fa->Gyoker)->Kulcs));
}

void TPFFaVezerlo::LepesGombok(bool be) {
    K.parancsok.engedelyez(TParancs::Leptetes, be);
    K.parancsok.engedelyez(TParancs::Inditas, be);
    K.parancsok.engedelyez(TParancs::GyorsRajz, be);
}

// Passing the background colour erases the labels, passing FeketeMagassagSzin draws them. Does
// nothing while the labels are switched off or there is no tree.
void TPFFaVezerlo::FeketeMagassagFrissit(TSzin szin) {
    if (FeketeMagassagBe && Fa) Fa->FeketeMagassagRajzol(K.kep, szin, Fa->Gyoker);
}

void TPFFaVezerlo::ModosultBeallit() {
    ModosultJel = true;
    K.allapot.panel(4, ModosultSzoveg);
}

void TPFFaVezerlo::ModositasJelTorol() {
    ModosultJel = false;
    K.allapot.panel(4, "");
}

void TPFFaVezerlo::LeptetClick() {
    if (Lepesek.VanKovetkezo()) {
        PillanatraLep(Lepesek.Index() + 1);
        return;
    }
    // A changed queue length means an operation has just ended: going from 3 keys to 2 marks the
    // new snapshot as an operation boundary.
    const std::size_t hossz = MuveletSor.size();
    Leptet();
    Rogzit(MuveletSor.size() != hossz);
}

void TPFFaVezerlo::Leptet() {
    if (!MuveletSor.empty()) {
        if (!Fa) Init();
        if (SorTag == TagTorles)
            TorlesLeptetes();
        else
            BeszurasLeptetes();
        for (TParancs p : {TParancs::mnuFeketemagassag, TParancs::Beszuras, TParancs::Beszuras1,
                           TParancs::Torles, TParancs::Torles1, TParancs::Modositas, TParancs::Modositas1})
            K.parancsok.engedelyez(p, false);
        K.parancsok.engedelyez(TParancs::Ujra, true);
        FeketeMagassagEngedelyezett = false;
        return;
    }
    // Reached with an empty queue, so finishing a run takes one call more than its last step. This
    // call shows the labels again, reopens the editing commands and stops the timer.
    if (Fa) FeketeMagassagFrissit(Fa->FeketeMagassagSzin);
    for (TParancs p : {TParancs::mnuFeketemagassag, TParancs::Beszuras, TParancs::Beszuras1, TParancs::Torles,
                       TParancs::Torles1})
        K.parancsok.engedelyez(p, true);
    FeketeMagassagEngedelyezett = true;
    K.idozito.leallit();
    Fut = false;
    LepesGombok(false);
    K.parancsok.engedelyez(TParancs::Leallitas, false);
}

void TPFFaVezerlo::FaRajzolas() {
    if (!Fut) {
        Fut = true;
        LepesGombok(false);
        K.parancsok.engedelyez(TParancs::Leallitas, true);
        K.idozito.indit(IdokozMs);
    } else {
        Fut = false;
        K.idozito.leallit();
        LepesGombok(true);
        K.parancsok.engedelyez(TParancs::Leallitas, false);
    }
    TortenetGombok();
}

void TPFFaVezerlo::Leallit() {
    if (Fut) FaRajzolas();
}

void TPFFaVezerlo::GyorsRajzClick() {
    while (!MuveletSor.empty()) LeptetClick();
    // The loop stops once the queue is empty; this extra click performs the end-of-run branch of
    // Leptet, or replays the snapshot that follows.
    LeptetClick();
}

void TPFFaVezerlo::UjraClick() {
    if (Eredeti.empty()) return;
    Leallit();
    MultElhagy();
    // The queue has to be filled before AlapBeallit, which enables the step commands according to
    // whether it is empty.
    MuveletSor = Eredeti;
    SorTag = TagBeszuras;
    AlapBeallit();
    Init();
    HelyekFrissit();
    TortenetKezd();
}

void TPFFaVezerlo::AlapBeallit() {
    FoSorSzamlalo = 0;
    Adatok.clear();
    K.kod.urit();
    for (int sor = 1; sor <= 4; ++sor) {
        K.watch.cella(sor, 0, "");
        K.watch.cella(sor, 1, "");
    }
    const bool vanSor = !MuveletSor.empty();
    LepesGombok(vanSor);
    K.parancsok.engedelyez(TParancs::Modositas, vanSor);
    K.parancsok.engedelyez(TParancs::Modositas1, vanSor);
    K.parancsok.engedelyez(TParancs::mnuFeketemagassag, true);
    FeketeMagassagEngedelyezett = true;
    for (TParancs p : {TParancs::Leallitas, TParancs::Ujra, TParancs::Beszuras, TParancs::Beszuras1,
                       TParancs::Torles, TParancs::Torles1})
        K.parancsok.engedelyez(p, false);
    if (Fa) {
        // The background colour is read from the tree, so the fill must come before the reset.
        KepTorles(Fa->HatterSzin);
        Fa.reset();
    }
    for (int panel = 0; panel <= 4; ++panel) K.allapot.panel(panel, "");
    ModosultJel = false;
}

void TPFFaVezerlo::Init() {
    Fa = std::make_unique<TPFFa>(K.kep, &K.watch);
    Fa->SzinekBeallit(Beallitott);
    Fa->Elrendezes = BeallitottElrendezes;
}

// The order matters: erasing relies on the old positions and background, so `valtozas` may alter
// them only afterwards. During a run the labels stay erased until Leptet ends it.
template <typename F>
void TPFFaVezerlo::Atrendez(F&& valtozas) {
    FeketeMagassagFrissit(Fa->HatterSzin);
    Fa->ReszfaTorol(Fa->Gyoker);
    valtozas();
    Fa->Elrendez(Fa->Gyoker);
    Fa->ReszfaRajzol(Fa->Gyoker);
    if (FeketeMagassagEngedelyezett) FeketeMagassagFrissit(Fa->FeketeMagassagSzin);
}

void TPFFaVezerlo::HelyekFrissit() {
    if (!Fa) return;
    std::vector<std::uint8_t> kulcsok = Fa->Kulcsok();
    // Keys queued for deletion are already counted through the tree. With 10 and 20 in the tree,
    // queueing 15 for insertion passes three keys, queueing 10 for deletion passes two.
    if (SorTag == TagBeszuras) {
        for (const std::string& kulcs : MuveletSor) kulcsok.push_back(KulcsErtek(kulcs));
    }
    // The classic layout has no slots: its pictures stay exactly as they were.
    if (Fa->Elrendezes == TElrendezes::Felezo || Fa->Gyoker == Fa->NilT) {
        Fa->HelyekBeallit(std::move(kulcsok));
        return;
    }
    Atrendez([&] { Fa->HelyekBeallit(std::move(kulcsok)); });
}

void TPFFaVezerlo::ElrendezesBeallit(TElrendezes elrendezes) {
    BeallitottElrendezes = elrendezes;
    if (!Fa || Fa->Elrendezes == elrendezes) return;
    // Placed after the early return, so choosing the layout already in use keeps the snapshots
    // that can be replayed forward.
    MultElhagy();
    Atrendez([&] {
        Fa->Elrendezes = elrendezes;
        // Keys queued for insertion keep their slots; a key being inserted may count twice, which
        // only leaves a gap.
        std::vector<std::uint8_t> kulcsok = Fa->Kulcsok();
        if (SorTag == TagBeszuras) {
            for (const std::string& kulcs : MuveletSor) kulcsok.push_back(KulcsErtek(kulcs));
        }
        Fa->HelyekBeallit(std::move(kulcsok));
    });
    PillanatFrissit();
}

void TPFFaVezerlo::UjDokumentum(const std::vector<std::string>& kulcsok) {
    Leallit();
    MultElhagy();
    Eredeti = kulcsok;
    MuveletSor = kulcsok;
    SorTag = TagBeszuras;
    AlapBeallit();
    Init();
    HelyekFrissit();
    TortenetKezd();
}

void TPFFaVezerlo::Beszuras(const std::vector<std::string>& kulcsok) {
    if (kulcsok.empty()) return;
    MultElhagy();
    MuveletSor = kulcsok;
    SorTag = TagBeszuras;
    LepesGombok(true);
    ModosultBeallit();
    // Reads both MuveletSor and SorTag, so they must be set by now; Rogzit follows so that the
    // snapshot contains the moved nodes.
    HelyekFrissit();
    Rogzit(true);
}

void TPFFaVezerlo::Torles(const std::vector<std::string>& kulcsok) {
    if (kulcsok.empty()) return;
    MultElhagy();
    MuveletSor = kulcsok;
    SorTag = TagTorles;
    LepesGombok(true);
    ModosultBeallit();
    HelyekFrissit();
    Rogzit(true);
}

// SorTag is kept, so the new list continues as the same kind of operation. Eredeti is untouched
// too, and UjraClick still returns to the document's first list.
void TPFFaVezerlo::Modositas(const std::vector<std::string>& kulcsok) {
    if (kulcsok.empty()) return;
    MultElhagy();
    MuveletSor = kulcsok;
    ModosultBeallit();
    HelyekFrissit();
    Rogzit(true);
}

TSzinek TPFFaVezerlo::Szinek() const {
    return Fa ? Fa->Szinek() : Beallitott;
}

// Inverse of the conversion in BeallitasokAlkalmaz: 300 ms gives position 3, and the special value
// 1 ms gives 0.
int TPFFaVezerlo::CsuszkaPozicio() const {
    return IdokozMs == 1 ? 0 : IdokozMs / 100;
}

void TPFFaVezerlo::BeallitasokAlkalmaz(const TSzinek& szinek, int csuszka) {
    MultElhagy();
    Beallitott = szinek;
    IdokozMs = csuszka <= 0 ? 1 : csuszka * 100;
    if (!Fa) {
        KepTorles(szinek.HatterSzin);
        // The timer needs no update here, since FaRajzolas passes IdokozMs when it starts a run.
        return;
    }
    Fa->SzinekBeallit(szinek);
    FeketeMagassagFrissit(Fa->HatterSzin);
    Fa->ReszfaTorol(Fa->Gyoker);
    // Erasing the nodes does not recolour the rest of the surface, so a changed background needs
    // this full fill before the tree is redrawn.
    KepTorles(Fa->HatterSzin);
    Fa->ReszfaRajzol(Fa->Gyoker);
    if (FeketeMagassagEngedelyezett) FeketeMagassagFrissit(Fa->FeketeMagassagSzin);
    K.idozito.intervallum(IdokozMs);
    PillanatFrissit();
}

void TPFFaVezerlo::FeketeMagassagClick() {
    MultElhagy();
    FeketeMagassagBe = !FeketeMagassagBe;
    K.parancsok.jelol(TParancs::mnuFeketemagassag, FeketeMagassagBe);
    // FeketeMagassagFrissit would not do here: with the flag just switched off it returns early
    // and the old labels would remain visible.
    if (Fa)
        Fa->FeketeMagassagRajzol(K.kep, FeketeMagassagBe ? Fa->FeketeMagassagSzin : Fa->HatterSzin,
                                 Fa->Gyoker);
    PillanatFrissit();
}

}  // namespace treeshow
