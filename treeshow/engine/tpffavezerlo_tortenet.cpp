// Snapshots of the run: stepping back and forward, undoing and redoing whole operations.
#include <algorithm>

#include "treeshow/engine/tpffavezerlo.h"

namespace treeshow {

TLepesPillanat TPFFaVezerlo::Pillanat(bool hatar) const {
    TLepesPillanat p;
    p.Fa = Fa->Pillanat();
    p.Panelek = Tukor.Allapot();
    // The modified mark belongs to the document, not to a step: a step back never clears it.
    p.Panelek.Panelek[4] = nullptr;
    // A continuous run is stopped when its snapshot is shown again: keep the stopped buttons.
    if (Fut) {
        for (TParancs lepes : {TParancs::Leptetes, TParancs::Inditas, TParancs::GyorsRajz})
            p.Panelek.Allit(p.Panelek.Engedelyezett, lepes, true);
        p.Panelek.Allit(p.Panelek.Engedelyezett, TParancs::Leallitas, false);
    }
    // Lists left as they were are shared with the snapshot before.
    const TLepesPillanat* elozo = Lepesek.Ures() ? nullptr : &Lepesek.Aktualis();
    p.MuveletSor = Kozos(MuveletSor, elozo ? elozo->MuveletSor : nullptr);
    p.SorTag = SorTag;
    p.Adatok = Kozos(Adatok, elozo ? elozo->Adatok : nullptr);
    p.FoSor = FoSorSzamlalo;
    p.JavitSor = JavitSorSzamlalo;
    p.ForgatSor = ForgatSorSzamlalo;
    p.FeketeMagassagBe = FeketeMagassagBe;
    p.FeketeMagassagEngedelyezett = FeketeMagassagEngedelyezett;
    p.RajzHossz = Rajz.Hossz();
    p.MuveletHatar = hatar;
    return p;
}

void TPFFaVezerlo::Rogzit(bool hatar) {
    if (!Fa) return;
    TLepesPillanat p = Pillanat(hatar);
    // A click that changed nothing (the end of an ended run) makes no step of its own.
    if (!Lepesek.Ures() && p.UgyanazAzAllapot(Lepesek.Aktualis())) {
        p.MuveletHatar = p.MuveletHatar || Lepesek.Aktualis().MuveletHatar;
        Lepesek.Csere(std::move(p));
    } else {
        Lepesek.Hozzaad(std::move(p));
    }
    KeretbenTart();
    TortenetGombok();
}

void TPFFaVezerlo::KeretbenTart() {
    while (Lepesek.VanElozo() && Lepesek.Bajt() + Rajz.Bajt() > TortenetKeret) {
        Lepesek.ElsotEldob();
        Rajz.Elenged(Lepesek[0].RajzHossz);
    }
}

void TPFFaVezerlo::PillanatFrissit() {
    if (!Fa || Lepesek.Ures()) return;
    Lepesek.Csere(Pillanat(Lepesek.Aktualis().MuveletHatar));
    TortenetGombok();
}

void TPFFaVezerlo::TortenetKezd() {
    Rajz.Tomorit();
    Lepesek.Torol();
    Rogzit(true);
}

void TPFFaVezerlo::MultElhagy() {
    if (!Lepesek.VanKovetkezo()) return;
    Lepesek.UtanaEldob();
    const std::size_t hossz = Lepesek.Aktualis().RajzHossz;
    if (Rajz.Mutatott() != hossz) Rajz.Visszajatszik(hossz);
    Rajz.Csonkol(hossz);
    TortenetGombok();
}

void TPFFaVezerlo::PillanatraLep(std::size_t index) {
    if (!Fa || Lepesek.Ures()) return;
    Lepesek.Ugrik(index);
    const TLepesPillanat& p = Lepesek.Aktualis();
    // Forward the shown picture only needs the calls after it; backward it is painted anew.
    if (Rajz.Mutatott() <= p.RajzHossz)
        Rajz.Tovabbjatszik(Rajz.Mutatott(), p.RajzHossz);
    else
        Rajz.Visszajatszik(p.RajzHossz);
    Fa->Visszaallit(p.Fa);
    MuveletSor = *p.MuveletSor;
    SorTag = p.SorTag;
    Adatok = *p.Adatok;
    FoSorSzamlalo = p.FoSor;
    JavitSorSzamlalo = p.JavitSor;
    ForgatSorSzamlalo = p.ForgatSor;
    FeketeMagassagBe = p.FeketeMagassagBe;
    FeketeMagassagEngedelyezett = p.FeketeMagassagEngedelyezett;
    Tukor.Visszaallit(p.Panelek);
    K.allapot.panel(4, ModosultJel ? ModosultSzoveg : "");
    // A continuous run replays on until a snapshot whose step commands were off: the end of the run.
    if (Fut) {
        if (Tukor.Engedelyezett(TParancs::Leptetes)) {
            LepesGombok(false);
            K.parancsok.engedelyez(TParancs::Leallitas, true);
        } else {
            Fut = false;
            K.idozito.leallit();
        }
    }
    TortenetGombok();
}

bool TPFFaVezerlo::LephetElore() const {
    return Lepesek.VanKovetkezo() || Tukor.Engedelyezett(TParancs::Leptetes);
}

// These commands are the driver's own: they go to the real adapter, the panel record leaves them out.
void TPFFaVezerlo::TortenetGombok() {
    const bool elore = LephetElore() || Fut;
    Valodi.parancsok.engedelyez(TParancs::VisszaLepes, Lepesek.VanElozo());
    Valodi.parancsok.engedelyez(TParancs::MuveletVissza, Lepesek.VanElozo());
    Valodi.parancsok.engedelyez(TParancs::EloreLepes, elore);
    Valodi.parancsok.engedelyez(TParancs::MuveletVegeig, elore);
    Valodi.parancsok.engedelyez(TParancs::MuveletElore, Lepesek.VanKovetkezo());
}

void TPFFaVezerlo::VisszaLepes() {
    Leallit();
    if (Lepesek.VanElozo()) PillanatraLep(Lepesek.Index() - 1);
}

void TPFFaVezerlo::EloreLepes() {
    Leallit();
    if (LephetElore()) LeptetClick();
}

void TPFFaVezerlo::MuveletVegeig() {
    Leallit();
    if (MuveletSor.empty()) {
        EloreLepes();
        return;
    }
    const std::vector<std::string> kezdo = MuveletSor;
    const int tag = SorTag;
    // An operation takes some hundred steps at most; the bound only guards against a stuck queue.
    for (int lepes = 0; lepes < 10000 && MuveletSor == kezdo && SorTag == tag && LephetElore(); ++lepes)
        LeptetClick();
}

void TPFFaVezerlo::MuveletVissza() {
    Leallit();
    if (Lepesek.VanElozo()) PillanatraLep(Lepesek.MuveletElotti());
}

void TPFFaVezerlo::MuveletElore() {
    Leallit();
    if (Lepesek.VanKovetkezo()) PillanatraLep(Lepesek.MuveletUtani());
}

void TPFFaVezerlo::SebessegBeallit(int csuszka) {
    csuszka = std::clamp(csuszka, 0, 10);
    IdokozMs = csuszka == 0 ? 1 : csuszka * 100;
    K.idozito.intervallum(IdokozMs);
}

void TPFFaVezerlo::Gyorsabb() {
    SebessegBeallit(CsuszkaPozicio() - 1);
}

void TPFFaVezerlo::Lassabb() {
    SebessegBeallit(CsuszkaPozicio() + 1);
}

}  // namespace treeshow
