/*
 * Runs one game on the host as a chain of calls that stops wherever an answer or a pause is
 * needed. Bidding goes from SzerverUtesKeres through TippetRogzit to SzerverUtesValasz. Card play
 * goes from SzerverLapKeres through LapotJatszik to SzerverLapValasz, then SzerverKorVege and
 * SzerverLeosztasVege either ask again, deal again or end the game. SoronLevo and KezdoSzek in
 * p_.Szamlalok say whose turn it is, while varakozas_, tippreVar_, lapraVar_ and leptetes_ say
 * which answer may restart the chain. Handlers of outside events go through nezet_.Utana and check
 * these flags when they run, not when the event arrives.
 */
#include "tippkaro/host/tszerverjatek.h"

#include "tippkaro/ai/mester.h"
#include "tippkaro/ai/unitmi.h"
#include "tippkaro/game/idozitesek.h"
#include "tippkaro/game/leosztastabla.h"
#include "tippkaro/game/szeknevek.h"
#include "tippkaro/host/mesterlatkep.h"
#include "tippkaro/net/kulcsszavak.h"
#include "tippkaro/net/leosztasmezo.h"
#include "tippkaro/net/nevtablak.h"
#include "tippkaro/net/uzenetepites.h"
#include "tippkaro/table/asztalmenet.h"

