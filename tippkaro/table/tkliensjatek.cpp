/*
 * Turns the host's game messages into changes of the shared state p_ and of the table view. Fogad
 * queues a game message behind the running card movements, and Kezel picks the handler, which
 * checks the message against the phase szakasz_ and the turn in p_.Szamlalok before changing
 * anything. The phases go from waiting for a deal through bids, cards, round end and deal end back
 * to waiting. The own bid and card are just sent; p_ takes them over when the host's message about
 * them arrives. A non-empty text from a handler goes to HibasUzenet, which ends the game.
 */
#include "tippkaro/table/tkliensjatek.h"

#include <string>

#include "tippkaro/ai/unitmi.h"
#include "tippkaro/game/idozitesek.h"
#include "tippkaro/game/leosztastabla.h"
#include "tippkaro/net/kulcsszavak.h"
#include "tippkaro/net/leosztasmezo.h"
#include "tippkaro/net/nevtablak.h"
#include "tippkaro/net/uzenetepites.h"
#include "tippkaro/table/asztalmenet.h"

namespace tippkaro {
namespace {

// "az 1.", "a 2.", ... as the number is read out.
std::string Sorszam(int szam) {
    // The article follows the spoken number: egy, öt and ötven to ötvenkilenc begin with a vowel,
    // so 5 gives "az 5." and 4 gives "a 4.".
    const bool maganhangzo = szam == 1 || szam == 5 || (szam >= 50 && szam < 60);
    return std::string(maganhangzo ? "az " : "a ") + std::to_string(szam) + ".";
}

// Must stay in step with Kezel, whose last return takes whatever is left for JATEKVEGE: a keyword
// added here without a branch there would end the game.
bool JatekKulcsszo(std::string_view kulcsszo) {
    for (std::string_view k : {Kulcsszo::JATEKINDUL, Kulcsszo::LEOSZTAS, Kulcsszo::HANYATUTSZ,
                               Kulcsszo::VALLALT, Kulcsszo::LAPOT, Kulcsszo::LAPDOB, Kulcsszo::KORVEGE,
                               Kulcsszo::LEOSZTASVEGE, Kulcsszo::JATEKVEGE, Kulcsszo::JATEKALLAPOT}) {
        if (kulcsszo == k) return true;
    }
    return false;
}

}  // namespace

// The table, the state and the connection are held by reference, and the queued steps capture
// this, so those objects must outlive the client and the client must outlive its queued steps.
TKliensJatek::TKliensJatek(TPeldanyAllapot& peldany, TAsztalNezet& nezet, TKapcsolat& kapcsolat,
                           TIdozito& lepesIdoMero, TAblak ablak)
    : p_(peldany),
      nezet_(nezet),
      kapcsolat_(kapcsolat),
      csik_(lepesIdoMero, nezet),
      ablak_(std::move(ablak)) {}

bool TKliensJatek::Fogad(const TUzenet& uzenet) {
    if (!JatekKulcsszo(uzenet.Kulcsszo)) return false;
    // The message is captured by value because the step may run after the caller's reference is
    // gone. The phase is checked when the step runs, so it reflects the messages handled before
    // it.
    nezet_.Utana([this, uzenet] {
        const std::string hiba = Kezel(uzenet);
        if (!hiba.empty()) HibasUzenet(uzenet.Kulcsszo + ": " + hiba);
    });
    // True means the message was a game message, not that it fitted; a misfit shows up later,
    // through HibasUzenet.
    return true;
}

void TKliensJatek::HibasUzenet(const std::string& mi) {
    // The game is ended first, so the window's callback finds the table cleared and the phase at
    // Nincs.
    JatekMegszakit();
    const std::string szoveg = "A kiszolgáló hibás üzenetet küldött, a játék nem folytatható (" + mi + ").";
    if (ablak_.HibasKiszolgalo) {
        ablak_.HibasKiszolgalo(szoveg);
    } else {
        kapcsolat_.Bont();
    }
}

void TKliensJatek::ReakcioIdoBeallit(int masodperc) {
    const std::chrono::seconds ido(masodperc);
    // Both limits are accepted. A value outside them is dropped and the earlier one stays in
    // force, 20 seconds at the start.
    if (ido >= Idozitesek::MinReakcioIdo && ido <= Idozitesek::MaxReakcioIdo) reakcioIdo_ = masodperc;
}

void TKliensJatek::SzekNevValtozott(int szek) {
    nezet_.Utana([this, szek] {
        // Checked inside the queued step, since the game may have ended while the step was
        // waiting. The seat check also keeps the index below in range.
        if (!p_.JatekFut || !JatszoSzek(szek)) return;
        const TJatekos& jatekos = p_.Jatekosok[szek];
        nezet_.NevTabla(szek, jatekos.Nev, szek == p_.SajatSzek);
        nezet_.PontCella(szek, TPontOszlop::Nev, jatekos.Nev);
    });
}

std::string TKliensJatek::Kezel(const TUzenet& u) {
    const std::string& k = u.Kulcsszo;
    // Nothing but the start belongs to a client without a running game; a second start changes
    // nothing.
    if (k == Kulcsszo::JATEKINDUL) {
        if (szakasz_ == TSzakasz::Nincs) KliensJatekIndul();
        return {};
    }
    if (k == Kulcsszo::JATEKALLAPOT) {
        if (szakasz_ == TSzakasz::Nincs) KliensVisszater(u);
        return {};
    }
    // Messages still arriving after an abort or the end of the game are dropped without an error.
    // The handlers below rely on this check when they index Jatekosok with the own seat.
    if (szakasz_ == TSzakasz::Nincs || !p_.JatekFut || !JatszoSzek(p_.SajatSzek)) return {};
    if (k == Kulcsszo::LEOSZTAS) return KliensLeosztas(u);
    if (k == Kulcsszo::HANYATUTSZ) return KliensHanyatUtsz();
    if (k == Kulcsszo::VALLALT) return KliensVallalt(u);
    if (k == Kulcsszo::LAPOT) return KliensLapot();
    if (k == Kulcsszo::LAPDOB) return KliensLapDob(u);
    if (k == Kulcsszo::KORVEGE) return KliensKorVege(u);
    if (k == Kulcsszo::LEOSZTASVEGE) return KliensLeosztasVege();
    return KliensJatekVege();
}

void TKliensJatek::KliensJatekIndul() {
    auto& sz = p_.Szamlalok;
    auto& jatekosok = p_.Jatekosok;
    // A table without the own seat or without an opponent cannot be played.
    if (jatekosok.JatekosSzam() < 2 || !JatszoSzek(p_.SajatSzek)) return;
    // Empty seats are reset too. KliensVisszater has to write its scores after this call, or they
    // would be lost here.
    for (int szek = 1; szek <= TJatekosok::Meret; ++szek) jatekosok[szek].OsszPont = 0;
    if (ablak_.JatekIndult) ablak_.JatekIndult();

    csik_.Leallit();
    lapraVar_ = tippreVar_ = false;
    p_.KartyakUrites();
    nezet_.IdoCsikMaximum(reakcioIdo_);
    nezet_.PakliMutat(true);
    p_.JatekFut = true;
    szakasz_ = TSzakasz::LeosztasraVar;
    sz.JatekosSzam = jatekosok.JatekosSzam();
    NevTablakMutat(p_, nezet_);
    sz.LeosztasSzam = 1;
    sz.KorSzam = 1;
    nezet_.Allapot(1, "Leosztás: 1");
    // The first occupied seat in the seating order deals first; KliensLeosztasVege passes the role
    // on after a deal.
    sz.OsztoSzek = ElsoSzek(jatekosok.Ulesrend());
}

// Field 1 is the deal number, field 2 the dealer's seat, and the scores follow by seat number, so
// seat 3 has its score in field 5. The whole message is read before the game starts, so a bad one
// leaves the client without a game instead of half restored.
void TKliensJatek::KliensVisszater(const TUzenet& u) {
    auto& jatekosok = p_.Jatekosok;
    const auto leosztas = u.Szam(1);
    const auto oszto = u.Szek(2);
    // A deal number for which the game length gives no cards is refused, as is a dealer's seat
    // where nobody sits.
    if (!leosztas || LeosztottLapok(p_.Szabalyok.JatekHossz, *leosztas) < 1 || !oszto ||
        !jatekosok[*oszto].NemUres()) {
        return;
    }
    std::array<int, 5> pontok{};
    for (int szek = 1; szek <= TJatekosok::Meret; ++szek) {
        // The field of an empty seat is not read, so it may hold anything; the later seats keep
        // their positions.
        if (!jatekosok[szek].NemUres()) continue;
        const auto pont = u.Szam(2 + szek);
        if (!pont) return;
        pontok[szek - 1] = *pont;
    }
    KliensJatekIndul();
    // KliensJatekIndul returns without starting when there are fewer than two players or no own
    // seat, and then the counters must stay untouched.
    if (szakasz_ != TSzakasz::LeosztasraVar) return;
    auto& sz = p_.Szamlalok;
    // Replaces the values of a fresh start, deal 1 and the first dealer, with those of the running
    // game.
    sz.LeosztasSzam = *leosztas;
    sz.OsztoSzek = *oszto;
    nezet_.Allapot(1, "Leosztás: " + std::to_string(sz.LeosztasSzam));
    for (int szek = 1; szek <= TJatekosok::Meret; ++szek) {
        if (!jatekosok[szek].NemUres()) continue;
        jatekosok[szek].OsszPont = pontok[szek - 1];
        nezet_.PontCella(szek, TPontOszlop::OsszPont, std::to_string(pontok[szek - 1]));
    }
}

std::string TKliensJatek::KliensLeosztas(const TUzenet& u) {
    if (szakasz_ != TSzakasz::LeosztasraVar) return "leosztás egy leosztás közben";
    auto& sz = p_.Szamlalok;
    auto& jatekosok = p_.Jatekosok;
    const int k = Lapok();
    if (k < 1) return "leosztás a játék utolsó leosztása után";
    // Two characters per card code: 3 cards for 4 players make 2 * 3 * 4 = 24. The length is
    // checked before the text is split into hands.
    const std::size_t hossz = 2u * static_cast<std::size_t>(k * sz.JatekosSzam);
    if (u.Mezo(1).size() != hossz) {
        return "a leosztás " + std::to_string(u.Mezo(1).size()) + " karakter, " + std::to_string(hossz) +
               " kellene";
    }
    const auto kezek = LeosztasKezekBontasa(u.Mezo(1), jatekosok.Ulesrend(), k);
    if (!kezek) return "a leosztásban ismeretlen lapkód van";
    if (!LapKodErvenyes(u.Mezo(2), false)) return "az adu lap kódja hibás";
    // The own hand is hidden only in a one-card deal with open cards.
    const bool nyiltEgylapos = k == 1 && p_.Szabalyok.NyiltLapok;
    for (const std::string& kod : (*kezek)[p_.SajatSzek - 1]) {
        if ((kod == "??") != nyiltEgylapos) return "a saját lapok láthatósága nem a szabály szerinti";
    }

    sz.KorSzam = 1;
    nezet_.Allapot(1, "Leosztás: " + std::to_string(sz.LeosztasSzam));
    nezet_.Allapot(2, "Kör: 1");
    // The seat after the dealer bids first and also leads the first round.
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
    // The loop runs once more than the number of dealt cards, for the trump: 3 cards for 4 players
    // take 13 from the deck.
    for (int i = 0; i <= k * sz.JatekosSzam; ++i) p_.Pakli.Huz();

    // The host has sent each card as this seat may see it.
    LeosztasMutat(p_, nezet_, [](int) { return true; });
    szakasz_ = TSzakasz::Tippeles;
    // The own seat gets no bar while bidding; its time runs in the bid dialog, which opens when
    // the host asks for the bid.
    if (sz.SoronLevo != p_.SajatSzek) CsikIndit(sz.SoronLevo, false);
    return {};
}

std::string TKliensJatek::KliensHanyatUtsz() {
    // Asking again while the dialog is open changes nothing.
    if (tippreVar_) return {};
    if (szakasz_ != TSzakasz::Tippeles || p_.Szamlalok.SoronLevo != p_.SajatSzek)
        return "vállalást kért, amikor nem te következtél";
    // Marks the request as open. SajatTipp accepts a bid only while this is set, so a late or
    // repeated answer from the dialog sends nothing.
    tippreVar_ = true;
    nezet_.UtesAblakMegjelenit(Lapok(), p_.TiltottTipp(p_.SajatSzek), true);
    return {};
}

std::string TKliensJatek::KliensVallalt(const TUzenet& u) {
    auto& sz = p_.Szamlalok;
    const auto szek = u.Szek(1);
    const auto tipp = u.Szam(2);
    if (szakasz_ != TSzakasz::Tippeles) return "vállalás a vállalások után";
    // Szek and Szam give an empty value for a field that cannot be used, so this has to come
    // before the first dereference.
    if (!szek || !tipp) return "hiányos vállalás";
    if (*szek != sz.SoronLevo) {
        return Sorszam(*szek) + " játékos vállalt, pedig " + Sorszam(sz.SoronLevo) + " következett";
    }
    // The same rule that SajatTipp applies before sending, so a bid sent from here passes when the
    // host reports it.
    if (!p_.TippMegengedett(*szek, *tipp))
        return Sorszam(*szek) + " játékos nem vállalhat " + std::to_string(*tipp) + " ütést";

    csik_.Leallit();
    // Uses the turn as it stood before the bid, so the bar of the seat that has just bid is the
    // one hidden.
    csik_.Rejt(sz.SoronLevo);
    // The host may have bid for the own seat (its connection was taken over).
    if (tippreVar_) {
        tippreVar_ = false;
        nezet_.UtesAblakBezar();
    }
    p_.Jatekosok[*szek].Vallalt = *tipp;
    TippMutat(p_, nezet_, *szek);
    if (sz.SoronLevo == sz.KezdoSzek) szakasz_ = TSzakasz::Lapjatek;
    if (sz.SoronLevo != p_.SajatSzek) CsikIndit(sz.SoronLevo, false);
    return {};
}

std::string TKliensJatek::KliensLapot() {
    if (lapraVar_) return {};
    if (szakasz_ != TSzakasz::Lapjatek || p_.Szamlalok.SoronLevo != p_.SajatSzek ||
        p_.Jatekosok[p_.SajatSzek].Lapok.Darab() == 0)
        return "lapot kért, amikor nem te következtél";
    // The bar is given the action that plays for the own player at zero, so an unanswered request
    // still ends in a card.
    CsikIndit(p_.SajatSzek, true);
    lapraVar_ = true;
    nezet_.SajatLapra(p_.LapTiltasok(p_.SajatSzek));
    return {};
}

std::string TKliensJatek::KliensLapDob(const TUzenet& u) {
    auto& sz = p_.Szamlalok;
    const auto szek = u.Szek(1);
    const auto hely = u.Szam(2);
    const std::string_view kod = u.Mezo(3);
    if (szakasz_ != TSzakasz::Lapjatek) return "kijátszott lap, amikor senki sem rakhatott";
    if (!szek || !hely) return "hiányos kijátszott lap";
    if (*szek != sz.SoronLevo) {
        return Sorszam(*szek) + " játékos rakott, pedig " + Sorszam(sz.SoronLevo) + " következett";
    }
    if (!LapKodErvenyes(kod, false)) return "ismeretlen lapkód: " + std::string(kod);
    const std::string helyNeve = Sorszam(*szek) + " játékos " + std::to_string(*hely) + ". helyén";
    // The range is tested first because the slot number comes from the message and is used as an
    // index right after.
    if (*hely < 1 || *hely > THand::Meret || p_.Jatekosok[*szek].Lapok.Lap(*hely).Ures())
        return helyNeve + " nincs lap";
    const TLap& lap = p_.Jatekosok[*szek].Lapok.Lap(*hely);
    // A card this client can see must be the card played.
    if (lap.Kod() != "??" && lap.Kod() != kod) return helyNeve + " nem " + std::string(kod) + " van";

    csik_.Leallit();
    csik_.Rejt(sz.SoronLevo);
    // The host may report a card for the own seat while the request is still open; clearing it
    // stops a later double-click from sending a second card.
    if (*szek == p_.SajatSzek) lapraVar_ = false;
    LapotTesz(p_, nezet_, *szek, *hely, kod);
    sz.SoronLevo = KovetkezoSzek(*szek);
    // Once the turn is back at the seat that led, everybody has played one card and the next
    // message has to be the round's end.
    if (sz.SoronLevo != sz.KezdoSzek) {
        CsikIndit(sz.SoronLevo, false);
    } else {
        szakasz_ = TSzakasz::KorVegere;
    }
    return {};
}

std::string TKliensJatek::KliensKorVege(const TUzenet& u) {
    auto& sz = p_.Szamlalok;
    const auto nyertes = u.Szek(1);
    if (szakasz_ != TSzakasz::KorVegere) return "a kör vége, mielőtt mindenki rakott";
    if (!nyertes || !JatszoSzek(*nyertes)) return "a kört nem játszó szék vitte";

    const TJatekos& jatekos = UtesBeszamit(p_, *nyertes);
    nezet_.PontCella(*nyertes, TPontOszlop::Teljesitett, std::to_string(jatekos.Teljesitett));
    UtesElvisz(p_, nezet_, *nyertes);
    ++sz.KorSzam;
    nezet_.Allapot(2, "Kör: " + std::to_string(sz.KorSzam));
    // KorSzam is already raised here: in a deal of 3 cards the third round's end makes it 4, which
    // is above 3, so the deal is over.
    if (sz.KorSzam > Lapok()) {
        szakasz_ = TSzakasz::LeosztasVegere;
        return {};
    }
    szakasz_ = TSzakasz::Lapjatek;
    // When the own seat won, its bar waits for the host's request for a card, which starts it
    // together with the automatic play.
    if (*nyertes != p_.SajatSzek) CsikIndit(*nyertes, false);
    return {};
}

std::string TKliensJatek::KliensLeosztasVege() {
    if (szakasz_ != TSzakasz::LeosztasVegere) return "a leosztás vége, mielőtt minden kört lejátszottak";
    auto& sz = p_.Szamlalok;
    LeosztasPontoz(p_, nezet_);
    nezet_.OsztoJel(0);
    // Needs the dealer of the deal just finished, so the dealer's role moves on only below.
    nezet_.AsztalUrit(sz.OsztoSzek);
    ++sz.LeosztasSzam;
    sz.OsztoSzek = KovetkezoSzek(sz.OsztoSzek);
    szakasz_ = TSzakasz::LeosztasraVar;
    return {};
}

std::string TKliensJatek::KliensJatekVege() {
    // Only between two deals: a deal cut short would leave half a game in the results.
    if (szakasz_ != TSzakasz::LeosztasraVar) return "a játék vége egy leosztás közben";
    JatekVege();
    // The own player has to report ready again before another game. The results are shown after
    // JatekVege has closed the running one.
    p_.Jatekosok[p_.SajatSzek].Kesz = false;
    nezet_.EredmenyMutat();
    return {};
}

void TKliensJatek::JatekVege() {
    csik_.Leallit();
    // Must come before the flags are cleared, since tippreVar_ is what tells that the dialog is
    // open.
    if (tippreVar_) nezet_.UtesAblakBezar();
    lapraVar_ = tippreVar_ = false;
    szakasz_ = TSzakasz::Nincs;
    nezet_.JatekVege();
    p_.JatekFut = false;
    if (ablak_.JatekVeget) ablak_.JatekVeget();
}

// Has no phase check: called without a running game it still clears the table and calls
// JatekVeget.
void TKliensJatek::JatekMegszakit() {
    p_.KartyakUrites();
    JatekVege();
    // Drops what is still queued on the table and clears every place at once.
    nezet_.Alaphelyzet();
}

std::vector<THelyezes> TKliensJatek::Eredmeny() const {
    return JatekEredmeny(p_);
}

void TKliensJatek::UtesAblakValasz(int tipp) {
    // Queued like the host's messages, so the answer is judged after those that arrived before it.
    nezet_.Utana([this, tipp] { SajatTipp(tipp); });
}

void TKliensJatek::UtesAblakIdoLejart() {
    nezet_.Utana([this] {
        // The bid may have been sent or taken over by the host while this step was queued. An open
        // request also means that the own seat is on turn, so SoronLevo below is the own seat.
        if (!tippreVar_) return;
        SajatTipp(KezdoTipp(MILatkep(p_, p_.SajatSzek), p_.TiltottTipp(p_.Szamlalok.SoronLevo)));
    });
}

void TKliensJatek::SajatTipp(int tipp) {
    // A refused bid leaves the request and the dialog open, so the player can choose again.
    if (!tippreVar_ || !p_.TippMegengedett(p_.SajatSzek, tipp)) return;
    tippreVar_ = false;
    nezet_.UtesAblakBezar();
    kapcsolat_.Kuld(VallalokUzenet(tipp));
}

void TKliensJatek::LapDblClick(int szek, int hely) {
    nezet_.Utana([this, szek, hely] {
        if (szek == p_.SajatSzek) SajatLap(hely);
    });
}

void TKliensJatek::SajatLap(int hely) {
    // A forbidden card changes nothing: the request stays open and the bar keeps running. An
    // accepted one stays in the hand until KliensLapDob handles the host's report of it.
    if (!lapraVar_ || !p_.LapMegengedett(p_.SajatSzek, hely)) return;
    lapraVar_ = false;
    kapcsolat_.Kuld(LapUzenet(hely));
    csik_.Leallit();
    csik_.Rejt(p_.SajatSzek);
}

void TKliensJatek::SajatLapGeppel() {
    if (!lapraVar_) return;
    // As his own double-click would.
    const auto& sz = p_.Szamlalok;
    const TMILatkep latkep = MILatkep(p_, p_.SajatSzek);
    // Leading a round and following in one are separate choices, told apart by whether the own
    // seat is the one that starts. The chosen slot passes the same checks in SajatLap as a
    // double-click.
    SajatLap(sz.SoronLevo == sz.KezdoSzek ? KezdoHiv(latkep, p_.Veletlen) : KezdoRak(latkep, p_.Veletlen));
}

bool TKliensJatek::JatszoSzek(int szek) const {
    // The range is tested before the seat is looked up, so seat numbers straight from a message
    // can be passed in.
    return szek >= 1 && szek <= TJatekosok::Meret && p_.Jatekosok[szek].NemUres();
}

void TKliensJatek::CsikIndit(int szek, bool sajatLap) {
    csik_.Mutat(szek, reakcioIdo_);
    if (sajatLap) {
        csik_.Indit([this] { SajatLapGeppel(); });
    } else {
        // Other seats get no action at zero; their turn ends when the host reports a bid or a
        // card.
        csik_.Indit();
    }
}

}  // namespace tippkaro
