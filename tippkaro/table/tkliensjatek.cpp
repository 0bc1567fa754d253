#include "tippkaro/table/tkliensjatek.h"

#include <string>

#include "tippkaro/ai/unitmi.h"
#include "tippkaro/game/leosztastabla.h"
#include "tippkaro/game/szabalyoslap.h"
#include "tippkaro/game/tiltotttipp.h"
#include "tippkaro/net/kulcsszavak.h"
#include "tippkaro/net/leosztasmezo.h"

namespace tippkaro {
namespace {

constexpr int LepesIdo = 1000;
constexpr int MinReakcioIdo = 10;
constexpr int MaxReakcioIdo = 120;

std::string Szam(int szam) {
    return std::to_string(szam);
}

bool JatekKulcsszo(std::string_view kulcsszo) {
    for (std::string_view k : {Kulcsszo::JATEKINDUL, Kulcsszo::LEOSZTAS, Kulcsszo::HANYATUTSZ,
                               Kulcsszo::VALLALT, Kulcsszo::LAPOT, Kulcsszo::LAPDOB, Kulcsszo::KORVEGE,
                               Kulcsszo::LEOSZTASVEGE, Kulcsszo::JATEKVEGE, Kulcsszo::JATEKALLAPOT}) {
        if (kulcsszo == k) return true;
    }
    return false;
}

}  // namespace

TKliensJatek::TKliensJatek(TPeldanyAllapot& peldany, TAsztalNezet& nezet, TKapcsolat& kapcsolat,
                           TIdozito& lepesIdoMero, TAblak ablak)
    : p_(peldany),
      nezet_(nezet),
      kapcsolat_(kapcsolat),
      lepesIdoMero_(lepesIdoMero, nezet),
      ablak_(std::move(ablak)) {}

bool TKliensJatek::Fogad(const TUzenet& uzenet) {
    if (!JatekKulcsszo(uzenet.Kulcsszo)) return false;
    nezet_.Utana([this, uzenet] { Kezel(uzenet); });
    return true;
}

void TKliensJatek::ReakcioIdoBeallit(int masodperc) {
    if (masodperc >= MinReakcioIdo && masodperc <= MaxReakcioIdo) reakcioIdo_ = masodperc;
}

void TKliensJatek::SzekNevValtozott(int szek) {
    nezet_.Utana([this, szek] {
        if (!p_.JatekFut || !JatszoSzek(szek)) return;
        const TJatekos& jatekos = p_.Jatekosok[szek];
        nezet_.NevTabla(szek, jatekos.Nev, szek == p_.SajatSzek);
        nezet_.PontCella(szek, TPontOszlop::Nev, jatekos.Nev);
    });
}

void TKliensJatek::Kezel(const TUzenet& u) {
    const std::string& k = u.Kulcsszo;
    // Nothing but the start belongs to a client without a running game.
    if (k == Kulcsszo::JATEKINDUL) {
        if (szakasz_ == TSzakasz::Nincs) KliensJatekIndul();
        return;
    }
    if (k == Kulcsszo::JATEKALLAPOT) {
        if (szakasz_ == TSzakasz::Nincs) KliensVisszater(u);
        return;
    }
    if (szakasz_ == TSzakasz::Nincs || !p_.JatekFut || !JatszoSzek(p_.SajatSzek)) return;
    if (k == Kulcsszo::LEOSZTAS) {
        KliensLeosztas(u);
    } else if (k == Kulcsszo::HANYATUTSZ) {
        KliensHanyatUtsz();
    } else if (k == Kulcsszo::VALLALT) {
        KliensVallalt(u);
    } else if (k == Kulcsszo::LAPOT) {
        KliensLapot();
    } else if (k == Kulcsszo::LAPDOB) {
        KliensLapDob(u);
    } else if (k == Kulcsszo::KORVEGE) {
        KliensKorVege(u);
    } else if (k == Kulcsszo::LEOSZTASVEGE) {
        KliensLeosztasVege();
    } else if (k == Kulcsszo::JATEKVEGE) {
        KliensJatekVege();
    }
}

void TKliensJatek::KliensJatekIndul() {
    auto& sz = p_.Szamlalok;
    auto& jatekosok = p_.Jatekosok;
    // A table without the own seat or without an opponent cannot be played.
    if (jatekosok.JatekosSzam() < 2 || !JatszoSzek(p_.SajatSzek)) return;
    for (int szek = 1; szek <= TJatekosok::Meret; ++szek) jatekosok[szek].OsszPont = 0;
    if (ablak_.JatekIndult) ablak_.JatekIndult();

    lepesIdoMero_.Leallit();
    lapraVar_ = tippreVar_ = false;
    p_.KartyakUrites();
    nezet_.IdoCsikMaximum(reakcioIdo_);
    nezet_.PakliMutat(true);
    p_.JatekFut = true;
    szakasz_ = TSzakasz::LeosztasraVar;
    sz.JatekosSzam = jatekosok.JatekosSzam();
    for (int szek = 1; szek <= TJatekosok::Meret; ++szek) {
        const TJatekos& jatekos = jatekosok[szek];
        if (!jatekos.NemUres()) continue;
        nezet_.NevTabla(szek, jatekos.Nev, szek == p_.SajatSzek);
    }
    sz.LeosztasSzam = 1;
    sz.KorSzam = 1;
    nezet_.Allapot(1, "Leosztás: 1");
    sz.OsztoSzek = ElsoSzek(jatekosok.Ulesrend());
    for (int szek = 1; szek <= TJatekosok::Meret; ++szek) {
        const TJatekos& jatekos = jatekosok[szek];
        if (!jatekos.NemUres()) continue;
        nezet_.PontCella(szek, TPontOszlop::Nev, jatekos.Nev);
        nezet_.PontCella(szek, TPontOszlop::OsszPont, "0");
    }
}

void TKliensJatek::KliensVisszater(const TUzenet& u) {
    auto& jatekosok = p_.Jatekosok;
    const auto leosztas = u.Szam(1);
    const auto oszto = u.Szek(2);
    if (!leosztas || LeosztottLapok(p_.Szabalyok.JatekHossz, *leosztas) < 1 || !oszto ||
        !jatekosok[*oszto].NemUres()) {
        return;
    }
    std::array<int, 5> pontok{};
    for (int szek = 1; szek <= TJatekosok::Meret; ++szek) {
        if (!jatekosok[szek].NemUres()) continue;
        const auto pont = u.Szam(2 + szek);
        if (!pont) return;
        pontok[szek - 1] = *pont;
    }
    KliensJatekIndul();
    if (szakasz_ != TSzakasz::LeosztasraVar) return;
    auto& sz = p_.Szamlalok;
    sz.LeosztasSzam = *leosztas;
    sz.OsztoSzek = *oszto;
    nezet_.Allapot(1, "Leosztás: " + Szam(sz.LeosztasSzam));
    for (int szek = 1; szek <= TJatekosok::Meret; ++szek) {
        if (!jatekosok[szek].NemUres()) continue;
        jatekosok[szek].OsszPont = pontok[szek - 1];
        nezet_.PontCella(szek, TPontOszlop::OsszPont, Szam(pontok[szek - 1]));
    }
}

void TKliensJatek::KliensLeosztas(const TUzenet& u) {
    if (szakasz_ != TSzakasz::LeosztasraVar) return;
    auto& sz = p_.Szamlalok;
    auto& jatekosok = p_.Jatekosok;
    const int k = Lapok();
    if (k < 1) return;
    const auto kezek = LeosztasKezekBontasa(u.Mezo(1), jatekosok.Ulesrend(), k);
    if (!kezek || !LapKodErvenyes(u.Mezo(2), false)) return;
    // The own hand is hidden only in a one-card deal with open cards.
    const bool nyiltEgylapos = k == 1 && p_.Szabalyok.NyiltLapok;
    for (const std::string& kod : (*kezek)[p_.SajatSzek - 1]) {
        if ((kod == "??") != nyiltEgylapos) return;
    }

    sz.KorSzam = 1;
    nezet_.Allapot(1, "Leosztás: " + Szam(sz.LeosztasSzam));
    nezet_.Allapot(2, "Kör: 1");
    sz.KezdoSzek = sz.SoronLevo = KovetkezoSzek(sz.OsztoSzek);
    for (int szek = 1; szek <= TJatekosok::Meret; ++szek) {
        TJatekos& jatekos = jatekosok[szek];
        jatekos.Vallalt = 0;
        jatekos.Teljesitett = 0;
        jatekos.Lapok.Urit();
        for (const std::string& kod : (*kezek)[szek - 1]) jatekos.Lapok.Hozzaad(kod);
        if (!jatekos.NemUres()) continue;
        nezet_.PontCella(szek, TPontOszlop::Vallalt, "");
        nezet_.PontCella(szek, TPontOszlop::Teljesitett, "");
    }
    p_.Adu.Beallit(u.Mezo(2));
    p_.Talon.Urit();
    // The deck is never drawn here, but the computer's judgement counts the cards left in it.
    p_.Pakli.Rendez();
    for (int i = 0; i <= k * sz.JatekosSzam; ++i) p_.Pakli.Huz();

    nezet_.OsztoJel(sz.OsztoSzek);
    nezet_.PakliMutat(true);
    for (int hely = 1; hely <= k; ++hely) {
        int szek = sz.KezdoSzek;
        do {
            nezet_.LapLeoszt(szek, hely, jatekosok[szek].Lapok.Lap(hely).Kod());
            szek = KovetkezoSzek(szek);
        } while (szek != sz.KezdoSzek);
    }
    nezet_.AduLeoszt(p_.Adu.Kod());
    szakasz_ = TSzakasz::Tippeles;
    if (sz.SoronLevo != p_.SajatSzek) CsikIndit(sz.SoronLevo, false);
}

void TKliensJatek::KliensHanyatUtsz() {
    if (szakasz_ != TSzakasz::Tippeles || p_.Szamlalok.SoronLevo != p_.SajatSzek || tippreVar_) return;
    tippreVar_ = true;
    nezet_.UtesAblakMegjelenit(Lapok(), SajatTiltott(), true);
}

void TKliensJatek::KliensVallalt(const TUzenet& u) {
    auto& sz = p_.Szamlalok;
    const auto szek = u.Szek(1);
    const auto tipp = u.Szam(2);
    if (szakasz_ != TSzakasz::Tippeles || !szek || !tipp || *szek != sz.SoronLevo) return;
    if (*tipp < 0 || *tipp > Lapok()) return;
    if (*szek == sz.OsztoSzek && *tipp == p_.Jatekosok.TiltottTipp(sz.OsztoSzek, Lapok())) return;

    lepesIdoMero_.Leallit();
    CsikRejt(sz.SoronLevo);
    // The host may have bid for the own seat (its connection was taken over).
    if (tippreVar_) {
        tippreVar_ = false;
        nezet_.UtesAblakBezar();
    }
    p_.Jatekosok[*szek].Vallalt = *tipp;
    nezet_.PontCella(*szek, TPontOszlop::Vallalt, Szam(*tipp));
    nezet_.PontCella(*szek, TPontOszlop::Teljesitett, "0");
    sz.SoronLevo = KovetkezoSzek(*szek);
    if (sz.SoronLevo == sz.KezdoSzek) szakasz_ = TSzakasz::Lapjatek;
    if (sz.SoronLevo != p_.SajatSzek) CsikIndit(sz.SoronLevo, false);
}

void TKliensJatek::KliensLapot() {
    if (szakasz_ != TSzakasz::Lapjatek || p_.Szamlalok.SoronLevo != p_.SajatSzek || lapraVar_) return;
    if (p_.Jatekosok[p_.SajatSzek].Lapok.Darab() == 0) return;
    CsikIndit(p_.SajatSzek, true);
    lapraVar_ = true;
}

void TKliensJatek::KliensLapDob(const TUzenet& u) {
    auto& sz = p_.Szamlalok;
    const auto szek = u.Szek(1);
    const auto hely = u.Szam(2);
    const std::string_view kod = u.Mezo(3);
    if (szakasz_ != TSzakasz::Lapjatek || !szek || !hely || *szek != sz.SoronLevo) return;
    if (*hely < 1 || *hely > THand::Meret || !LapKodErvenyes(kod, false)) return;
    THand& kez = p_.Jatekosok[*szek].Lapok;
    const TLap& lap = kez.Lap(*hely);
    // A card this client can see must be the card played.
    if (lap.Ures() || (lap.Kod() != "??" && lap.Kod() != kod)) return;

    lepesIdoMero_.Leallit();
    CsikRejt(sz.SoronLevo);
    if (*szek == p_.SajatSzek) lapraVar_ = false;
    nezet_.LapDob(*szek, *hely, kod);
    p_.Talon.Hozzaad(kod, *szek);
    kez.Kivesz(*hely);
    sz.SoronLevo = KovetkezoSzek(*szek);
    if (sz.SoronLevo != sz.KezdoSzek) {
        CsikIndit(sz.SoronLevo, false);
    } else {
        szakasz_ = TSzakasz::KorVegere;
    }
}

void TKliensJatek::KliensKorVege(const TUzenet& u) {
    auto& sz = p_.Szamlalok;
    const auto nyertes = u.Szek(1);
    if (szakasz_ != TSzakasz::KorVegere || !nyertes || !JatszoSzek(*nyertes)) return;

    for (int i = 1; i <= p_.Talon.Darab(); ++i) p_.Memoria.Hozzaad(p_.Talon.Lap(i).Kod());
    TJatekos& jatekos = p_.Jatekosok[*nyertes];
    ++jatekos.Teljesitett;
    nezet_.PontCella(*nyertes, TPontOszlop::Teljesitett, Szam(jatekos.Teljesitett));
    nezet_.TalonUrit(*nyertes);
    nezet_.UtesSzam(*nyertes, jatekos.Teljesitett);
    p_.Talon.Urit();
    sz.KezdoSzek = sz.SoronLevo = *nyertes;
    ++sz.KorSzam;
    nezet_.Allapot(2, "Kör: " + Szam(sz.KorSzam));
    if (sz.KorSzam > Lapok()) {
        szakasz_ = TSzakasz::LeosztasVegere;
        return;
    }
    szakasz_ = TSzakasz::Lapjatek;
    if (*nyertes != p_.SajatSzek) CsikIndit(*nyertes, false);
}

void TKliensJatek::KliensLeosztasVege() {
    if (szakasz_ != TSzakasz::LeosztasVegere) return;
    auto& sz = p_.Szamlalok;
    p_.Memoria.Urit();
    for (int szek = 1; szek <= TJatekosok::Meret; ++szek) {
        TJatekos& jatekos = p_.Jatekosok[szek];
        if (!jatekos.NemUres()) continue;
        jatekos.OsszPont += p_.Szabalyok.LeosztasPont(jatekos.Vallalt, jatekos.Teljesitett);
        nezet_.PontCella(szek, TPontOszlop::OsszPont, Szam(jatekos.OsszPont));
    }
    nezet_.OsztoJel(0);
    nezet_.AsztalUrit(sz.OsztoSzek);
    ++sz.LeosztasSzam;
    sz.OsztoSzek = KovetkezoSzek(sz.OsztoSzek);
    szakasz_ = TSzakasz::LeosztasraVar;
}

void TKliensJatek::KliensJatekVege() {
    // Only between two deals: a deal cut short would leave half a game in the results.
    if (szakasz_ != TSzakasz::LeosztasraVar) return;
    JatekVege();
    p_.Jatekosok[p_.SajatSzek].Kesz = false;
    nezet_.EredmenyMutat();
}

void TKliensJatek::JatekVege() {
    lepesIdoMero_.Leallit();
    if (tippreVar_) nezet_.UtesAblakBezar();
    lapraVar_ = tippreVar_ = false;
    szakasz_ = TSzakasz::Nincs;
    nezet_.JatekVege();
    p_.JatekFut = false;
    if (ablak_.JatekVeget) ablak_.JatekVeget();
}

void TKliensJatek::JatekMegszakit() {
    p_.KartyakUrites();
    JatekVege();
    // Drops what is still queued on the table and clears every place at once.
    nezet_.Alaphelyzet();
}

std::vector<THelyezes> TKliensJatek::Eredmeny() const {
    std::array<int, 5> pontok{};
    for (int szek = 1; szek <= TJatekosok::Meret; ++szek) pontok[szek - 1] = p_.Jatekosok[szek].OsszPont;
    return Vegeredmeny(p_.Jatekosok.Ulesrend(), pontok);
}

void TKliensJatek::UtesAblakValasz(int tipp) {
    nezet_.Utana([this, tipp] { SajatTipp(tipp); });
}

void TKliensJatek::UtesAblakIdoLejart() {
    nezet_.Utana([this] {
        if (!tippreVar_) return;
        const auto& sz = p_.Szamlalok;
        const int tiltott =
            sz.SoronLevo == sz.OsztoSzek ? p_.Jatekosok.TiltottTipp(sz.OsztoSzek, Lapok()) : -1;
        SajatTipp(KezdoTipp(MILatkep(p_, p_.SajatSzek), tiltott));
    });
}

void TKliensJatek::SajatTipp(int tipp) {
    if (!tippreVar_ || tipp < 0 || tipp > Lapok() || tipp == SajatTiltott()) return;
    tippreVar_ = false;
    nezet_.UtesAblakBezar();
    Kuld(Kulcsszo::VALLALOK, tipp);
}

void TKliensJatek::LapDblClick(int szek, int hely) {
    nezet_.Utana([this, szek, hely] {
        if (szek == p_.SajatSzek) SajatLap(hely);
    });
}

void TKliensJatek::SajatLap(int hely) {
    if (!lapraVar_ || !LapMegengedett(hely)) return;
    lapraVar_ = false;
    Kuld(Kulcsszo::LAP, hely);
    lepesIdoMero_.Leallit();
    CsikRejt(p_.SajatSzek);
}

void TKliensJatek::LepesIdoCsakLeptet() {
    int& ertek = csik_[lepesSzek_ - 1];
    if (ertek > 0) nezet_.IdoCsik(lepesSzek_, --ertek, true);
    if (ertek == 0) {
        lepesIdoMero_.Leallit();
        return;
    }
    lepesIdoMero_.Indit(LepesIdo, [this] { LepesIdoCsakLeptet(); });
}

void TKliensJatek::LepesIdoMILap() {
    int& ertek = csik_[lepesSzek_ - 1];
    if (ertek > 0) nezet_.IdoCsik(lepesSzek_, --ertek, true);
    if (ertek > 0) {
        lepesIdoMero_.Indit(LepesIdo, [this] { LepesIdoMILap(); });
        return;
    }
    lepesIdoMero_.Leallit();
    if (!lapraVar_) return;
    // The beginner level plays for the own player, as his own double-click would.
    const auto& sz = p_.Szamlalok;
    const TMILatkep latkep = MILatkep(p_, p_.SajatSzek);
    SajatLap(sz.SoronLevo == sz.KezdoSzek ? KezdoHiv(latkep, p_.Veletlen) : KezdoRak(latkep, p_.Veletlen));
}

bool TKliensJatek::JatszoSzek(int szek) const {
    return szek >= 1 && szek <= TJatekosok::Meret && p_.Jatekosok[szek].NemUres();
}

int TKliensJatek::SajatTiltott() const {
    const auto& sz = p_.Szamlalok;
    if (sz.OsztoSzek != p_.SajatSzek) return -1;
    int osszes = 0;
    for (int szek = 1; szek <= TJatekosok::Meret; ++szek) osszes += p_.Jatekosok[szek].Vallalt;
    return TiltottTipp(Lapok(), osszes);
}

bool TKliensJatek::LapMegengedett(int hely) const {
    const THand& kez = p_.Jatekosok[p_.SajatSzek].Lapok;
    if (kez.Lap(hely).Ures()) return false;
    if (p_.Talon.Darab() == 0) return true;
    return SzabalyosLap(kez, hely, p_.Talon.Lap(1).Szin(), p_.Adu.Szin(), p_.Szabalyok.AdutRakniKotelezo);
}

void TKliensJatek::CsikIndit(int szek, bool sajatLap) {
    csik_[szek - 1] = reakcioIdo_;
    lepesSzek_ = szek;
    nezet_.IdoCsik(szek, reakcioIdo_, true);
    if (sajatLap) {
        lepesIdoMero_.Indit(LepesIdo, [this] { LepesIdoMILap(); });
    } else {
        lepesIdoMero_.Indit(LepesIdo, [this] { LepesIdoCsakLeptet(); });
    }
}

void TKliensJatek::CsikRejt(int szek) {
    if (szek >= 1 && szek <= TJatekosok::Meret) nezet_.IdoCsik(szek, csik_[szek - 1], false);
}

void TKliensJatek::Kuld(std::string_view kulcsszo, int szam) {
    kapcsolat_.Kuld(UzenetEpit(kulcsszo, {Szam(szam)}));
}

}  // namespace tippkaro