namespace tippkaro {
namespace {

// A network seat's answer timer: its turn-time bar and the patience beyond it.
std::chrono::seconds HalozatiValaszIdo(int reakcioIdo) {
    // With reakcioIdo 20 the seat gets 20 s plus HalozatiTurelem, so the visible bar runs out
    // before the seat is given up.
    return std::chrono::seconds(reakcioIdo) + Idozitesek::HalozatiTurelem;
}

}  // namespace

// peldany, beallitasok and nezet are kept as references and must outlive this object. The object
// in turn must outlive its queued work, because the Utana and timer callbacks capture this.
TSzerverJatek::TSzerverJatek(TPeldanyAllapot& peldany, const TBeallitasok& beallitasok, TAsztalNezet& nezet,
                             TIdozito& idoMero, TIdozito& lepesIdoMero, std::function<void()> ujJatekraVar)
    : p_(peldany),
      beallitasok_(beallitasok),
      nezet_(nezet),
      idoMero_(idoMero, nezet),
      csik_(lepesIdoMero, nezet),
      ujJatekraVar_(std::move(ujJatekraVar)) {}

// reakcioIdo_ and mester_ are copied from the settings here, so a change of settings during the
// game has no effect on them until the next start. Flags and timers are reset because the same
// object plays several games.
void TSzerverJatek::SzerverJatekIndul() {
    auto& sz = p_.Szamlalok;
    Kozvetit(Kulcsszo::JATEKINDUL);

    // The flow's own state and the parts of the table it owns, fresh for every game.
    reakcioIdo_ = beallitasok_.ReakcioIdo;
    idoMero_.Leallit();
    csik_.Leallit();
    varakozas_ = TVarakozas::Semmi;
    lapraVar_ = tippreVar_ = utesAblakNyitva_ = false;
    leptetes_ = TLeptetes::Semmi;
    p_.JatekFut = true;
    p_.Talon.Urit();
    p_.Memoria.Urit();
    nezet_.IdoCsikMaximum(reakcioIdo_);
    nezet_.LeptetGomb(p_.LeptetoMod, false);
    NevTablakMutat(p_, nezet_);
    // A seat taken over from the network later in the game plays at the pro level.
    for (int szek = 1; szek <= TJatekosok::Meret; ++szek) {
        // Seats count from 1 and mester_ from 0, hence szek - 1. The type is tested as well, so a
        // "Mester" setting on a seat held by a person or a beginner has no effect.
        mester_[szek - 1] =
            p_.Jatekosok[szek].Tipus == SzekTipus::GepiProfi && beallitasok_.MesterSzekek[szek - 1];
    }

    sz.JatekosSzam = p_.Jatekosok.JatekosSzam();
    for (int szek = 1; szek <= TJatekosok::Meret; ++szek) p_.Jatekosok[szek].OsszPont = 0;
    sz.LeosztasSzam = 1;
    sz.KorSzam = 1;
    nezet_.Allapot(1, "Leosztás: 1");
    nezet_.Allapot(2, "Kör: 1");
    // The first dealer is fixed here; SzerverLeosztasIndul lets the seat after him start, and
    // SzerverLeosztasVege passes the deal on.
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
    // Cards go round one at a time from the starting seat. With k = 3 and 4 players the loop draws
    // 12 cards and the 13th becomes the trump below, so the pack must hold at least k *
    // JatekosSzam + 1 cards.
    for (int i = 0; i < k * sz.JatekosSzam; ++i) {
        jatekosok[szek].Lapok.Hozzaad(p_.Pakli.Huz());
        szek = KovetkezoSzek(szek);
    }
    p_.Adu.Beallit(p_.Pakli.Huz());

    // The message is built anew for each network seat, since the hands put into it depend on the
    // addressee.
    for (int cimzett = 1; cimzett <= TJatekosok::Meret; ++cimzett) {
        if (jatekosok[cimzett].Tipus != SzekTipus::Halozati) continue;
        p_.SzekreKuld(cimzett, LeosztasUzenet(LeosztasKezek(jatekosok, cimzett, k, p_.Szabalyok.NyiltLapok),
                                              p_.Adu.Kod()));
    }

    // In a one-card deal with open cards everybody sees the others' cards but not his own.
    const bool nyiltEgylapos = k == 1 && p_.Szabalyok.NyiltLapok;
    // Example with SajatSzek 2 and GepLapokLathatok off: in an ordinary deal seat 2 gives true !=
    // false, shown, and seat 3 false != false, hidden. With nyiltEgylapos set both results turn
    // round.
    LeosztasMutat(p_, nezet_, [this, nyiltEgylapos](int lathatoSzek) {
        return p_.GepLapokLathatok || ((lathatoSzek == p_.SajatSzek) != nyiltEgylapos);
    });

    sz.SoronLevo = sz.KezdoSzek;
    SzerverUtesKeres();
}

void TSzerverJatek::SzerverUtesKeres() {
    const int szek = p_.Szamlalok.SoronLevo;
    const TJatekos& jatekos = p_.Jatekosok[szek];
    const int tiltott = p_.TiltottTipp(szek);
    // The own seat gets no bar and no idoMero_ here; the dialog has its own countdown, which comes
    // back through UtesAblakIdoLejart. A network seat gets both, the bar for show and idoMero_ for
    // the takeover.
    switch (jatekos.Tipus) {
        case SzekTipus::Helyi:
            tippreVar_ = true;
            utesAblakNyitva_ = true;
            nezet_.UtesAblakMegjelenit(Lapok(), tiltott, !p_.HelyiJatek);
            break;
        case SzekTipus::Halozati:
            csik_.Mutat(szek, reakcioIdo_);
            csik_.Indit();
            p_.SzekreKuld(szek, UzenetEpit(Kulcsszo::HANYATUTSZ));
            varakozas_ = TVarakozas::Tipp;
            idoMero_.Indit(HalozatiValaszIdo(reakcioIdo_), [this] { SzerverUtesIdoLejar(); });
            break;
        case SzekTipus::GepiKezdo:
        case SzekTipus::GepiProfi: {
            csik_.Mutat(szek, reakcioIdo_);
            csik_.Indit();
            // A computer bids within this very call, without a pause; SzerverUtesValasz, reached
            // through TippetRogzit, stops the bar started just above.
            TippetRogzit(szek, GepiTipp(szek, tiltott));
            break;
        }
        default:
            break;
    }
}

// Bid and card timeouts share one takeover, because varakozas_ still tells GepAtvetel which answer
// was due.
void TSzerverJatek::SzerverUtesIdoLejar() {
    GepAtvetel();
}

// Bids of the own player, network seats, computers and taken-over seats all pass through here.
// Nothing is checked any more, so a bid from outside must have passed TippMegengedett before.
void TSzerverJatek::TippetRogzit(int szek, int tipp) {
    p_.Jatekosok[szek].Vallalt = tipp;
    p_.SzerverUzenetKuld(VallaltUzenet(szek, tipp));
    SzerverUtesValasz();
}

void TSzerverJatek::SzerverUtesValasz() {
    auto& sz = p_.Szamlalok;
    const int szek = sz.SoronLevo;
    csik_.Leallit();
    csik_.Rejt(szek);
    tippreVar_ = false;
    // tippreVar_ can't tell whether the dialog is open, since SajatTipp clears it before coming
    // here; utesAblakNyitva_ does, and makes sure it is closed once.
    if (utesAblakNyitva_) {
        utesAblakNyitva_ = false;
        nezet_.UtesAblakBezar();
    }
    TippMutat(p_, nezet_, szek);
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
                // The bar is shown with 0 seconds and not started, so SajatLapGeppel can't fire in
                // a local game.
                csik_.Mutat(szek, 0);
            } else {
                csik_.Mutat(szek, reakcioIdo_);
                // For the own seat the bar itself carries the timeout; idoMero_ isn't used.
                csik_.Indit([this] { SajatLapGeppel(); });
            }
            lapraVar_ = true;
            nezet_.SajatLapra(p_.LapTiltasok(szek));
            break;
        case SzekTipus::Halozati:
            csik_.Mutat(szek, reakcioIdo_);
            csik_.Indit();
            p_.SzekreKuld(szek, UzenetEpit(Kulcsszo::LAPOT));
            varakozas_ = TVarakozas::Lap;
            idoMero_.Indit(HalozatiValaszIdo(reakcioIdo_), [this] { SzerverLapIdoLejar(); });
            break;
        case SzekTipus::GepiKezdo:
        case SzekTipus::GepiProfi:
            csik_.Mutat(szek, reakcioIdo_);
            // In stepping mode the bar stands still and the card waits for the click. Otherwise
            // GepLapSzunet passes first, so that computer cards don't all land at once.
            if (p_.LeptetoMod) {
                LeptetGombVar(TLeptetes::GepLap);
            } else {
                csik_.Indit();
                idoMero_.Indit(Idozitesek::GepLapSzunet, [this] { SzerverGepLap(); });
            }
            break;
        default:
            break;
    }
}

