/*
 * Holds the network, view, selection and command mode, and turns clicks, menu choices and search
 * hits into drawing on one surface. Inditas has to run first, because it loads the network and
 * prepares the grid and base coordinates that redraws read. A full redraw drops the selection,
 * then draws the map and the measurement over it; highlights are later painted straight onto that
 * image. The stored view can be ahead of the image, so the event handlers finish a waiting redraw
 * before they act.
 */
#include "viruraro_core/trajzlogika.h"

#include <algorithm>

#include "platform/cp1250.h"
#include "viruraro_core/legkozelebbi.h"
#include "viruraro_core/nevek.h"

namespace viruraro {

namespace {

constexpr const char* Cim = "Nagyítás demonstráció";
constexpr int PontSor = 1;
constexpr int SzakaszSor = 2;
constexpr int ElJel = 3;  // segment pens follow the three point symbols in Jelek

std::string Szoveg(std::string_view cp1250) {
    return platform::cp1250ToUtf8Lossy(cp1250);
}

}  // namespace

// meresUtvonal_ is built from the network, view and settings members, so they must stay declared
// before it. Its callbacks capture this, so the object has to stay at its address.
TRajzLogika::TRajzLogika(const TProgramKonfig& konfig, TRajzFelulet& felulet, TAllapotSor& allapot,
                         platform::UzenetAblakok& uzenetek)
    : konfig_(konfig),
      felulet_(felulet),
      allapot_(allapot),
      uzenetek_(uzenetek),
      halozat_(std::make_unique<THalozat>()),
      beallitasok_(konfig.rekordSzam),
      meresUtvonal_(*halozat_, nezet_, felulet_, allapot_, beallitasok_) {
    meresUtvonal_.ujrarajzolas = [this] { Ujrarajzol(); };
    meresUtvonal_.uzenet = [this](const std::string& szoveg) { Uzenet(szoveg); };
}

bool TRajzLogika::Inditas(int W, int H, const std::filesystem::path& mappa) {
    mappa_ = mappa;
    nezet_.W = W;
    nezet_.H = H;
    bool rendben = true;
    // A failed step is reported but does not end start-up: the grid, the coordinates and the first
    // redraw are still prepared from what the network holds.
    if (auto hiba = beallitasok_.IndulasiBetoltes(mappa, konfig_.alapBeallitasFajl)) {
        uzenetek_.mutat(platform::UzenetTipus::Hiba, Cim, *hiba);
        rendben = false;
    }
    if (auto hiba = halozat_->HalozatBetoltes(W, H, mappa)) {
        uzenetek_.mutat(platform::UzenetTipus::Hiba, Cim, *hiba);
        rendben = false;
    }
    for (const auto& figyelmeztetes : halozat_->Figyelmeztetesek()) {
        uzenetek_.mutat(platform::UzenetTipus::Figyelmeztetes, Cim, figyelmeztetes);
    }
    auto racs = std::make_shared<TTerkepRacs>();
    racs->Epit(*halozat_);
    racs_ = std::move(racs);
    // The points in the base picture, as PontKepernyon starts from them, once for the network.
    alapX_.assign(static_cast<std::size_t>(halozat_->PontSzam()) + 1, 0.0);
    alapY_.assign(alapX_.size(), 0.0);
    for (int i = 1; i <= halozat_->PontSzam(); ++i) {
        alapX_[i] = halozat_->AlapX(i);
        alapY_[i] = halozat_->AlapY(i);
    }
    // Feliratok notices outdated texts only by their count, so another network with the same
    // number of points would keep the old labels if this were not emptied here.
    feliratTar_ = {};
    felulet_.SzovegekElengedese();
    kepPontok_.reserve(THalozat::MaxPont + 1);
    Kezdokep();
    return rendben;
}

void TRajzLogika::Kezdokep() {
    nezet_.Kezdokep();
    Ujrarajzol();
}

void TRajzLogika::NezetBeallit(const TNezet& nezet) {
    nezet_ = nezet;
    Ujrarajzol();
}

void TRajzLogika::NezetKerelem(const TNezet& nezet) {
    if (!rajzolasKeres) {
        NezetBeallit(nezet);
        return;
    }
    nezet_ = nezet;
    // Set before the callback, so that a window answering with FuggoRajzolas at once really gets
    // its redraw. Until then nezet_ is the new view and rajzoltNezet_ still the one on the image.
    rajzolasFugg_ = true;
    rajzolasKeres(nezet_);
}

void TRajzLogika::FuggoRajzolas() {
    if (rajzolasFugg_) Ujrarajzol();
}

void TRajzLogika::FeliratRitkitasBeallit(bool be) {
    feliratRitkitas_ = be;
    if (nezet_.W > 0) Ujrarajzol();  // before start-up there is nothing to redraw
}

void TRajzLogika::Feliratok(TRajzFelulet& cel, int sor) {
    const auto& r = beallitasok_.Sor(sor);
    if (!r.AzonositoLatszik()) return;
    const TBetu betu = RekordbolBetu(r);
    cel.BetuBeallit(betu);
    const THalozat& h = *halozat_;
    // The texts of a row are converted once for the network, their sizes once for a font.
    TFeliratTar& tar = feliratTar_[sor == PontSor ? 0 : 1];
    const int darab = sor == PontSor ? h.PontSzam() : h.ElSzam();
    // Index 0 is unused, so 10 points need 11 entries.
    if (static_cast<int>(tar.szovegek.size()) != darab + 1) {
        tar.szovegek.assign(static_cast<std::size_t>(darab) + 1, {});
        for (int k = 1; k <= darab; ++k)
            tar.szovegek[k] = Szoveg(Levag(sor == PontSor ? h.PontAzon(k) : h.UtNev(k)));
        // Without a font the next test fails, which makes the sizes start afresh with as many
        // entries as the texts.
        tar.betu.reset();
    }
    if (tar.betu != betu) {
        tar.meretek.assign(static_cast<std::size_t>(darab) + 1, {-1, 0});
        tar.betu = betu;
    }
    // Thinned: a label goes where no earlier one is and where it is on the image at all.
    const auto kiir = [&](TKepPont p, int k) {
        const std::string& szoveg = tar.szovegek[k];
        TSzovegMeret& m = tar.meretek[k];
        // Measured at first use, in the font selected on the surface above; later redraws reuse
        // the size.
        if (m.szelesseg < 0) m = cel.SzovegMeret(szoveg);
        const int bal = p.x - m.szelesseg / 2, fent = p.y - m.magassag / 2;
        // Lefoglal is reached only with thinning on, since TerkepRajzol prepares the occupancy
        // grid only then.
        if (feliratRitkitas_ && !foglalt_.Lefoglal(bal, fent, m.szelesseg, m.magassag)) return;
        cel.Szoveg(bal, fent, szoveg);
    };
    const std::vector<TKepPont>& kep = KepPontok();
    for (int i = 1; i <= h.PontSzam(); ++i) {
        const auto a = kep[i];
        if (sor == PontSor) {
            kiir(FeliratEltolas(a, r.Helyzet(), r.Tavolsag()), i);
            continue;
        }
        // The edges leaving point i are numbered from ElsoEl(i) up to but not including ElsoEl(i +
        // 1): 5 and 8 give edges 5, 6 and 7, equal values give none. The last point therefore
        // reads ElsoEl(PontSzam() + 1).
        for (int j = h.ElsoEl(i); j < h.ElsoEl(i + 1); ++j) {
            const auto b = kep[h.VegPont(j)];
            kiir(FeliratEltolas({(a.x + b.x) / 2, (a.y + b.y) / 2}, r.Helyzet(), r.Tavolsag()), j);
        }
    }
}

void TRajzLogika::Ujrarajzol() {
    // Cleared first, so that a callback reaching FuggoRajzolas during this redraw does not start a
    // second one.
    rajzolasFugg_ = false;
    KiemelesTorles();
    // rajzoltNezet_ is set after this call, so the callback can still compare the previous drawn
    // view with the new one.
    if (ujrarajzolaskor) ujrarajzolaskor();
    rajzoltNezet_ = nezet_;
    felulet_.Torles();
    TerkepRajzol(felulet_);
    meresUtvonal_.Rajzol(felulet_);
    felulet_.Kesz();
}

const std::vector<TKepPont>& TRajzLogika::KepPontok() {
    // Computed on the first request, so a map drawing with both label rows hidden skips the work.
    if (!kepPontokKesz_) {
        const TNezet n = nezet_;  // a copy: the points written cannot change it
        kepPontok_.resize(alapX_.size());
        for (std::size_t i = 1; i < alapX_.size(); ++i)
            kepPontok_[i] = {n.KepX(alapX_[i]), n.KepY(alapY_[i])};
        kepPontokKesz_ = true;
    }
    return kepPontok_;
}

void TRajzLogika::TerkepRajzol(TRajzFelulet& cel) {
    // The view may have changed since the last map drawing, so its points must not be reused.
    kepPontokKesz_ = false;
    if (feliratRitkitas_) foglalt_.Uj(nezet_.W, nezet_.H);
    // Point labels go first and so take their places before the road names when labels are
    // thinned.
    Feliratok(cel, PontSor);
    Feliratok(cel, SzakaszSor);
    const auto& pont = beallitasok_.Sor(PontSor);
    cel.HalozatPontok(racs_, nezet_, pont.JelSzin(Alap), pont.JelMeret(Alap));
    const auto& szakasz = beallitasok_.Sor(SzakaszSor);
    cel.HalozatVonalak(racs_, nezet_, szakasz.JelSzin(ElJel + Alap), szakasz.JelMeret(ElJel + Alap));
}

void TRajzLogika::KepMouseDown(bool balGomb, int x, int y) {
    FuggoRajzolas();
    if (!balGomb) {
        if (meresUtvonal_.Kattintas(false, x, y)) felulet_.Kesz();
        return;
    }
    // Repaints the old selection in its "previous" style and forgets it before the new pick
    // overwrites the indices.
    KiemelesTorles();
    // The modes are the keys stored by UzemmodBeallit. Any mode other than these two, including
    // the empty one before the first command, passes the click to the measurement.
    if (uzemmod_ == "1_1") {
        aktPont_ = LegkozelebbiPont(*halozat_, nezet_, x, y);
        PontKiemeles(true);
        PontInfo();
    } else if (uzemmod_ == "1_2") {
        std::tie(aktElKezdo_, aktElVeg_) = LegkozelebbiSzakasz(*halozat_, nezet_, x, y);
        SzakaszKiemeles(true);
        SzakaszInfo();
    } else {
        meresUtvonal_.Kattintas(true, x, y);
    }
    felulet_.Kesz();
}

// The result points into konfig_, so it is not to be kept beyond it. The menus are searched before
// the popup menu, and the first match wins.
const TMenuPont* TRajzLogika::MenuPontKeres(const std::string& nev) const {
    for (const auto& menu : konfig_.menuk) {
        for (const auto& p : menu.pontok) {
            if (p.nev == nev) return &p;
        }
    }
    for (const auto& p : konfig_.felugroMenu) {
        if (p.nev == nev) return &p;
    }
    return nullptr;
}

std::optional<TParancs> TRajzLogika::MenuKattintas(const std::string& nev) {
    FuggoRajzolas();
    const TMenuPont* pont = MenuPontKeres(nev);
    if (!pont) return std::nullopt;
    const std::string kulcs = NevbolKod(nev);
    const int sor = NevbolSorOszlop(nev).sor;
    std::string cim;
    // The title comes from the menu whose first item has the same row number as the chosen one;
    // with several such menus the last counts, with none the title stays empty.
    for (const auto& menu : konfig_.menuk) {
        if (!menu.pontok.empty() && NevbolSorOszlop(menu.pontok.front().nev).sor == sor) {
            cim = EsJelTorles(menu.felirat + " " + pont->felirat);
        }
    }
    switch (pont->parancs) {
        case TParancs::Kezdokep:
            Kezdokep();
            return pont->parancs;
        case TParancs::Pont:
        case TParancs::El:
            UzemmodBeallit(kulcs, cim);
            return std::nullopt;
        case TParancs::Meres:
        case TParancs::Utvonal: {
            const auto mod = pont->parancs == TParancs::Meres ? TMeresUtvonal::Meres : TMeresUtvonal::Utvonal;
            // True when the running command is chosen again. It is read before UzemmodBeallit,
            // which calls Befejezes on the same object.
            const bool ujra = meresUtvonal_.Mod() == mod;
            UzemmodBeallit(kulcs, cim);
            meresUtvonal_.Kezdes(mod, ujra);
            return std::nullopt;
        }
        case TParancs::Kilepes:
        case TParancs::Beallitasok:
        case TParancs::Nagyitas:
            UzemmodBeallit(kulcs, cim);
            return pont->parancs;
        default:
            return pont->parancs;
    }
}

// The callback comes last, so it already finds the new mode and the status panels set.
void TRajzLogika::UzemmodBeallit(const std::string& kulcs, const std::string& cim) {
    meresUtvonal_.Befejezes();
    uzemmod_ = kulcs;
    allapot_.PanelSzoveg(0, cim);
    allapot_.PanelSzoveg(1, "");
    if (uzemmodValtozaskor) uzemmodValtozaskor(kulcs);
}

void TRajzLogika::Uzenet(const std::string& szoveg) {
    uzenetek_.mutat(platform::UzenetTipus::Informacio, Cim, szoveg);
}

// With true the point is drawn as current and a selected segment is demoted; with false it is
// drawn as previous and forgotten. SzakaszKiemeles mirrors this, and the calls between them end
// because the false branch never calls back. Index 0 means no selection.
void TRajzLogika::PontKiemeles(bool aktualis) {
    if (aktPont_ == 0) return;
    const auto& r = beallitasok_.Sor(PontSor);
    const int jel = aktualis ? Aktualis : Elozo;
    const auto p = PontKepernyon(*halozat_, nezet_, aktPont_);
    PontRajzol(felulet_, p.x, p.y, r.JelSzin(jel), r.JelMeret(jel));
    if (aktualis) {
        SzakaszKiemeles(false);
    } else {
        aktPont_ = 0;
    }
}

void TRajzLogika::SzakaszKiemeles(bool aktualis) {
    if (aktElKezdo_ == 0 || aktElVeg_ == 0) return;
    const auto& r = beallitasok_.Sor(SzakaszSor);
    // The current pen is entry 3 + 1 = 4, the previous one 3 + 2 = 5.
    const int jel = ElJel + (aktualis ? Aktualis : Elozo);
    felulet_.Vonal(PontKepernyon(*halozat_, nezet_, aktElKezdo_), PontKepernyon(*halozat_, nezet_, aktElVeg_),
                   r.JelSzin(jel), r.JelMeret(jel));
    if (aktualis) {
        PontKiemeles(false);
    } else {
        aktElKezdo_ = aktElVeg_ = 0;
    }
}

void TRajzLogika::KiemelesTorles() {
    PontKiemeles(false);
    SzakaszKiemeles(false);
}

void TRajzLogika::PontInfo() {
    if (aktPont_ == 0) return;
    const THalozat& h = *halozat_;
    allapot_.PanelSzoveg(1, "Pontazonosító:" + Szoveg(h.PontAzon(aktPont_)) +
                                "  X:" + std::to_string(h.PontX(aktPont_)) +
                                "  Y:" + std::to_string(h.PontY(aktPont_)) +
                                "  Kimenő élek száma:" + std::to_string(h.KimenoElekSzama(aktPont_)));
}

void TRajzLogika::SzakaszInfo() {
    if (aktElKezdo_ == 0 || aktElVeg_ == 0) return;
    const THalozat& h = *halozat_;
    // The selection keeps only the two end points, so the edge is looked up again for its road
    // name.
    const int el = h.ElKeres(aktElKezdo_, aktElVeg_);
    allapot_.PanelSzoveg(1, "Kezdőpont:" + Szoveg(Levag(h.PontAzon(aktElKezdo_))) + "  Végpont:" +
                                Szoveg(Levag(h.PontAzon(aktElVeg_))) + "  Út:" + Szoveg(Levag(h.UtNev(el))));
}

void TRajzLogika::TalalatMutatasa(const TKeresTalalat& talalat) {
    // Without this, a hit that leaves the view unchanged would be highlighted on an image still
    // showing an older view.
    FuggoRajzolas();
    const TNezet uj = TalalatNezet(*halozat_, nezet_, talalat);
    if (uj == nezet_) {
        KiemelesTorles();
    } else {
        NezetBeallit(uj);
        if (talalatNezetkor) talalatNezetkor();
    }
    // The indices are set only now, because both branches above clear the selection and would lose
    // them.
    if (talalat.fajta == TKeresTalalat::Pont) {
        aktPont_ = talalat.kezdo;
        PontKiemeles(true);
        PontInfo();
    } else {
        aktElKezdo_ = talalat.kezdo;
        aktElVeg_ = talalat.veg;
        SzakaszKiemeles(true);
        SzakaszInfo();
    }
    felulet_.Kesz();
}

}  // namespace viruraro
