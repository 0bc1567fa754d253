/*
 * Runs the drawing settings dialog as plain data: each control name is parsed once into a kind,
 * row and column, and the row selects the record the control edits. The handlers change the
 * control state and the shared table together, while TablabolUrlap rebuilds the control state from
 * the table after a load. Edits reach the table at once, but the map is redrawn only by "Ok".
 * "Mégsem" puts back the rows of mentett_, which a load or save through the file dialogs can move
 * forward if the configuration says so.
 */
#include "viruraro_core/tsettinglogika.h"

#include <algorithm>
#include <cctype>

#include "viruraro_core/nevek.h"

namespace viruraro {

namespace {

constexpr const char* Cim = "Nagyítás demonstráció";
constexpr int PontSor = 1;
constexpr int SzakaszSor = 2;
constexpr int ElJel = 3;  // segment pens follow the three point symbols in Jelek
constexpr int LegnagyobbTavolsag = 40;
// The index in this array is the position value stored in the record, so a new order would change
// the meaning of saved files. Index 0 must stay "Középre", because 0 switches the distance list
// off.
const char* const Helyzetek[] = {"Középre", "Balra", "Jobbra", "Le", "Fel"};

TVezerloFajta Fajta(std::string_view nev) {
    const std::string_view eleje = nev.substr(0, 5);
    if (eleje == "Image") return TVezerloFajta::Kep;
    if (eleje == "Panel") return TVezerloFajta::Panel;
    if (eleje == "Check") return TVezerloFajta::Jelolo;
    if (eleje == "Combo") return TVezerloFajta::Lista;
    return TVezerloFajta::Egyeb;
}

std::string Nagybetus(std::string s) {
    // The cast matters for accented UTF-8 bytes: toupper is undefined for negative char values.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Row 1 maps columns 0..2 to entries 0..2, row 2 to 3..5; for example row 2, column 1 is entry 4.
// The callers check the row and column first.
int Jel(int sor, int oszlop) {
    return sor == PontSor ? oszlop : ElJel + oszlop;
}

void Kijelol(TLista& lista, int index) {
    // A loaded byte may lie outside the list: position 7 among five items selects nothing (-1)
    // instead of indexing past the end.
    lista.kijelolt = index >= 0 && index < static_cast<int>(lista.elemek.size()) ? index : -1;
}

}  // namespace

std::string KiterjesztesHozzaadas(const std::string& nev, const std::string& kiterjesztes) {
    // Only the last three characters are compared, so with "cfg" the name "a.CFG" stays and
    // "terkep" becomes "terkep.cfg". A shorter name is compared whole.
    const std::string vege = nev.size() >= 3 ? nev.substr(nev.size() - 3) : nev;
    if (Nagybetus(vege) == Nagybetus(kiterjesztes)) return nev;
    return nev + "." + kiterjesztes;
}

TSettingLogika::TSettingLogika(TRajzLogika& rajz, const std::vector<std::string>& vezerloNevek,
                               TSettingDialogusok& dialogusok, platform::UzenetAblakok& uzenetek)
    : rajz_(rajz),
      konfig_(rajz.Konfig()),
      dialogusok_(dialogusok),
      uzenetek_(uzenetek),
      mentett_(rajz.Beallitasok()) {
    for (const auto& nev : vezerloNevek) {
        TVezerlo v;
        v.nev = nev;
        v.fajta = Fajta(nev);
        const auto so = NevbolSorOszlop(nev);
        v.sor = so.sor;
        v.oszlop = so.oszlop;
        if (v.fajta == TVezerloFajta::Panel && v.oszlop == 0) v.felirat = "A";
        // The lists must have their items before TablabolUrlap runs, because Kijelol checks the
        // stored value against the item count.
        if (v.fajta == TVezerloFajta::Lista) {
            if (v.oszlop == 1) {
                v.lista.elemek.assign(std::begin(Helyzetek), std::end(Helyzetek));
            } else {
                ComboBoxBeallit(v.lista, 0, LegnagyobbTavolsag, 0, uzenetek_);
            }
            v.lista.kijelolt = 0;
        }
        vezerlok_.push_back(std::move(v));
    }
    TablabolUrlap();
    CimFrissites();
}

const TVezerlo* TSettingLogika::Vezerlo(std::string_view nev) const {
    const auto it =
        std::find_if(vezerlok_.begin(), vezerlok_.end(), [&](const TVezerlo& v) { return v.nev == nev; });
    return it == vezerlok_.end() ? nullptr : &*it;
}

// The pointer goes into vezerlok_, which grows only in the constructor, so it stays valid for the
// handlers. Null means that the dialog has no such control, and callers must allow for it.
TVezerlo* TSettingLogika::Keres(TVezerloFajta fajta, int sor, int oszlop) {
    for (auto& v : vezerlok_) {
        if (v.fajta == fajta && v.sor == sor && v.oszlop == oszlop) return &v;
    }
    return nullptr;
}

void TSettingLogika::MintaFrissites(TVezerlo& kep) {
    // Only the point and segment rows have style entries; an image in another row keeps an empty
    // sample.
    if (kep.sor != PontSor && kep.sor != SzakaszSor) return;
    const auto& r = Tabla().Sor(kep.sor);
    const int jel = Jel(kep.sor, kep.oszlop);
    kep.minta = TMinta{kep.sor == PontSor, r.JelSzin(jel), r.JelMeret(jel)};
}

void TSettingLogika::TablabolUrlap() {
    for (auto& v : vezerlok_) {
        if (v.sor < 1 || v.sor > Tabla().SorSzam()) continue;
        const auto& r = Tabla().Sor(v.sor);
        switch (v.fajta) {
            case TVezerloFajta::Kep:
                // A column above 2 is left out: in row 1, column 3 would read entry 3, which is
                // already a segment pen.
                if (v.oszlop <= Elozo) MintaFrissites(v);
                break;
            case TVezerloFajta::Panel:
                v.betu = RekordbolBetu(r);
                v.engedelyezett = r.AzonositoLatszik();
                break;
            case TVezerloFajta::Jelolo:
                v.bejelolt = r.AzonositoLatszik();
                break;
            case TVezerloFajta::Lista:
                if (v.oszlop == 1) {
                    v.engedelyezett = r.AzonositoLatszik();
                    Kijelol(v.lista, r.Helyzet());
                } else if (v.oszlop == 2) {
                    // The distance can be chosen only when labels are shown and the position is
                    // not "Középre". CheckBoxKezelo and ComboBoxKezelo apply the same rule and
                    // must be kept in step with it.
                    v.engedelyezett = r.AzonositoLatszik() && r.Helyzet() != 0;
                    Kijelol(v.lista, r.Tavolsag());
                }
                break;
            case TVezerloFajta::Egyeb:
                break;
        }
    }
}

void TSettingLogika::ImageClick(const std::string& nev) {
    const auto so = NevbolSorOszlop(nev);
    if ((so.sor != PontSor && so.sor != SzakaszSor) || so.oszlop > Elozo) return;
    auto& r = Tabla().Sor(so.sor);
    const int jel = Jel(so.sor, so.oszlop);
    // The dialog works on its own copy of the entry, so the table is not touched until it is
    // accepted.
    TSetKepLogika kiemeles(r.JelMeret(jel), so.sor == PontSor, uzenetek_);
    kiemeles.szin = r.JelSzin(jel);
    kiemeles.meret = r.JelMeret(jel);
    // "Mégsem" in it changes nothing, not even through the couplings below.
    if (!dialogusok_.Kiemeles(kiemeles)) return;
    r.SetJelSzin(jel, kiemeles.szin);
    r.SetJelMeret(jel, static_cast<std::uint8_t>(kiemeles.meret));
    if (auto* kep = Keres(TVezerloFajta::Kep, so.sor, so.oszlop)) MintaFrissites(*kep);
    if (so.oszlop == Aktualis) {
        // The label colour follows the current highlight colour.
        r.SetBetuSzin(kiemeles.szin);
        if (auto* panel = Keres(TVezerloFajta::Panel, so.sor, 0)) panel->betu.szin = kiemeles.szin;
    }
    if (so.oszlop == Aktualis || so.oszlop == Elozo) {
        // The current and the previous highlight always have the same size.
        const int masik = so.oszlop == Aktualis ? Elozo : Aktualis;
        // Only the size is shared, not the colour: setting the current point symbol to 7 also
        // makes the previous one 7. The normal entry, column 0, is independent.
        r.SetJelMeret(Jel(so.sor, masik), static_cast<std::uint8_t>(kiemeles.meret));
        if (auto* kep = Keres(TVezerloFajta::Kep, so.sor, masik)) MintaFrissites(*kep);
    }
}

void TSettingLogika::PanelKezelo(const std::string& nev) {
    const auto so = NevbolSorOszlop(nev);
    TVezerlo* panel = Keres(TVezerloFajta::Panel, so.sor, so.oszlop);
    // The row is checked before the font dialog opens, so the accepted font has a record to go to.
    if (!panel || so.sor < 1 || so.sor > Tabla().SorSzam()) return;
    panel->lenyomott = true;
    const auto betu = dialogusok_.Betu(panel->betu);
    panel->lenyomott = false;
    if (!betu) return;
    panel->betu = *betu;
    auto& r = Tabla().Sor(so.sor);
    BetubolRekord(*betu, r);
    // Rows beyond the first two have a label font but no highlight to couple, so they are finished
    // once the font is stored.
    if (so.sor != PontSor && so.sor != SzakaszSor) return;
    // The current highlight colour follows the label colour.
    r.SetJelSzin(Jel(so.sor, Aktualis), betu->szin);
    if (auto* kep = Keres(TVezerloFajta::Kep, so.sor, Aktualis)) MintaFrissites(*kep);
}

void TSettingLogika::CheckBoxKezelo(const std::string& nev, bool bejelolt) {
    const int sor = NevbolSorOszlop(nev).sor;
    if (sor < 1 || sor > Tabla().SorSzam()) return;
    // The loop below changes no list selection, so the position read through this pointer holds
    // for the whole pass. Without a position list the distance list stays disabled.
    const TVezerlo* helyzet = Keres(TVezerloFajta::Lista, sor, 1);
    for (auto& v : vezerlok_) {
        if (v.sor != sor) continue;
        if (v.fajta == TVezerloFajta::Jelolo) v.bejelolt = bejelolt;
        if (v.fajta == TVezerloFajta::Panel || (v.fajta == TVezerloFajta::Lista && v.oszlop == 1)) {
            v.engedelyezett = bejelolt;
        }
        if (v.fajta == TVezerloFajta::Lista && v.oszlop == 2) {
            v.engedelyezett = bejelolt && helyzet && helyzet->lista.kijelolt != 0;
        }
    }
    Tabla().Sor(sor).SetAzonositoLatszik(bejelolt);
}

void TSettingLogika::ComboBoxKezelo(const std::string& nev, int index) {
    const auto so = NevbolSorOszlop(nev);
    TVezerlo* lista = Keres(TVezerloFajta::Lista, so.sor, so.oszlop);
    if (!lista || so.sor < 1 || so.sor > Tabla().SorSzam()) return;
    if (index < 0 || index >= static_cast<int>(lista->lista.elemek.size())) return;
    lista->lista.kijelolt = index;
    auto& r = Tabla().Sor(so.sor);
    if (so.oszlop == 1) {
        // Choosing "Középre" (0) disables the distance list but leaves the stored distance, which
        // applies again when another position is picked.
        if (auto* tavolsag = Keres(TVezerloFajta::Lista, so.sor, 2)) tavolsag->engedelyezett = index != 0;
        r.SetHelyzet(static_cast<std::uint8_t>(index));
    } else if (so.oszlop == 2) {
        // The value is read from the item's text, so "12" stores 12; the list ends at 40, which
        // fits the record's single byte.
        r.SetTavolsag(static_cast<std::uint8_t>(std::stoi(lista->lista.elemek[index])));
    }
}

std::string TSettingLogika::Szuro() const {
    return "Beállítás fájlok (*." + konfig_.kiterjesztes + ")";
}

std::filesystem::path TSettingLogika::KezdoMappa() const {
    return konfig_.programMappa.empty() ? rajz_.Mappa() : konfig_.programMappa;
}

std::filesystem::path TSettingLogika::Utvonal(const std::string& fajl) const {
    // With an absolute right side the path operator drops the folder, so a full path from a file
    // dialog is kept and a bare name lands in the working folder.
    return rajz_.Mappa() / fajl;
}

std::string TSettingLogika::AlapFajl() const {
    if (konfig_.programMappa.empty()) return konfig_.alapBeallitasFajl;
    return (konfig_.programMappa / konfig_.alapBeallitasFajl).string();
}

void TSettingLogika::CimFrissites() {
    const std::string& fajl = Tabla().BeallitasFajl;
    // Without a file name the previous caption stays, at first the default one.
    if (fajl.empty()) return;
    felirat_ = konfig_.cimbenTeljesNev ? fajl : std::filesystem::path(fajl).filename().string();
}

void TSettingLogika::Hiba(const std::string& szoveg) {
    uzenetek_.mutat(platform::UzenetTipus::Hiba, Cim, szoveg);
}

bool TSettingLogika::Betoltes(const std::string& fajl) {
    // The name becomes current before the read and remains so after an error, whereas Mentes
    // changes it only on success.
    Tabla().BeallitasFajl = fajl;
    const auto hiba = Tabla().BeallitasBetoltes(Utvonal(fajl));
    if (hiba) Hiba(*hiba);
    // A short file has filled the rows it held: the controls show the table as it now stands.
    TablabolUrlap();
    CimFrissites();
    return !hiba;
}

bool TSettingLogika::Mentes(const std::string& fajl) {
    if (const auto hiba = Tabla().BeallitasMentes(Utvonal(fajl))) {
        // The current file stays the one that was last written or read.
        Hiba(*hiba);
        return false;
    }
    Tabla().BeallitasFajl = fajl;
    CimFrissites();
    return true;
}

void TSettingLogika::ButtonBetoltClick() {
    const auto fajl = dialogusok_.Megnyitando(Szuro(), KezdoMappa());
    if (!fajl) return;
    // With this setting on, a successful load becomes the state that "Mégsem" returns to;
    // otherwise the copy from opening stays.
    if (Betoltes(*fajl) && konfig_.mentettFajlMuvelettel) mentett_ = Tabla();
}

void TSettingLogika::ButtonKimentClick() {
    const auto fajl = dialogusok_.Mentendo(Szuro(), KezdoMappa());
    if (!fajl) return;
    // The extension is added before writing, so the completed name is also the one that becomes
    // current.
    if (Mentes(KiterjesztesHozzaadas(*fajl, konfig_.kiterjesztes)) && konfig_.mentettFajlMuvelettel) {
        mentett_ = Tabla();
    }
}

void TSettingLogika::ButtonAlapBeClick() {
    // The default file buttons leave mentett_ alone, so "Mégsem" still undoes the rows loaded
    // here.
    Betoltes(AlapFajl());
}

void TSettingLogika::ButtonAlapKiClick() {
    Mentes(AlapFajl());
}

bool TSettingLogika::ButtonOkClick() {
    // Saving comes first: on failure the map is not redrawn and the edits stay in the table for
    // another try.
    if (!Mentes(Tabla().BeallitasFajl)) return false;
    rajz_.Ujrarajzol();
    return true;
}

void TSettingLogika::ButtonMegsemClick() {
    // The rows go back; the current file name stays.
    const std::string fajl = Tabla().BeallitasFajl;
    Tabla() = mentett_;
    Tabla().BeallitasFajl = fajl;
}

}  // namespace viruraro
