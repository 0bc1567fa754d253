#include "treeshow/engine/tpffavezerlo.h"

#include <algorithm>
#include <charconv>

#include "treeshow/engine/listazasok.h"

namespace treeshow {

namespace {

// Queued texts are one or two digits (the dialogs and the loader refuse anything else).
std::uint8_t KulcsErtek(const std::string& szoveg) {
    int ertek = 0;
    std::from_chars(szoveg.data(), szoveg.data() + szoveg.size(), ertek);
    return static_cast<std::uint8_t>(std::clamp(ertek, 0, 255));
}

}  // namespace

TPFFaVezerlo::TPFFaVezerlo(TVezerloKapcsolatok kapcsolatok) : K(kapcsolatok) {}

TPFFaVezerlo::~TPFFaVezerlo() = default;

void TPFFaVezerlo::Kezdes() {
    AlapBeallit();
    K.watch.cella(0, 0, "Változó");
    K.watch.cella(0, 1, "Érték (Kulcs,Szín,Szülő,Bal,Jobb)");
    K.parancsok.jelol(TParancs::mnuFeketemagassag, FeketeMagassagBe);
    KepTorles(szinek::Szurke);
    IdokozMs = 1;
}

void TPFFaVezerlo::SorKijelol(int n) {
    K.kod.sorKijelol(n);
}

void TPFFaVezerlo::KepTorles(TSzin szin) {
    K.kep.ecsetSzin(szin);
    K.kep.tollSzin(szin);
    K.kep.kitolt(0, 0, K.kep.szelesseg(), K.kep.magassag());
}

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

void TPFFaVezerlo::BeszurasLeptetes() {
    std::uint8_t& fo = FoSorSzamlalo;
    std::uint8_t& javit = JavitSorSzamlalo;
    std::uint8_t& forgat = ForgatSorSzamlalo;
    if (fo == 0) {
        FeketeMagassagFrissit(Fa->HatterSzin);
        Adatok.push_back(MuveletSor.front());
        Fa->UjKulcs = KulcsErtek(MuveletSor.front());
        K.kod.listaMutat(PFFabaBeszurKod);
        Fa->BeszurLepes(fo);
        SorKijelol(fo);
    } else if (fo == 17) {
        K.kod.listaMutat(PFFabaBeszurJavitKod);
        Fa->BeszurLepes(fo);
        javit = 1;
        SorKijelol(1);
    } else if (fo == 18) {
        switch (javit) {
            case 11:
            case 26:
                K.kod.listaMutat(BalraForgatKod);
                Fa->BeszurJavitLepes(javit);
                forgat = 1;
                SorKijelol(1);
                break;
            case 14:
            case 23:
                K.kod.listaMutat(JobbraForgatKod);
                Fa->BeszurJavitLepes(javit);
                forgat = 1;
                SorKijelol(1);
                break;
            case 27:
                K.kod.listaMutat(PFFabaBeszurKod);
                Fa->BeszurJavitLepes(javit);
                fo = 0;
                SorKijelol(0);
                MuveletSor.erase(MuveletSor.begin());
                StatuszIr();
                break;
            case 28:
            case 31:
                if (forgat == 12) {
                    K.kod.listaMutat(PFFabaBeszurJavitKod);
                    Fa->BalraForgatLepes(forgat);
                    javit = javit == 28 ? 12 : 1;
                    SorKijelol(javit);
                } else {
                    Fa->BalraForgatLepes(forgat);
                    SorKijelol(forgat);
                }
                break;
            case 29:
            case 30:
                if (forgat == 12) {
                    K.kod.listaMutat(PFFabaBeszurJavitKod);
                    Fa->JobbraForgatLepes(forgat);
                    javit = javit == 29 ? 1 : 24;
                    SorKijelol(javit);
                } else {
                    Fa->JobbraForgatLepes(forgat);
                    SorKijelol(forgat);
                }
                break;
            default:
                Fa->BeszurJavitLepes(javit);
                SorKijelol(javit);
                break;
        }
    } else {
        Fa->BeszurLepes(fo);
        SorKijelol(fo);
    }
}

void TPFFaVezerlo::TorlesLeptetes() {
    std::uint8_t& fo = FoSorSzamlalo;
    std::uint8_t& javit = JavitSorSzamlalo;
    std::uint8_t& forgat = ForgatSorSzamlalo;
    if (fo == 0) {
        FeketeMagassagFrissit(Fa->HatterSzin);
        const std::string fej = MuveletSor.front();
        if (const auto it = std::find(Adatok.begin(), Adatok.end(), fej); it != Adatok.end())
            Adatok.erase(it);
        TElem* z = Fa->Keres(Fa->Gyoker, KulcsErtek(fej));
        if (z == Fa->NilT) {
            // A key that is not in the tree has nothing to delete: the operation ends at once.
            MuveletSor.erase(MuveletSor.begin());
            SorKijelol(0);
            StatuszIr();
            return;
        }
        Fa->Z = z;
        K.kod.listaMutat(PFFabolTorolKod);
        Fa->TorolLepes(fo);
        SorKijelol(fo);
    } else if (fo == 16) {
        K.kod.listaMutat(PFFabolTorolJavitKod);
        Fa->TorolLepes(fo);
        javit = 1;
        SorKijelol(1);
    } else if (fo == 17) {
        MuveletSor.erase(MuveletSor.begin());
        Fa->TorolLepes(fo);
        SorKijelol(fo);
        StatuszIr();
    } else if (fo == 18) {
        switch (javit) {
            case 7:
            case 20:
            case 34:
                Fa->TorolJavitLepes(javit);
                K.kod.listaMutat(BalraForgatKod);
                forgat = 1;
                SorKijelol(1);
                break;
            case 15:
            case 26:
            case 39:
                K.kod.listaMutat(JobbraForgatKod);
                Fa->TorolJavitLepes(javit);
                forgat = 1;
                SorKijelol(1);
                break;
            case 8:
            case 21:
            case 35:
            case 16:
            case 27:
            case 40: {
                const bool balra = javit == 8 || javit == 21 || javit == 35;
                if (forgat == 12) {
                    K.kod.listaMutat(PFFabolTorolJavitKod);
                    balra ? Fa->BalraForgatLepes(forgat) : Fa->JobbraForgatLepes(forgat);
                    SorKijelol(javit);
                } else if (forgat == 13) {
                    Fa->TorolJavitLepes(javit);
                    SorKijelol(javit);
                } else {
                    balra ? Fa->BalraForgatLepes(forgat) : Fa->JobbraForgatLepes(forgat);
                    SorKijelol(forgat);
                }
                break;
            }
            case 41:
                K.kod.listaMutat(PFFabolTorolKod);
                Fa->TorolJavitLepes(javit);
                fo = 17;
                SorKijelol(17);
                break;
            default:
                Fa->TorolJavitLepes(javit);
                SorKijelol(javit);
                break;
        }
    } else {
        Fa->TorolLepes(fo);
        SorKijelol(fo);
    }
}

void TPFFaVezerlo::LeptetClick() {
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
}

void TPFFaVezerlo::Leallit() {
    if (Fut) FaRajzolas();
}

void TPFFaVezerlo::GyorsRajzClick() {
    while (!MuveletSor.empty()) LeptetClick();
    LeptetClick();
}

void TPFFaVezerlo::UjraClick() {
    if (Eredeti.empty()) return;
    Leallit();
    MuveletSor = Eredeti;
    SorTag = TagBeszuras;
    AlapBeallit();
    Init();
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
        KepTorles(Fa->HatterSzin);
        Fa.reset();
    }
    for (int panel = 0; panel <= 4; ++panel) K.allapot.panel(panel, "");
    ModosultJel = false;
}

