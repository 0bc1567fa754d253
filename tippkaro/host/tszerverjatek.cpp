#include "tippkaro/host/tszerverjatek.h"

#include "tippkaro/ai/mester.h"
#include "tippkaro/ai/unitmi.h"
#include "tippkaro/game/leosztastabla.h"
#include "tippkaro/game/szabalyoslap.h"
#include "tippkaro/host/mesterlatkep.h"
#include "tippkaro/net/kulcsszavak.h"
#include "tippkaro/net/leosztasmezo.h"
#include "tippkaro/net/szeknevek.h"

namespace tippkaro {
namespace {

constexpr int GepLapSzunet = 500;
constexpr int KorMutatas = 3000;
constexpr int LepesIdo = 1000;
// A network seat gets this much beyond its turn-time bar before the computer takes it over.
constexpr int HalozatiTurelem = 30;

std::string Szam(int szam) {
    return std::to_string(szam);
}

}  // namespace

TSzerverJatek::TSzerverJatek(TPeldanyAllapot& peldany, const TBeallitasok& beallitasok, TAsztalNezet& nezet,
                             TIdozito& idoMero, TIdozito& lepesIdoMero, std::function<void()> ujJatekraVar)
    : p_(peldany),
      beallitasok_(beallitasok),
      nezet_(nezet),
      idoMero_(idoMero, nezet),
      lepesIdoMero_(lepesIdoMero, nezet),
      ujJatekraVar_(std::move(ujJatekraVar)) {}

void TSzerverJatek::SzerverJatekIndul() {
    auto& sz = p_.Szamlalok;
    Kozvetit(Kulcsszo::JATEKINDUL);

    // The flow's own state and the parts of the table it owns, fresh for every game.
    reakcioIdo_ = beallitasok_.ReakcioIdo;
    idoMero_.Leallit();
    lepesIdoMero_.Leallit();
    varakozas_ = TVarakozas::Semmi;
    lapraVar_ = tippreVar_ = utesAblakNyitva_ = false;
    leptetes_ = TLeptetes::Semmi;
    p_.JatekFut = true;
    p_.Talon.Urit();
    p_.Memoria.Urit();
    nezet_.IdoCsikMaximum(reakcioIdo_);
    nezet_.LeptetGomb(p_.LeptetoMod, false);
    for (int szek = 1; szek <= TJatekosok::Meret; ++szek) {
        const TJatekos& jatekos = p_.Jatekosok[szek];
        // A seat taken over from the network later in the game plays at the pro level.
        mester_[szek - 1] = jatekos.Tipus == SzekTipus::GepiProfi && beallitasok_.MesterSzekek[szek - 1];
        if (!jatekos.NemUres()) continue;
        nezet_.NevTabla(szek, jatekos.Nev, szek == p_.SajatSzek);
        nezet_.PontCella(szek, TPontOszlop::Nev, jatekos.Nev);
        nezet_.PontCella(szek, TPontOszlop::OsszPont, "0");
    }

    sz.JatekosSzam = p_.Jatekosok.JatekosSzam();
    for (int szek = 1; szek <= TJatekosok::Meret; ++szek) p_.Jatekosok[szek].OsszPont = 0;
    sz.LeosztasSzam = 1;
    sz.KorSzam = 1;
    nezet_.Allapot(1, "Leosztás: 1");
    nezet_.Allapot(2, "Kör: 1");
    sz.OsztoSzek = ElsoSzek(p_.Jatekosok.Ulesrend());
    SzerverLeosztasIndul();
}

void TSzerverJatek::SzerverLeosztasIndul() {
    auto& sz = p_.Szamlalok;
    auto& jatekosok = p_.Jatekosok;
    const int k = Lapok();
    sz.KorSzam = 1;
    nezet_.Allapot(2, "Kör: 1");
    for (int szek = 1; szek <= TJatekosok::Meret; ++szek) {
        if (!jatekosok[szek].NemUres()) continue;
        jatekosok[szek].Vallalt = 0;
        jatekosok[szek].Teljesitett = 0;
        nezet_.PontCella(szek, TPontOszlop::Vallalt, "");
        nezet_.PontCella(szek, TPontOszlop::Teljesitett, "");
    }

    p_.Pakli.Kever();
    sz.KezdoSzek = KovetkezoSzek(sz.OsztoSzek);
    for (int szek = 1; szek <= TJatekosok::Meret; ++szek) jatekosok[szek].Lapok.Urit();
    int szek = sz.KezdoSzek;
    for (int i = 0; i < k * sz.JatekosSzam; ++i) {
        jatekosok[szek].Lapok.Hozzaad(p_.Pakli.Huz());
        szek = KovetkezoSzek(szek);
    }
    p_.Adu.Beallit(p_.Pakli.Huz());

    for (int cimzett = 1; cimzett <= TJatekosok::Meret; ++cimzett) {
        if (jatekosok[cimzett].Tipus != SzekTipus::Halozati) continue;
        p_.SzekreKuld(cimzett, UzenetEpit(Kulcsszo::LEOSZTAS,
                                          {LeosztasKezek(jatekosok, cimzett, k, p_.Szabalyok.NyiltLapok),
                                           p_.Adu.Kod()}));
    }

    nezet_.OsztoJel(sz.OsztoSzek);
    nezet_.PakliMutat(true);
    // In a one-card deal with open cards everybody sees the others' cards but not his own.
    const bool nyiltEgylapos = k == 1 && p_.Szabalyok.NyiltLapok;
    for (int hely = 1; hely <= k; ++hely) {
        szek = sz.KezdoSzek;
        do {
            const bool lathato = p_.GepLapokLathatok || ((szek == p_.SajatSzek) != nyiltEgylapos);
            nezet_.LapLeoszt(szek, hely, lathato ? jatekosok[szek].Lapok.Lap(hely).Kod() : "??");
            szek = KovetkezoSzek(szek);
        } while (szek != sz.KezdoSzek);
    }
    nezet_.AduLeoszt(p_.Adu.Kod());

    sz.SoronLevo = sz.KezdoSzek;
    SzerverUtesKeres();
}

void TSzerverJatek::SzerverUtesKeres() {
    const int szek = p_.Szamlalok.SoronLevo;
    const TJatekos& jatekos = p_.Jatekosok[szek];
    const int tiltott = Tiltott(szek);
    switch (jatekos.Tipus) {
        case SzekTipus::Helyi:
            tippreVar_ = true;
            utesAblakNyitva_ = true;
            nezet_.UtesAblakMegjelenit(Lapok(), tiltott, !p_.HelyiJatek);
            break;
        case SzekTipus::Halozati:
            CsikMutat(szek, reakcioIdo_);
            LepesIdoMeroIndit(&TSzerverJatek::LepesIdoCsakLeptet);
            p_.SzekreKuld(szek, UzenetEpit(Kulcsszo::HANYATUTSZ));
            varakozas_ = TVarakozas::Tipp;
            idoMero_.Indit((reakcioIdo_ + HalozatiTurelem) * 1000, [this] { SzerverUtesIdoLejar(); });
            break;
        case SzekTipus::GepiKezdo:
        case SzekTipus::GepiProfi: {
            CsikMutat(szek, reakcioIdo_);
            LepesIdoMeroIndit(&TSzerverJatek::LepesIdoCsakLeptet);
            TippetRogzit(szek, GepiTipp(szek, tiltott));
            break;
        }
        default:
            break;
    }
}

void TSzerverJatek::SzerverUtesIdoLejar() {
    GepAtvetel();
}

void TSzerverJatek::TippetRogzit(int szek, int tipp) {
    p_.Jatekosok[szek].Vallalt = tipp;
    Kozvetit(Kulcsszo::VALLALT, {Szam(szek), Szam(tipp)});
    SzerverUtesValasz();
}

void TSzerverJatek::SzerverUtesValasz() {
    auto& sz = p_.Szamlalok;
    const int szek = sz.SoronLevo;
    lepesIdoMero_.Leallit();
    CsikRejt(szek);
    tippreVar_ = false;
    if (utesAblakNyitva_) {
        utesAblakNyitva_ = false;
        nezet_.UtesAblakBezar();
    }
    nezet_.PontCella(szek, TPontOszlop::Vallalt, Szam(p_.Jatekosok[szek].Vallalt));
    nezet_.PontCella(szek, TPontOszlop::Teljesitett, "0");
    sz.SoronLevo = KovetkezoSzek(szek);
    if (sz.SoronLevo == sz.KezdoSzek) {
        SzerverLapKeres();
    } else {
        SzerverUtesKeres();
    }
}

void TSzerverJatek::SzerverLapKeres() {
    const int szek = p_.Szamlalok.SoronLevo;
    switch (p_.Jatekosok[szek].Tipus) {
        case SzekTipus::Helyi:
            // In a local game the own player has all the time he wants.
            if (p_.HelyiJatek) {
                CsikMutat(szek, 0);
            } else {
                CsikMutat(szek, reakcioIdo_);
                LepesIdoMeroIndit(&TSzerverJatek::LepesIdoMILap);
            }
            lapraVar_ = true;
            break;
        case SzekTipus::Halozati:
            CsikMutat(szek, reakcioIdo_);
            LepesIdoMeroIndit(&TSzerverJatek::LepesIdoCsakLeptet);
            p_.SzekreKuld(szek, UzenetEpit(Kulcsszo::LAPOT));
            varakozas_ = TVarakozas::Lap;
            idoMero_.Indit((reakcioIdo_ + HalozatiTurelem) * 1000, [this] { SzerverLapIdoLejar(); });
            break;
        case SzekTipus::GepiKezdo:
        case SzekTipus::GepiProfi:
            CsikMutat(szek, reakcioIdo_);
            if (p_.LeptetoMod) {
                LeptetGombVar(TLeptetes::GepLap);
            } else {
                LepesIdoMeroIndit(&TSzerverJatek::LepesIdoCsakLeptet);
                idoMero_.Indit(GepLapSzunet, [this] { SzerverGepLap(); });
            }
            break;
        default:
            break;
    }
}

void TSzerverJatek::SzerverGepLap() {
    if (p_.LeptetoMod) {
        leptetes_ = TLeptetes::Semmi;
        nezet_.LeptetGomb(true, false);
    } else {
        idoMero_.Leallit();
    }
    const int szek = p_.Szamlalok.SoronLevo;
    LapotJatszik(szek, GepiLap(szek));
}

int TSzerverJatek::GepiTipp(int szek, int tiltott) {
    if (mester_[szek - 1]) return MesterTipp(MesterLatkep(p_, szek, true), tiltott, MesterMag());
    const TMILatkep latkep = MILatkep(p_, szek);
    return p_.Jatekosok[szek].Tipus == SzekTipus::GepiKezdo ? KezdoTipp(latkep, tiltott)
                                                            : ProfiTipp(latkep, tiltott);
}

int TSzerverJatek::GepiLap(int szek) {
    if (mester_[szek - 1]) return MesterLap(MesterLatkep(p_, szek, false), MesterMag());
    const TMILatkep latkep = MILatkep(p_, szek);
    const bool kezdoSzint = p_.Jatekosok[szek].Tipus == SzekTipus::GepiKezdo;
    if (szek == p_.Szamlalok.KezdoSzek) return kezdoSzint ? KezdoHiv(latkep, p_.Veletlen) : ProfiHiv(latkep);
    return kezdoSzint ? KezdoRak(latkep, p_.Veletlen) : ProfiRak(latkep);
}

std::uint64_t TSzerverJatek::MesterMag() {
    // Two draws make a full-width seed from the instance's random source.
    const auto magas = static_cast<std::uint64_t>(p_.Veletlen.Veletlen(1 << 30));
    return (magas << 30) | static_cast<std::uint64_t>(p_.Veletlen.Veletlen(1 << 30));
}

void TSzerverJatek::SzerverLapIdoLejar() {
    GepAtvetel();
}

void TSzerverJatek::LapotJatszik(int szek, int hely) {
    THand& kez = p_.Jatekosok[szek].Lapok;
    const std::string kod = kez.Lap(hely).Kod();
    Kozvetit(Kulcsszo::LAPDOB, {Szam(szek), Szam(hely), kod});
    nezet_.LapDob(szek, hely, kod);
    p_.Talon.Hozzaad(kod, szek);
    kez.Kivesz(hely);
    SzerverLapValasz();
}

void TSzerverJatek::SzerverLapValasz() {
    auto& sz = p_.Szamlalok;
    lepesIdoMero_.Leallit();
    CsikRejt(sz.SoronLevo);
    sz.SoronLevo = KovetkezoSzek(sz.SoronLevo);
    if (sz.SoronLevo != sz.KezdoSzek) {
        SzerverLapKeres();
        return;
    }
    // The full trick stays on the table until the pause or the click.
    if (p_.LeptetoMod) {
        LeptetGombVar(TLeptetes::KorVege);
    } else {
        idoMero_.Indit(KorMutatas, [this] { SzerverKorVege(); });
    }
}

void TSzerverJatek::SzerverKorVege() {
    if (p_.LeptetoMod) {
        leptetes_ = TLeptetes::Semmi;
        nezet_.LeptetGomb(true, false);
    } else {
        idoMero_.Leallit();
    }
    auto& sz = p_.Szamlalok;
    const int nyertes = p_.Talon.Nyertes(p_.Adu);
    for (int i = 1; i <= p_.Talon.Darab(); ++i) p_.Memoria.Hozzaad(p_.Talon.Lap(i).Kod());
    Kozvetit(Kulcsszo::KORVEGE, {Szam(nyertes)});
    TJatekos& jatekos = p_.Jatekosok[nyertes];
    ++jatekos.Teljesitett;
    RendszerSor(" * " + jatekos.Nev + " nyeri a kört! (V: " + Szam(jatekos.Vallalt) +
                " T: " + Szam(jatekos.Teljesitett) + ")");
    nezet_.TalonUrit(nyertes);
    p_.Talon.Urit();
    nezet_.UtesSzam(nyertes, jatekos.Teljesitett);
    nezet_.PontCella(nyertes, TPontOszlop::Teljesitett, Szam(jatekos.Teljesitett));
    sz.KezdoSzek = nyertes;
    sz.SoronLevo = nyertes;
    if (sz.KorSzam == Lapok()) {
        SzerverLeosztasVege();
        return;
    }
    ++sz.KorSzam;
    nezet_.Allapot(2, "Kör: " + Szam(sz.KorSzam));
    SzerverLapKeres();
}

void TSzerverJatek::SzerverLeosztasVege() {
    auto& sz = p_.Szamlalok;
    p_.Memoria.Urit();
    RendszerSor(" * A leosztásnak vége. Pontok:");
    for (int szek = 1; szek <= TJatekosok::Meret; ++szek) {
        TJatekos& jatekos = p_.Jatekosok[szek];
        if (!jatekos.NemUres()) continue;
        const int pont = p_.Szabalyok.LeosztasPont(jatekos.Vallalt, jatekos.Teljesitett);
        jatekos.OsszPont += pont;
        // The line closes a parenthesis it never opened; players know it so.
        RendszerSor(" * " + jatekos.Nev + ": V: " + Szam(jatekos.Vallalt) +
                    " T: " + Szam(jatekos.Teljesitett) + " Pont: " + Szam(pont) + ")");
        nezet_.PontCella(szek, TPontOszlop::OsszPont, Szam(jatekos.OsszPont));
    }
    Kozvetit(Kulcsszo::LEOSZTASVEGE);
    nezet_.AsztalUrit(sz.OsztoSzek);
    nezet_.OsztoJel(0);
    if (sz.LeosztasSzam == LeosztasokSzama(p_.Szabalyok.JatekHossz)) {
        SzerverJatekVege();
        return;
    }
    ++sz.LeosztasSzam;
    nezet_.Allapot(1, "Leosztás: " + Szam(sz.LeosztasSzam));
    sz.OsztoSzek = KovetkezoSzek(sz.OsztoSzek);
    SzerverLeosztasIndul();
}

void TSzerverJatek::SzerverJatekVege() {
    Kozvetit(Kulcsszo::JATEKVEGE);
    for (int szek = 1; szek <= TJatekosok::Meret; ++szek) {
        TJatekos& jatekos = p_.Jatekosok[szek];
        if (jatekos.Tipus != SzekTipus::Halozati || !jatekos.Foglalt) continue;
        p_.SzekreKuld(szek, UzenetEpit(Kulcsszo::KESZ, {Szam(szek), "0"}));
        jatekos.Kesz = false;
    }
    JatekVege();
    nezet_.EredmenyMutat();
}

void TSzerverJatek::SzerverUjJatekraVar() {
    if (ujJatekraVar_) ujJatekraVar_();
}

void TSzerverJatek::JatekVege() {
    idoMero_.Leallit();
    lepesIdoMero_.Leallit();
    lapraVar_ = tippreVar_ = false;
    leptetes_ = TLeptetes::Semmi;
    nezet_.JatekVege();
    p_.JatekFut = false;
}

std::vector<THelyezes> TSzerverJatek::Eredmeny() const {
    std::array<int, 5> pontok{};
    for (int szek = 1; szek <= TJatekosok::Meret; ++szek) pontok[szek - 1] = p_.Jatekosok[szek].OsszPont;
    return Vegeredmeny(p_.Jatekosok.Ulesrend(), pontok);
}

void TSzerverJatek::LepesIdoCsakLeptet() {
    int& ertek = csik_[lepesSzek_ - 1];
    if (ertek > 0) nezet_.IdoCsik(lepesSzek_, --ertek, true);
    if (ertek == 0) {
        lepesIdoMero_.Leallit();
        return;
    }
    LepesIdoMeroIndit(&TSzerverJatek::LepesIdoCsakLeptet);
}

void TSzerverJatek::LepesIdoMILap() {
    int& ertek = csik_[lepesSzek_ - 1];
    if (ertek > 0) nezet_.IdoCsik(lepesSzek_, --ertek, true);
    if (ertek > 0) {
        LepesIdoMeroIndit(&TSzerverJatek::LepesIdoMILap);
        return;
    }
    lepesIdoMero_.Leallit();
    // The beginner level plays for the own player, as his own double-click would.
    const auto& sz = p_.Szamlalok;
    const TMILatkep latkep = MILatkep(p_, p_.SajatSzek);
    SajatLap(sz.SoronLevo == sz.KezdoSzek ? KezdoHiv(latkep, p_.Veletlen) : KezdoRak(latkep, p_.Veletlen));
}

void TSzerverJatek::GepAtvetel() {
    const int szek = p_.Szamlalok.SoronLevo;
    const TVarakozas mire = varakozas_;
    idoMero_.Leallit();
    varakozas_ = TVarakozas::Semmi;
    TJatekos& jatekos = p_.Jatekosok[szek];
    RendszerSor(" * " + jatekos.Nev + " " + Szam(reakcioIdo_ + HalozatiTurelem) +
                " másodperce nem válaszol, számítógép veszi át a helyét.");
    if (jatekos.Kapcsolat != nullptr) {
        p_.SajatBontas = true;
        TKapcsolat* kapcsolat = jatekos.Kapcsolat;
        jatekos.Kapcsolat = nullptr;
        kapcsolat->Bont();
    }
    jatekos.Foglalt = false;
    jatekos.Tipus = SzekTipus::GepiProfi;
    jatekos.Nev = GepiSzekNev(szek);
    // Only the seat's new name and type travel here; its ready flag is left as it was.
    Kozvetit(Kulcsszo::JATEKOS, {Szam(szek), SzovegMezo(jatekos.Nev), "3"});
    nezet_.NevTabla(szek, jatekos.Nev, false);
    nezet_.PontCella(szek, TPontOszlop::Nev, jatekos.Nev);
    GepValaszol(szek, mire);
}

void TSzerverJatek::GepValaszol(int szek, TVarakozas mire) {
    const TMILatkep latkep = MILatkep(p_, szek);
    if (mire == TVarakozas::Tipp) {
        TippetRogzit(szek, ProfiTipp(latkep, Tiltott(szek)));
    } else if (mire == TVarakozas::Lap) {
        LapotJatszik(szek, szek == p_.Szamlalok.KezdoSzek ? ProfiHiv(latkep) : ProfiRak(latkep));
    }
}

void TSzerverJatek::HalozatiValasz(int szek, const TUzenet& uzenet) {
    nezet_.Utana([this, szek, uzenet] {
        if (!p_.JatekFut) return;
        if (uzenet.Kulcsszo == Kulcsszo::VALLALOK) {
            HalozatiTipp(szek, uzenet);
        } else if (uzenet.Kulcsszo == Kulcsszo::LAP) {
            HalozatiLap(szek, uzenet);
        }
    });
}

// An answer out of turn, not a whole number, or one the rules forbid is ignored and the seat's
// answer timer keeps running: a modified client cannot bid or play what the own dialog and
// table would refuse.
void TSzerverJatek::HalozatiTipp(int szek, const TUzenet& uzenet) {
    if (varakozas_ != TVarakozas::Tipp || szek != p_.Szamlalok.SoronLevo) return;
    const auto tipp = uzenet.Szam(1);
    if (!tipp || !TippMegengedett(szek, *tipp)) return;
    idoMero_.Leallit();
    varakozas_ = TVarakozas::Semmi;
    TippetRogzit(szek, *tipp);
}

void TSzerverJatek::HalozatiLap(int szek, const TUzenet& uzenet) {
    if (varakozas_ != TVarakozas::Lap || szek != p_.Szamlalok.SoronLevo) return;
    const auto hely = uzenet.Szam(1);
    if (!hely || !LapMegengedett(szek, *hely)) return;
    idoMero_.Leallit();
    varakozas_ = TVarakozas::Semmi;
    LapotJatszik(szek, *hely);
}

void TSzerverJatek::AtvettSzekValaszol(int szek) {
    nezet_.Utana([this, szek] {
        if (!p_.JatekFut || szek < 1 || szek > TJatekosok::Meret) return;
        const TJatekos& jatekos = p_.Jatekosok[szek];
        nezet_.NevTabla(szek, jatekos.Nev, false);
        nezet_.PontCella(szek, TPontOszlop::Nev, jatekos.Nev);
        if (szek != p_.Szamlalok.SoronLevo || varakozas_ == TVarakozas::Semmi || !idoMero_.Fut()) return;
        const TVarakozas mire = varakozas_;
        idoMero_.Leallit();
        varakozas_ = TVarakozas::Semmi;
        GepValaszol(szek, mire);
    });
}

void TSzerverJatek::JatekMegszakit() {
    idoMero_.Leallit();
    lepesIdoMero_.Leallit();
    varakozas_ = TVarakozas::Semmi;
    utesAblakNyitva_ = false;
    p_.KartyakUrites();
    JatekVege();
    // Drops what is still queued on the table and clears every place at once.
    nezet_.Alaphelyzet();
}

void TSzerverJatek::UtesAblakValasz(int tipp) {
    nezet_.Utana([this, tipp] { SajatTipp(tipp); });
}

void TSzerverJatek::UtesAblakIdoLejart() {
    nezet_.Utana([this] {
        if (!tippreVar_) return;
        const int szek = p_.SajatSzek;
        SajatTipp(KezdoTipp(MILatkep(p_, szek), Tiltott(szek)));
    });
}

void TSzerverJatek::SajatTipp(int tipp) {
    const int szek = p_.SajatSzek;
    if (!tippreVar_ || szek == 0 || szek != p_.Szamlalok.SoronLevo || !TippMegengedett(szek, tipp)) return;
    tippreVar_ = false;
    TippetRogzit(szek, tipp);
}

void TSzerverJatek::LapDblClick(int szek, int hely) {
    nezet_.Utana([this, szek, hely] {
        if (szek == p_.SajatSzek) SajatLap(hely);
    });
}

void TSzerverJatek::SajatLap(int hely) {
    const int szek = p_.SajatSzek;
    if (!lapraVar_ || szek == 0 || szek != p_.Szamlalok.SoronLevo || !LapMegengedett(szek, hely)) return;
    lapraVar_ = false;
    LapotJatszik(szek, hely);
}

void TSzerverJatek::LeptetGombClick() {
    nezet_.Utana([this] {
        switch (leptetes_) {
            case TLeptetes::GepLap:
                SzerverGepLap();
                break;
            case TLeptetes::KorVege:
                SzerverKorVege();
                break;
            case TLeptetes::Semmi:
                break;
        }
    });
}

int TSzerverJatek::Tiltott(int szek) const {
    const auto& sz = p_.Szamlalok;
    return szek == sz.OsztoSzek ? p_.Jatekosok.TiltottTipp(sz.OsztoSzek, Lapok()) : -1;
}

bool TSzerverJatek::TippMegengedett(int szek, int tipp) const {
    return tipp >= 0 && tipp <= Lapok() && tipp != Tiltott(szek);
}

bool TSzerverJatek::LapMegengedett(int szek, int hely) const {
    const THand& kez = p_.Jatekosok[szek].Lapok;
    if (kez.Lap(hely).Ures()) return false;
    if (p_.Talon.Darab() == 0) return true;
    return SzabalyosLap(kez, hely, p_.Talon.Lap(1).Szin(), p_.Adu.Szin(), p_.Szabalyok.AdutRakniKotelezo);
}

void TSzerverJatek::CsikMutat(int szek, int ertek) {
    csik_[szek - 1] = ertek;
    lepesSzek_ = szek;
    nezet_.IdoCsik(szek, ertek, true);
}

void TSzerverJatek::CsikRejt(int szek) {
    nezet_.IdoCsik(szek, csik_[szek - 1], false);
}

void TSzerverJatek::LepesIdoMeroIndit(void (TSzerverJatek::*kezelo)()) {
    lepesIdoMero_.Indit(LepesIdo, [this, kezelo] { (this->*kezelo)(); });
}

void TSzerverJatek::LeptetGombVar(TLeptetes mire) {
    leptetes_ = mire;
    nezet_.LeptetGomb(true, true);
}

void TSzerverJatek::Kozvetit(std::string_view kulcsszo, std::initializer_list<std::string_view> mezok) {
    p_.SzerverUzenetKuld(UzenetEpit(kulcsszo, mezok));
}

void TSzerverJatek::RendszerSor(const std::string& sor) {
    Kozvetit(Kulcsszo::CHAT, {SzovegMezo(sor)});
    nezet_.ChatFogad(sor);
}

}  // namespace tippkaro
