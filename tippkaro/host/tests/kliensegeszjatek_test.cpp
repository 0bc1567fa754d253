/*
 * Plays whole games between the real host and real client games joined in memory, then compares
 * what both sides showed and scored. Host messages gather as bytes in a Vezetek, reach the client
 * through the message cutter in small pieces, and the client's answers wait in haza until they are
 * passed to the host. EgeszJatek::Lep does one such thing per call and delivers bytes before
 * anything else, so clients have caught up before anyone answers. At the end of each deal a client
 * is checked against a Pillanat the host left when it sent LEOSZTASVEGE.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "tippkaro/ai/unitmi.h"
#include "tippkaro/game/leosztastabla.h"
#include "tippkaro/host/tests/jatekellenorzes.h"
#include "tippkaro/host/tests/jatekmotor.h"
#include "tippkaro/net/tuzenetvago.h"
#include "tippkaro/table/tkliensjatek.h"

namespace tippkaro {
namespace {

using namespace teszt;
using testing::IsEmpty;

// What the host knew of the seats when it announced the end of a deal.
struct Pillanat {
    // Indexed by seat minus one; empty seats are copied and compared too.
    std::array<std::string, 5> nev;
    std::array<int, 5> tipus{}, vallalt{}, teljesitett{}, osszPont{};
    int leosztas = 0, oszto = 0;

    // Used on the host's state and the client's alike, so that equal snapshots mean equal states.
    static Pillanat Rol(const TPeldanyAllapot& p) {
        Pillanat k;
        for (int s = 1; s <= 5; ++s) {
            const TJatekos& j = p.Jatekosok[s];
            k.nev[s - 1] = j.Nev;
            k.tipus[s - 1] = j.Tipus;
            k.vallalt[s - 1] = j.Vallalt;
            k.teljesitett[s - 1] = j.Teljesitett;
            k.osszPont[s - 1] = j.OsszPont;
        }
        k.leosztas = p.Szamlalok.LeosztasSzam;
        k.oszto = p.Szamlalok.OsztoSzek;
        return k;
    }
    // Compares all fields, so a new one is checked without further code, but it has to be filled
    // in Rol or it will compare equal on both sides.
    bool operator==(const Pillanat&) const = default;
};

// The host's end of one network seat: the bytes wait until the test delivers them.
class Vezetek : public TKapcsolat {
public:
    explicit Vezetek(const TPeldanyAllapot& gazda) : gazda_(gazda) {}
    // The snapshot is taken at sending time because the host may be well into the next deal when
    // the client gets to read the message.
    void Kuld(std::string_view uzenet) override {
        bajtok += uzenet;
        if (UzenetBont(uzenet)->Kulcsszo == Kulcsszo::LEOSZTASVEGE)
            pillanatok.push_back(Pillanat::Rol(gazda_));
    }
    void Bont() override { bontva = true; }

    std::string bajtok;
    // One entry for each LEOSZTASVEGE not yet compared, oldest first, in the same order as the
    // messages in bajtok.
    std::deque<Pillanat> pillanatok;
    bool bontva = false;

private:
    const TPeldanyAllapot& gazda_;
};

// One joined instance with its own state, table and timer, set up as its lobby leaves it.
struct Kliens {
    // Names, seat types and rules are copied once, so the host must have them set before the
    // client is built. The callbacks keep this, so the object must not move; EgeszJatek holds it
    // by unique_ptr.
    Kliens(const TPeldanyAllapot& gazda, int szek, int reakcioIdo, unsigned mag)
        : veletlen(mag),
          p(veletlen),
          bejovo(gazda),
          jatek(p, nezet, haza, lepes, {[this] { ++indult; }, [this] { ++veget; }}) {
        for (int s = 1; s <= 5; ++s) {
            p.Jatekosok[s].Nev = gazda.Jatekosok[s].Nev;
            p.Jatekosok[s].Tipus = gazda.Jatekosok[s].Tipus;
        }
        p.SajatSzek = szek;
        p.Szabalyok = gazda.Szabalyok;
        p.JatekMod = JatekModok::Kliens;
        jatek.ReakcioIdoBeallit(reakcioIdo);
    }

    // The order matters: p is built from veletlen, and jatek from p, nezet, haza and lepes, so it
    // comes after them.
    TRendszerVeletlen veletlen;
    TPeldanyAllapot p;
    FelvevoNezet nezet;
    FelvevoKapcsolat haza;
    KezzelIdozito lepes;
    Vezetek bejovo;
    TUzenetVago vago;
    int indult = 0, veget = 0;
    TKliensJatek jatek;
    // Advanced by every KliensValaszol call, even one that finds nothing to answer. Its parity
    // chooses between the player and the countdown.
    int valaszok = 0;
    int osszevetve = 0;
};

// The real host with network seats joined by clients; every byte passes the message cutter.
class EgeszJatek {
public:
    EgeszJatek(const std::array<int, 5>& tipusok, int hossz, unsigned mag) : m(tipusok, hossz, mag) {
        // Set before the clients are made, as they are given the same value.
        m.beallitasok.ReakcioIdo = 10;
        // The host shows every card, so its table holds the real deal to compare with.
        m.p.GepLapokLathatok = true;
        for (int s = 1; s <= 5; ++s) {
            if (tipusok[s - 1] != SzekTipus::Halozati) continue;
            kliensek[s - 1] = std::make_unique<Kliens>(m.p, s, m.beallitasok.ReakcioIdo, mag + s);
            // Replaces the recording connection that JatekMotor put in. Messages no longer reach
            // m.kapcsolatok, where JatekMotor::Lep looks for the questions, so this class steps
            // the game with its own Lep.
            m.p.SzekKapcsolat(s).Kapcsolat = &kliensek[s - 1]->bejovo;
        }
    }

    JatekMotor m;
    // Null for seats that are not network seats.
    std::array<std::unique_ptr<Kliens>, 5> kliensek;
    std::vector<std::string> hibak;
    int darabolas = 0;
    int automataTipp = 0, automataLap = 0;

    void Vegig() {
        // The limit ends a game that keeps stepping without finishing; the test then sees that no
        // result was shown.
        for (int lepes = 0; lepes < 200000 && Lep(); ++lepes) {
        }
    }

private:
    void Hiba(int szek, const std::string& mi) { hibak.push_back("client " + S(szek) + ": " + mi); }

    // Bytes in pieces of 1 to 7, so messages are cut across reads.
    void Kezbesit(int szek, Kliens& k) {
        // Sizes go 1, 2, up to 7 and start again, limited to what is waiting. The counter is
        // shared by the clients, so the cuts fall differently for each.
        const std::size_t darab = std::min<std::size_t>(k.bejovo.bajtok.size(), 1 + darabolas++ % 7);
        k.vago.Hozzaad(std::string_view(k.bejovo.bajtok).substr(0, darab));
        // Erased after Hozzaad, because the view handed over points into this string.
        k.bejovo.bajtok.erase(0, darab);
        // A piece may complete no message, one, or several short ones.
        while (auto bajtok = k.vago.Kovetkezo()) {
            const auto uzenet = UzenetBont(*bajtok);
            if (!uzenet) return Hiba(szek, "uncut message");
            k.jatek.Fogad(*uzenet);
            // Compared right after this message, before a following one can change the client's
            // state.
            if (uzenet->Kulcsszo == Kulcsszo::LEOSZTASVEGE) Osszevet(szek, k);
        }
    }

    void Osszevet(int szek, Kliens& k) {
        if (k.bejovo.pillanatok.empty()) return Hiba(szek, "LEOSZTASVEGE without the host's");
        Pillanat gazda = k.bejovo.pillanatok.front();
        k.bejovo.pillanatok.pop_front();
        Pillanat sajat = Pillanat::Rol(k.p);
        // The client has moved on to the next deal and dealer already.
        if (sajat.leosztas != gazda.leosztas + 1 || sajat.oszto != m.Kovetkezo(gazda.oszto)) {
            Hiba(szek, "deal " + S(gazda.leosztas) + " counters");
        }
        // The counters have been checked above. They are set back so that the comparison covers
        // the rest: after the host's deal 3 the client stands at 4 and is returned to 3.
        sajat.leosztas = gazda.leosztas;
        sajat.oszto = gazda.oszto;
        if (!(sajat == gazda)) Hiba(szek, "deal " + S(gazda.leosztas) + " seats or scores differ");
        ++k.osszevetve;
    }

    // Returns false when this client has nothing to answer, so that Lep can try the next seat.
    bool KliensValaszol(int szek, Kliens& k) {
        // Every other answer comes from the player, the rest from the countdowns.
        const bool automata = k.valaszok++ % 2 == 1;
        if (k.nezet.utesAblak) {
            // A copy, because answering may close the dialog while its values are still needed.
            const auto ablak = *k.nezet.utesAblak;
            if (!ablak.visszaszamol) Hiba(szek, "the bid dialog does not count down");
            if (automata) {
                ++automataTipp;
                // The same beginner bid the host's computer would give from what the seat sees.
                const int vart = KezdoTipp(MILatkep(m.p, szek), m.Tiltott(szek));
                k.jatek.UtesAblakIdoLejart();
                if (k.haza.kuldott.empty() || UzenetBont(k.haza.kuldott.back())->Mezo(1) != S(vart)) {
                    Hiba(szek, "automatic bid is not the beginner's " + S(vart));
                }
            } else {
                int tipp = k.valaszok % (ablak.lapok + 1);
                // Steps past the dealer's forbidden bid and wraps round. With valaszok 3 and three
                // cards the bid is 3 % 4 = 3; if 3 is forbidden it becomes 4 % 4 = 0.
                if (tipp == ablak.tiltott) tipp = (tipp + 1) % (ablak.lapok + 1);
                k.jatek.UtesAblakValasz(tipp);
            }
            // Lep has passed on all earlier answers before it comes here, so anything in haza was
            // sent by this call.
            if (k.haza.kuldott.empty()) Hiba(szek, "no VALLALOK");
            return true;
        }
        if (!k.jatek.LapraVar()) return false;
        if (automata) {
            ++automataLap;
            // Allows one tick more than the reaction time, 11 for a value of 10, and stops as soon
            // as the card is played. If it never is, the check below reports it.
            for (int tick = 0; tick <= k.jatek.ReakcioIdo() && k.jatek.LapraVar(); ++tick) k.lepes.Tuzel();
        } else {
            // The card is chosen from the client's own state, so the host accepts it only if the
            // two agree on the hand and the trick.
            k.jatek.LapDblClick(szek, ElsoSzabalyosLap(k.p, szek));
        }
        if (k.haza.kuldott.empty()) Hiba(szek, "no LAP");
        return true;
    }

    // The order is part of the test: bytes to clients, answers to the host, the host's own player,
    // the clients' players, then the timer. False means that the game is over or stuck.
    bool Lep() {
        for (int s = 1; s <= 5; ++s) {
            Kliens* k = kliensek[s - 1].get();
            if (k && !k->bejovo.bajtok.empty()) {
                Kezbesit(s, *k);
                return true;
            }
        }
        for (int s = 1; s <= 5; ++s) {
            Kliens* k = kliensek[s - 1].get();
            if (!k || k->haza.kuldott.empty()) continue;
            // The host's replies go into the clients' bejovo, not into haza, so the list does not
            // change while it is read.
            for (const auto& bajtok : k->haza.kuldott) m.jatek.HalozatiValasz(s, *UzenetBont(bajtok));
            k->haza.kuldott.clear();
            return true;
        }
        if (m.nezet.utesAblak) {
            m.jatek.UtesAblakValasz(ElsoTipp(m.nezet.utesAblak->tiltott, m.nezet.utesAblak->lapok));
            return true;
        }
        if (m.jatek.LapraVar()) {
            m.jatek.LapDblClick(m.p.SajatSzek, ElsoSzabalyosLap(m.p, m.p.SajatSzek));
            return true;
        }
        for (int s = 1; s <= 5; ++s) {
            if (kliensek[s - 1] && KliensValaszol(s, *kliensek[s - 1])) return true;
        }
        // Computer pauses and trick displays; never a network seat's time-out.
        if (m.jatek.VarakozasTipus() == TSzerverJatek::TVarakozas::Semmi && m.idoMero.Fut()) {
            // The same timer also measures a network seat's answer time. Firing it during such a
            // wait would hand the seat to the computer.
            m.idoMero.Tuzel();
            return true;
        }
        return false;
    }
};

std::vector<std::string> Lapjai(const std::vector<FelvevoNezet::Lap>& lapok) {
    std::vector<std::string> szavak;
    for (const auto& l : lapok) szavak.push_back(S(l.szek) + "/" + S(l.hely) + " " + l.kod);
    return szavak;
}

TEST(KliensEgeszJatek, EveryClientFollowsTheHostThroughAWholeGame) {
    struct Eset {
        std::array<int, 5> tipusok;
        int hossz;
        unsigned mag;
    };
    const Eset esetek[] = {
        {{Helyi, Halo, Profi, Halo, Ures}, 0, 1}, {{Helyi, Halo, Profi, Halo, Ures}, 0, 2},
        {{Halo, Ures, Kezdo, Ures, Halo}, 1, 3},  {{Halo, Halo, Ures, Ures, Ures}, 0, 4},
        {{Halo, Halo, Helyi, Halo, Halo}, 0, 5},  {{Halo, Profi, Ures, Halo, Kezdo}, 2, 6},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(testing::Message() << "seed " << e.mag << " length " << e.hossz);
        EgeszJatek j(e.tipusok, e.hossz, e.mag);
        j.m.jatek.SzerverJatekIndul();
        j.Vegig();
        EXPECT_THAT(j.hibak, IsEmpty());
        // Stops the test here, since an unfinished game would only add a long list of differences
        // below.
        ASSERT_EQ(j.m.nezet.eredmenyMutatva, 1) << "the game stalled";
        EXPECT_THAT(JatekEllenorzes(j.m), IsEmpty());
        // Each game must have had both an automatic bid and an automatic card, or the countdown
        // path went untested.
        EXPECT_GT(j.automataTipp, 0);
        EXPECT_GT(j.automataLap, 0);

        const int leosztasok = LeosztasokSzama(e.hossz);
        const auto gazdaEredmeny = j.m.jatek.Eredmeny();
        const FelvevoNezet& gn = j.m.nezet;
        for (int s = 1; s <= 5; ++s) {
            const Kliens* k = j.kliensek[s - 1].get();
            if (!k) continue;
            SCOPED_TRACE(testing::Message() << "client on seat " << s);
            // One comparison for each deal, so a client that missed a LEOSZTASVEGE is noticed.
            EXPECT_EQ(k->osszevetve, leosztasok);
            EXPECT_EQ(k->indult, 1);
            EXPECT_EQ(k->veget, 1);
            EXPECT_EQ(k->nezet.eredmenyMutatva, 1);
            EXPECT_FALSE(k->p.JatekFut);
            EXPECT_EQ(k->jatek.Szakasz(), TKliensJatek::TSzakasz::Nincs);
            EXPECT_EQ(Lapjai(k->nezet.dobasok), Lapjai(gn.dobasok));
            EXPECT_EQ(k->nezet.utesNyertesek, gn.utesNyertesek);
            EXPECT_EQ(k->nezet.tippek, gn.tippek);
            EXPECT_EQ(k->nezet.osztok, gn.osztok);
            EXPECT_EQ(k->nezet.aduk, gn.aduk);

            // Own cards face up and the others' backs, the other way round in a one-card deal
            // with open cards.
            ASSERT_EQ(k->nezet.leosztott.size(), gn.leosztott.size());
            // Runs on through all deals. Three seats in a game of length 0 give 3 * (1 + 3 + 5 + 3
            // + 1) = 39 entries.
            std::size_t i = 0;
            for (int d = 1; d <= leosztasok; ++d) {
                const int lapok = LeosztottLapok(e.hossz, d);
                const bool nyilt = lapok == 1 && k->p.Szabalyok.NyiltLapok;
                for (int n = 0; n < lapok * k->p.Jatekosok.JatekosSzam(); ++n, ++i) {
                    const auto& h = gn.leosztott[i];
                    // In a normal deal this is true for the client's own seat; in an open one-card
                    // deal it turns round and is true for the others.
                    const bool lathato = (h.szek == s) != nyilt;
                    EXPECT_EQ(k->nezet.leosztott[i],
                              (FelvevoNezet::Lap{h.szek, h.hely, lathato ? h.kod : "??"}))
                        << "deal " << d;
                }
            }

            // Every client's score sheet is the host's, line for line.
            EXPECT_EQ(k->nezet.pontozolap.Sorok(), gn.pontozolap.Sorok());
            // Equal sheets could both be short, so the number of lines is checked against the
            // number of deals as well.
            EXPECT_EQ(static_cast<int>(k->nezet.pontozolap.Sorok().size()), leosztasok);

            const auto eredmeny = k->jatek.Eredmeny();
            ASSERT_EQ(eredmeny.size(), gazdaEredmeny.size());
            for (std::size_t r = 0; r < eredmeny.size(); ++r) {
                // Compared place by place, so the ranking order has to match too, not just the
                // points.
                EXPECT_EQ(eredmeny[r].Szek, gazdaEredmeny[r].Szek);
                EXPECT_EQ(eredmeny[r].Pont, gazdaEredmeny[r].Pont);
                EXPECT_EQ(eredmeny[r].Cimke, gazdaEredmeny[r].Cimke);
            }
        }
    }
}

}  // namespace
}  // namespace tippkaro