// Reached from the click or from idoMero_, depending on the mode. In stepping mode leptetes_ goes
// back to Semmi before the card is played, so a second queued click can't play another one.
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

// mester_ is asked before the type, because a "Mester" seat is a GepiProfi seat too and would
// otherwise bid as a plain pro.
int TSzerverJatek::GepiTipp(int szek, int tiltott) {
    if (mester_[szek - 1]) return MesterTipp(MesterLatkep(p_, szek, true), tiltott, MesterMag());
    const TMILatkep latkep = MILatkep(p_, szek);
    return p_.Jatekosok[szek].Tipus == SzekTipus::GepiKezdo ? KezdoTipp(latkep, tiltott)
                                                            : ProfiTipp(latkep, tiltott);
}

// Returns a slot of the hand, not a card code. The beginner and pro levels have separate functions
// for leading a trick and for following; MesterLap serves both cases.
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

// hely must already be a valid, permitted slot. The card's code is copied first, because the
// message and the table still need it once the card is leaving the hand.
void TSzerverJatek::LapotJatszik(int szek, int hely) {
    const std::string kod = p_.Jatekosok[szek].Lapok.Lap(hely).Kod();
    p_.SzerverUzenetKuld(LapDobUzenet(szek, hely, kod));
    LapotTesz(p_, nezet_, szek, hely, kod);
    SzerverLapValasz();
}