void TPFFaVezerlo::Init() {
    Fa = std::make_unique<TPFFa>(K.kep, &K.watch);
    Fa->SzinekBeallit(Beallitott);
}

void TPFFaVezerlo::UjDokumentum(const std::vector<std::string>& kulcsok) {
    Leallit();
    Eredeti = kulcsok;
    MuveletSor = kulcsok;
    SorTag = TagBeszuras;
    AlapBeallit();
    Init();
}

void TPFFaVezerlo::Beszuras(const std::vector<std::string>& kulcsok) {
    if (kulcsok.empty()) return;
    MuveletSor = kulcsok;
    SorTag = TagBeszuras;
    LepesGombok(true);
    ModosultBeallit();
}

void TPFFaVezerlo::Torles(const std::vector<std::string>& kulcsok) {
    if (kulcsok.empty()) return;
    MuveletSor = kulcsok;
    SorTag = TagTorles;
    LepesGombok(true);
    ModosultBeallit();
}

void TPFFaVezerlo::Modositas(const std::vector<std::string>& kulcsok) {
    if (kulcsok.empty()) return;
    MuveletSor = kulcsok;
    ModosultBeallit();
}

TSzinek TPFFaVezerlo::Szinek() const {
    return Fa ? Fa->Szinek() : Beallitott;
}

int TPFFaVezerlo::CsuszkaPozicio() const {
    return IdokozMs == 1 ? 0 : IdokozMs / 100;
}

void TPFFaVezerlo::BeallitasokAlkalmaz(const TSzinek& szinek, int csuszka) {
    Beallitott = szinek;
    IdokozMs = csuszka <= 0 ? 1 : csuszka * 100;
    if (!Fa) {
        KepTorles(szinek.HatterSzin);
        return;
    }
    Fa->SzinekBeallit(szinek);
    FeketeMagassagFrissit(Fa->HatterSzin);
    Fa->ReszfaTorol(Fa->Gyoker);
    KepTorles(Fa->HatterSzin);
    Fa->ReszfaRajzol(Fa->Gyoker);
    if (FeketeMagassagEngedelyezett) FeketeMagassagFrissit(Fa->FeketeMagassagSzin);
    K.idozito.intervallum(IdokozMs);
}

void TPFFaVezerlo::FeketeMagassagClick() {
    FeketeMagassagBe = !FeketeMagassagBe;
    K.parancsok.jelol(TParancs::mnuFeketemagassag, FeketeMagassagBe);
    if (Fa)
        Fa->FeketeMagassagRajzol(K.kep, FeketeMagassagBe ? Fa->FeketeMagassagSzin : Fa->HatterSzin,
                                 Fa->Gyoker);
}

}  // namespace treeshow