// The bar is hidden before SoronLevo moves on, as it belongs to the seat that has just played. The
// trick is full when the turn is back at KezdoSzek: with turns 3, 4, 1 from starting seat 3, the
// third card brings it to 3 again.
void TSzerverJatek::SzerverLapValasz() {
    auto& sz = p_.Szamlalok;
    csik_.Leallit();
    csik_.Rejt(sz.SoronLevo);
    sz.SoronLevo = KovetkezoSzek(sz.SoronLevo);
    if (sz.SoronLevo != sz.KezdoSzek) {
        SzerverLapKeres();
        return;
    }
    // The full trick stays on the table until the pause or the click.
    if (p_.LeptetoMod) {
        LeptetGombVar(TLeptetes::KorVege);
    } else {
        idoMero_.Indit(Idozitesek::KorMutatas, [this] { SzerverKorVege(); });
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
    // The winner is read from the trick first; the message, the count and the movement off the
    // table all use this one value.
    const int nyertes = p_.Talon.Nyertes(p_.Adu);
    p_.SzerverUzenetKuld(KorVegeUzenet(nyertes));
    const TJatekos& jatekos = UtesBeszamit(p_, nyertes);
    RendszerSor(" * " + jatekos.Nev + " nyeri a kört! (V: " + std::to_string(jatekos.Vallalt) +
                " T: " + std::to_string(jatekos.Teljesitett) + ")");
    UtesElvisz(p_, nezet_, nyertes);
    nezet_.PontCella(nyertes, TPontOszlop::Teljesitett, std::to_string(jatekos.Teljesitett));
    // A deal has as many tricks as cards per hand. With 3 cards KorSzam rises to 2 and 3, and the
    // check ends the deal after the third trick.
    if (sz.KorSzam == Lapok()) {
        SzerverLeosztasVege();
        return;
    }
    ++sz.KorSzam;
    nezet_.Allapot(2, "Kör: " + std::to_string(sz.KorSzam));
    SzerverLapKeres();
}

void TSzerverJatek::SzerverLeosztasVege() {
    auto& sz = p_.Szamlalok;
    RendszerSor(" * A leosztásnak vége. Pontok:");
    LeosztasPontoz(p_, nezet_, [this](const TJatekos& jatekos, int pont) {
        // The line closes a parenthesis it never opened; players know it so.
        RendszerSor(" * " + jatekos.Nev + ": V: " + std::to_string(jatekos.Vallalt) +
                    " T: " + std::to_string(jatekos.Teljesitett) + " Pont: " + std::to_string(pont) + ")");
    });
    Kozvetit(Kulcsszo::LEOSZTASVEGE);
    nezet_.AsztalUrit(sz.OsztoSzek);
    nezet_.OsztoJel(0);
    // Compared before the increment, so the last deal is played in full and the counter doesn't
    // run past the number of deals.
    if (sz.LeosztasSzam == LeosztasokSzama(p_.Szabalyok.JatekHossz)) {
        SzerverJatekVege();
        return;
    }
    ++sz.LeosztasSzam;
    nezet_.Allapot(1, "Leosztás: " + std::to_string(sz.LeosztasSzam));
    sz.OsztoSzek = KovetkezoSzek(sz.OsztoSzek);
    // Runs between two deals, with the new deal number and dealer already set. It isn't called
    // before the first deal, which SzerverJatekIndul starts directly.
    if (leosztasElott_) leosztasElott_();
    SzerverLeosztasIndul();
}

void TSzerverJatek::SzerverJatekVege() {
    Kozvetit(Kulcsszo::JATEKVEGE);
    for (int szek = 1; szek <= TJatekosok::Meret; ++szek) {
        TJatekos& jatekos = p_.Jatekosok[szek];
        TSzekKapcsolat& szekKapcsolat = p_.SzekKapcsolat(szek);
        // Only occupied network seats lose their ready flag, on the client by the message and here
        // by Kesz, so they have to report ready anew.
        if (jatekos.Tipus != SzekTipus::Halozati || !szekKapcsolat.Foglalt) continue;
        p_.SzekreKuld(szek, KeszUzenet(szek, false));
        jatekos.Kesz = false;
    }
    JatekVege();
    nezet_.EredmenyMutat();
}

void TSzerverJatek::SzerverUjJatekraVar() {
    // Calling an empty std::function would throw, hence the test.
    if (ujJatekraVar_) ujJatekraVar_();
}

// Shared by the regular end and by JatekMegszakit. With JatekFut false, network answers and
// takeovers still waiting in the queue are dropped when their turn comes.
void TSzerverJatek::JatekVege() {
    idoMero_.Leallit();
    csik_.Leallit();
    lapraVar_ = tippreVar_ = false;
    leptetes_ = TLeptetes::Semmi;
    nezet_.JatekVege();
    p_.JatekFut = false;
}

std::vector<THelyezes> TSzerverJatek::Eredmeny() const {
    return JatekEredmeny(p_);
}

void TSzerverJatek::SajatLapGeppel() {
    // As his own double-click would.
    const auto& sz = p_.Szamlalok;
    const TMILatkep latkep = MILatkep(p_, p_.SajatSzek);
    // Going through SajatLap keeps its checks: if his own card was accepted in the meantime,
    // lapraVar_ is false and this one is ignored.
    SajatLap(sz.SoronLevo == sz.KezdoSzek ? KezdoHiv(latkep, p_.Veletlen) : KezdoRak(latkep, p_.Veletlen));
}

void TSzerverJatek::GepAtvetel() {
    const int szek = p_.Szamlalok.SoronLevo;
    // Kept aside because varakozas_ is cleared below, while GepValaszol at the end still has to
    // know what was asked.
    const TVarakozas mire = varakozas_;
    idoMero_.Leallit();
    varakozas_ = TVarakozas::Semmi;
    TJatekos& jatekos = p_.Jatekosok[szek];
    TSzekKapcsolat& szekKapcsolat = p_.SzekKapcsolat(szek);
    RendszerSor(" * " + jatekos.Nev + " " + std::to_string(HalozatiValaszIdo(reakcioIdo_).count()) +
                " másodperce nem válaszol, számítógép veszi át a helyét.");
    // The seat's pointer is cleared before Bont, so code that runs during the disconnect no longer
    // finds this connection at the seat.
    if (szekKapcsolat.Kapcsolat != nullptr) {
        p_.SajatBontas = true;
        TKapcsolat* kapcsolat = szekKapcsolat.Kapcsolat;
        szekKapcsolat.Kapcsolat = nullptr;
        kapcsolat->Bont();
    }
    szekKapcsolat.Foglalt = false;
    jatekos.Tipus = SzekTipus::GepiProfi;
    jatekos.Nev = GepiSzekNev(szek);
    // Only the seat's new name and type travel here; its ready flag is left as it was.
    p_.SzerverUzenetKuld(JatekosUzenet(szek, jatekos.Nev, jatekos.Tipus));
    nezet_.NevTabla(szek, jatekos.Nev, false);
    nezet_.PontCella(szek, TPontOszlop::Nev, jatekos.Nev);
    GepValaszol(szek, mire);
}

// Plays at the pro level without looking at mester_; a seat that was on the network at the start
// has no "Mester" mark, so its later turns in GepiTipp and GepiLap stay at the same level. Semmi
// does nothing.
void TSzerverJatek::GepValaszol(int szek, TVarakozas mire) {
    const TMILatkep latkep = MILatkep(p_, szek);
    if (mire == TVarakozas::Tipp) {
        TippetRogzit(szek, ProfiTipp(latkep, p_.TiltottTipp(szek)));
    } else if (mire == TVarakozas::Lap) {
        LapotJatszik(szek, szek == p_.Szamlalok.KezdoSzek ? ProfiHiv(latkep) : ProfiRak(latkep));
    }
}

void TSzerverJatek::HalozatiValasz(int szek, const TUzenet& uzenet) {
    // The message is captured by value, as the caller's object may be gone when the queue gets
    // here. JatekFut is tested inside for the same reason: the game may have ended while the
    // answer waited.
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
    if (!tipp || !p_.TippMegengedett(szek, *tipp)) return;
    // The timer and varakozas_ must be cleared before TippetRogzit, which may go straight on to
    // the next seat and set both for it; clearing them afterwards would wipe out that seat's wait.
    idoMero_.Leallit();
    varakozas_ = TVarakozas::Semmi;
    TippetRogzit(szek, *tipp);
}

void TSzerverJatek::HalozatiLap(int szek, const TUzenet& uzenet) {
    // A second LAP from the same seat finds either another wait or another seat on turn and is
    // dropped, as is a card sent while a bid is due.
    if (varakozas_ != TVarakozas::Lap || szek != p_.Szamlalok.SoronLevo) return;
    const auto hely = uzenet.Szam(1);
    if (!hely || !p_.LapMegengedett(szek, *hely)) return;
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
        // The new name is shown in any case, but an answer is given only if this seat is being
        // waited for right now. Otherwise its new type is enough, since SzerverUtesKeres and
        // SzerverLapKeres look at it when the turn comes.
        if (szek != p_.Szamlalok.SoronLevo || varakozas_ == TVarakozas::Semmi || !idoMero_.Fut()) return;
        const TVarakozas mire = varakozas_;
        idoMero_.Leallit();
        varakozas_ = TVarakozas::Semmi;
        GepValaszol(szek, mire);
    });
}

void TSzerverJatek::JatekMegszakit() {
    idoMero_.Leallit();
    csik_.Leallit();
    // JatekVege doesn't touch varakozas_ and utesAblakNyitva_, so an interrupted game has to clear
    // them here.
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
        // A bid queued before the countdown ran out has already cleared tippreVar_, and then the
        // computer must not bid a second time.
        if (!tippreVar_) return;
        const int szek = p_.SajatSzek;
        SajatTipp(KezdoTipp(MILatkep(p_, szek), p_.TiltottTipp(szek)));
    });
}

void TSzerverJatek::SajatTipp(int tipp) {
    const int szek = p_.SajatSzek;
    // Seats count from 1, so 0 means there is no own seat. A refused bid changes nothing:
    // tippreVar_ stays set and the player can bid again.
    if (!tippreVar_ || szek == 0 || szek != p_.Szamlalok.SoronLevo || !p_.TippMegengedett(szek, tipp)) return;
    tippreVar_ = false;
    TippetRogzit(szek, tipp);
}

void TSzerverJatek::LapDblClick(int szek, int hely) {
    nezet_.Utana([this, szek, hely] {
        // Double-clicks on other seats' cards end here; those on the own hand still have to pass
        // the turn and rule checks in SajatLap.
        if (szek == p_.SajatSzek) SajatLap(hely);
    });
}

void TSzerverJatek::SajatLap(int hely) {
    const int szek = p_.SajatSzek;
    if (!lapraVar_ || szek == 0 || szek != p_.Szamlalok.SoronLevo || !p_.LapMegengedett(szek, hely)) return;
    // Cleared before the card is played, so a further double-click waiting in the queue can't
    // throw a second card.
    lapraVar_ = false;
    LapotJatszik(szek, hely);
}

void TSzerverJatek::LeptetGombClick() {
    nezet_.Utana([this] {
        // leptetes_ is read when the queue reaches the click, so a click with nothing pending is
        // lost without effect.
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

// Takes the place of the idoMero_ pause in stepping mode: the chain of calls ends here and
// LeptetGombClick picks it up at the step named by mire.
void TSzerverJatek::LeptetGombVar(TLeptetes mire) {
    leptetes_ = mire;
    nezet_.LeptetGomb(true, true);
}

void TSzerverJatek::Kozvetit(std::string_view kulcsszo) {
    p_.SzerverUzenetKuld(UzenetEpit(kulcsszo));
}

void TSzerverJatek::RendszerSor(const std::string& sor) {
    // The line goes out to the clients as chat and is added separately to the host's own chat.
    p_.SzerverUzenetKuld(ChatUzenet(sor));
    nezet_.ChatFogad(sor);
}

}  // namespace tippkaro
