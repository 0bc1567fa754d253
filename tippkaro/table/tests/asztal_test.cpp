/*
 * Drives the card table without a screen: a timer fired by hand replaces real time and a recording
 * window keeps what the table asks it to show, so every step of a movement can be compared with an
 * exact position. The first four tests check pure layout and rounding functions. The others call
 * TAsztal, fire the timer and then read the model and the window's log. Calls made while a card is
 * moving are queued, so a test has to run the timer out before it can see what the later calls
 * did.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "tippkaro/table/asztalelrendezes.h"
#include "tippkaro/table/lapmozgas.h"
#include "tippkaro/table/tasztal.h"
#include "tippkaro/table/tests/kezitidozito.h"
#include "tippkaro/table/utesablakhely.h"

namespace tippkaro {
namespace {

using testing::ElementsAre;

// Writes down what the table hands to its window, in order.
class TFelvevoAblak : public TAsztalAblak {
public:
    // Redraws are counted instead of logged, so the exact lists compared with Naplo hold just the
    // calls that carry content.
    void Frissit() override { ++Frissitesek; }
    // The text follows the panel number after one space, so an emptied panel 1 is logged as
    // "allapot 1 " with the space at the end.
    void AllapotValtozott(int panel, std::string_view szoveg) override {
        Naplo.push_back("allapot " + std::to_string(panel) + " " + std::string(szoveg));
    }
    void ChatSor(std::string_view sor) override { Naplo.push_back("chat " + std::string(sor)); }
    void ChatUrit() override { Naplo.push_back("chat urit"); }
    // Three cards, 1 as the forbidden bid, 30 as reaction time and a running countdown give "utes
    // 3 1 30 szamol"; without a countdown the last word is "all".
    void UtesAblakNyit(int lapok, int tiltott, int reakcioIdo, bool visszaszamol) override {
        Naplo.push_back("utes " + std::to_string(lapok) + " " + std::to_string(tiltott) + " " +
                        std::to_string(reakcioIdo) + (visszaszamol ? " szamol" : " all"));
    }
    void UtesAblakZar() override { Naplo.push_back("utes bezar"); }
    void Figyelem() override { Naplo.push_back("figyelem"); }
    // The rows are kept whole, outside the text log, so a test can compare place, name and points
    // field by field.
    void EredmenyAblakNyit(const std::vector<TEredmenySor>& sorok) override { Eredmeny = sorok; }

    std::vector<std::string> Naplo;
    std::vector<TEredmenySor> Eredmeny;
    int Frissitesek = 0;
};

// The order of the members matters: the timer and the window are handed to the table's
// constructor, so they are built before it and destroyed after it.
class AsztalTest : public testing::Test {
protected:
    teszt::TKezitIdozito idozito;
    TFelvevoAblak ablak;
    TAsztal asztal{idozito, ablak};
    // A reference to the table's own model, so every read sees the current state and no test has
    // to fetch it again.
    const TAsztalModell& m = asztal.Modell();

    // Plays the running and queued movements to their end.
    void Vegig() {
        // Running the timer out also starts the movements still queued. A failed ASSERT here
        // leaves this helper but not the calling test, which goes on to its next line.
        idozito.Lefuttat();
        ASSERT_TRUE(asztal.Nyugalomban());
    }
};

// Pins the layout in table pixels. Neighbouring slots of a row lie 16 pixels apart and slots 6-10
// stand 24 pixels above 1-5: for seat 1, slot 5 is at 504 + 4 * 16 = 568 and slot 6 is back at
// 504, with y going from 176 to 152.
TEST(AsztalElrendezes, HelyekAzAsztalon) {
    struct Eset {
        int szek, hely;
        TPont vart;
    };
    // The side seats keep their hands and lower their plates, the lower seats raise their hands.
    const Eset kezek[] = {{1, 1, {504, 176}}, {1, 5, {568, 176}}, {1, 6, {504, 152}}, {1, 10, {568, 152}},
                          {2, 3, {488, 288}}, {2, 8, {488, 264}}, {3, 1, {280, 336}}, {3, 10, {344, 312}},
                          {4, 5, {160, 288}}, {4, 6, {96, 264}},  {5, 2, {40, 176}},  {5, 9, {72, 152}}};
    for (const auto& e : kezek) {
        SCOPED_TRACE(testing::Message() << "szek " << e.szek << " hely " << e.hely);
        EXPECT_EQ(elrendezes::KezHely(e.szek, e.hely), e.vart);
    }
    struct SzekEset {
        int szek;
        TPont tabla, csik, kupac, oszto, szam;
    };
    // On each seat the time strip starts 25 pixels below the top of the name plate, as in 216 and
    // 241 for seat 1, so moving a plate means moving its strip as well.
    const SzekEset szekek[] = {
        {1, {496, 216}, {496, 241}, {616, 192}, {472, 200}, {440, 200}},
        {2, {448, 328}, {448, 353}, {568, 320}, {432, 264}, {416, 240}},
        {3, {272, 376}, {272, 401}, {392, 368}, {320, 288}, {320, 264}},
        {4, {88, 328}, {88, 353}, {208, 320}, {200, 264}, {224, 240}},
        {5, {16, 216}, {16, 241}, {136, 192}, {176, 200}, {200, 200}},
    };
    for (const auto& e : szekek) {
        SCOPED_TRACE(e.szek);
        EXPECT_EQ(elrendezes::NevTabla(e.szek), e.tabla);
        EXPECT_EQ(elrendezes::IdoCsik(e.szek), e.csik);
        EXPECT_EQ(elrendezes::UtesKupac(e.szek), e.kupac);
        EXPECT_EQ(elrendezes::OsztoJel(e.szek), e.oszto);
        EXPECT_EQ(elrendezes::SzekSzam(e.szek), e.szam);
    }
    EXPECT_EQ(elrendezes::TalonHely(1), (TPont{280, 192}));
    EXPECT_EQ(elrendezes::TalonHely(5), (TPont{344, 192}));
}

TEST(UtesAblakHely, NemTakarjaAPontokatAChatetASajatKezet) {
    using namespace elrendezes;
    // These three areas are forbidden for every seat; the own hand and name plate depend on the
    // seat and are added inside the loop.
    const TTeglalap tilos[] = {PontPanel, ChatLista, ChatUzen};
    // The dialog at the table's smallest size, at a larger scale, and at full screen.
    const std::pair<int, int> meretek[] = {{376, 126}, {300, 100}, {200, 66}};
    // All 15 pairs of dialog size and own seat are tried. Sizes are in table pixels, so the dialog
    // gets smaller here as the table is drawn larger.
    for (const auto& [szel, mag] : meretek) {
        for (int sajat = 1; sajat <= 5; ++sajat) {
            SCOPED_TRACE(testing::Message() << szel << " " << sajat);
            const TPont p = UtesAblakHelye(szel, mag, sajat);
            EXPECT_GE(p.X, 0);
            EXPECT_GE(p.Y, 0);
            EXPECT_LE(p.X + szel, AsztalSzelesseg);
            EXPECT_LE(p.Y + mag, AsztalMagassag);
            // Slot 6 is the upper left corner of the whole hand, so the rectangle built from it
            // spans five slot steps across and both rows down.
            const TPont kez = KezHely(sajat, 6);
            const TPont tabla = NevTabla(sajat);
            std::vector<TTeglalap> takaratlan(std::begin(tilos), std::end(tilos));
            takaratlan.push_back({kez.X, kez.Y, 4 * LapEltolas + LapSzelesseg, 24 + LapMagassag});
            takaratlan.push_back({tabla.X, tabla.Y, NevTablaSzelesseg, NevTablaMagassag});
            for (const TTeglalap& t : takaratlan) {
                // The comparisons are strict, so two rectangles that merely share an edge do not
                // count as overlapping.
                const bool atfed =
                    p.X < t.X + t.Szelesseg && t.X < p.X + szel && p.Y < t.Y + t.Magassag && t.Y < p.Y + mag;
                EXPECT_FALSE(atfed) << t.X << "," << t.Y;
            }
        }
    }
}

// Halves go to the even neighbour: 1/2 gives 0, 3/2 and 5/2 both give 2, and -3/2 gives -2. Other
// values go to the nearest integer, so 7/15 is 0 and 8/15 is 1.
TEST(LapMozgas, KerekitesFelekenParosra) {
    struct Eset {
        long long a, b;
        int vart;
    };
    // The negative rows matter because a card flying left or up has negative distances, where
    // integer division alone would cut towards zero.
    const Eset esetek[] = {{1, 2, 0},  {3, 2, 2},  {5, 2, 2},    {-1, 2, 0},  {-3, 2, -2},
                           {7, 15, 0}, {8, 15, 1}, {-8, 15, -1}, {30, 15, 2}, {-7, 15, 0}};
    for (const auto& e : esetek) {
        SCOPED_TRACE(testing::Message() << e.a << "/" << e.b);
        EXPECT_EQ(KerekitParosra(e.a, e.b), e.vart);
    }
}

TEST(LapMozgas, UtvonalTizenotLepesbenACelbaEr) {
    // Deck to seat 1's slot 1: 213 and 32 pixels over 15 steps.
    const auto ut = LapUtvonal(elrendezes::Pakli, elrendezes::KezHely(1, 1));
    const std::vector<TPont> vart{{305, 146}, {319, 148}, {334, 150}, {348, 153}, {362, 155},
                                  {376, 157}, {390, 159}, {405, 161}, {419, 163}, {433, 165},
                                  {447, 167}, {461, 170}, {476, 172}, {490, 174}, {504, 176}};
    EXPECT_EQ(std::vector<TPont>(ut.begin(), ut.end()), vart);
    // Backwards, with negative steps.
    const auto vissza = LapUtvonal({7, 0}, {0, 7});
    EXPECT_EQ(vissza[0], (TPont{7, 0}));
    EXPECT_EQ(vissza[1], (TPont{6, 1}));
    EXPECT_EQ(vissza[14], (TPont{0, 7}));
}

// The moving picture already stands on the first path point when the call returns. Each firing
// then moves it on by one, and the fifteenth hides it and fills the slot.
TEST_F(AsztalTest, LeosztasLepesrolLepesreAzIdozitoOn) {
    asztal.LapLeoszt(1, 1, "As");
    const auto ut = LapUtvonal(elrendezes::Pakli, elrendezes::KezHely(1, 1));
    for (int i = 0; i < MozgasLepesek; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(m.Mozgo.Lathato);
        // A card is dealt face down even when its face is known; "As" appears in the slot after
        // the flight.
        EXPECT_EQ(m.Mozgo.Kod, "??");
        EXPECT_EQ(m.MozgoHely, ut[i]);
        // The slot stays empty during the flight, otherwise the card would be seen twice.
        EXPECT_FALSE(m.Szek(1).Lap(1).Lathato);
        EXPECT_EQ(idozito.Intervallum, 17);
        ASSERT_TRUE(idozito.Elsut());
    }
    EXPECT_FALSE(m.Mozgo.Lathato);
    EXPECT_TRUE(m.Szek(1).Lap(1).Lathato);
    EXPECT_EQ(m.Szek(1).Lap(1).Kod, "As");
    // With nothing left to move the timer stops by itself, so an idle table causes no firings.
    EXPECT_FALSE(idozito.Fut());
}

// Everything called after the first deal waits, including chat and status texts that need no
// movement. This keeps the messages in step with what the player sees on the table.
TEST_F(AsztalTest, AnimacioAlattErkezoHivasokUtanaSorrendben) {
    std::vector<std::string> sorrend;
    asztal.ChatFogad("elotte");
    asztal.LapLeoszt(2, 1, "??");
    asztal.LapLeoszt(3, 1, "Kh");
    asztal.Utana([&] {
        sorrend.push_back("f");
        // A call made from a deferred handler waits for the calls queued before it.
        asztal.ChatFogad("f-bol");
    });
    asztal.ChatFogad("utana");
    asztal.Allapot(2, "Kör: 1");
    // Only the chat line sent before the first movement has got through so far.
    EXPECT_THAT(ablak.Naplo, ElementsAre("chat elotte"));
    EXPECT_TRUE(sorrend.empty());

    // Exactly one movement's worth of firings ends the first flight and starts the second, so seat
    // 2 has its card while seat 3 and the handler still wait.
    EXPECT_EQ(idozito.Lefuttat(MozgasLepesek), MozgasLepesek);
    EXPECT_TRUE(m.Szek(2).Lap(1).Lathato);
    EXPECT_FALSE(m.Szek(3).Lap(1).Lathato);
    EXPECT_TRUE(sorrend.empty());

    Vegig();
    EXPECT_THAT(sorrend, ElementsAre("f"));
    EXPECT_THAT(ablak.Naplo, ElementsAre("chat elotte", "chat utana", "allapot 2 Kör: 1", "chat f-bol"));
    EXPECT_EQ(m.Szek(3).Lap(1).Kod, "Kh");

    bool azonnal = false;
    // On a table at rest the handler runs inside the call itself, so callers must not rely on it
    // running later.
    asztal.Utana([&] { azonnal = true; });
    EXPECT_TRUE(azonnal);
}

// Follows a full trick from the hands to the winner's pile. Five cards need five movements: four
// folds from place 5 down to place 1, then one flight to the pile.
TEST_F(AsztalTest, UtesSopresUtanATalonElolrolTelik) {
    // Without the cards in front of their players the trick lies on its places in play order.
    asztal.LapokJatekosElott(false);
    // Picks one character by seat, so seat 1 gets "2h" and seat 5 gets "6h"; the code then tells
    // whose card lies on a place.
    for (int szek = 1; szek <= 5; ++szek) asztal.LapLeoszt(szek, 1, std::string(1, "23456"[szek - 1]) + "h");
    Vegig();
    for (int szek = 1; szek <= 5; ++szek) asztal.LapDob(szek, 1, std::string(1, "23456"[szek - 1]) + "h");
    // The played slot is hidden at once, before its card arrives.
    EXPECT_FALSE(m.Szek(1).Lap(1).Lathato);
    EXPECT_EQ(m.Mozgo.Kod, "2h");
    Vegig();
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(m.Talon[k - 1].Kod, std::string(1, "23456"[k - 1]) + "h");

    asztal.TalonUrit(4);
    // Queued behind the sweep, so the counter does not run ahead of the cards.
    asztal.UtesSzam(4, 2);
    // Folds right to left: the image starts on place 5, which is emptied first.
    EXPECT_EQ(m.MozgoHely, LapUtvonal(elrendezes::TalonHely(5), elrendezes::TalonHely(4))[0]);
    EXPECT_FALSE(m.Talon[4].Lathato);
    EXPECT_TRUE(m.Talon[3].Lathato);
    idozito.Lefuttat(MozgasLepesek);
    EXPECT_FALSE(m.Talon[3].Lathato);
    EXPECT_TRUE(m.Talon[2].Lathato);
    // The last step flies from place 1 to the winner's pile.
    idozito.Lefuttat(3 * MozgasLepesek);
    EXPECT_EQ(m.MozgoHely, LapUtvonal(elrendezes::TalonHely(1), elrendezes::UtesKupac(4))[0]);
    // The pile appears when the flight lands, not when it starts.
    EXPECT_FALSE(m.Szek(4).UtesKupac);
    Vegig();
    EXPECT_TRUE(m.Szek(4).UtesKupac);
    EXPECT_EQ(m.Szek(4).UtesSzam, 2);
    EXPECT_EQ(m.TalonDarab(), 0);

    // The sweep also resets the count of trick cards: the next card goes to place 1 again, not to
    // place 6.
    asztal.LapDob(4, 2, "Qs");
    Vegig();
    EXPECT_TRUE(m.Talon[0].Lathato);
    EXPECT_EQ(m.Talon[0].Kod, "Qs");
}

// Seat 4 leads and seat 2 follows, so play order differs from seat order and the test can tell the
// two apart in Talon and UtolsoUtes.
TEST_F(AsztalTest, AzUtesLapjaiAJatekosukElottEsAzUtolsoUtesMegnezheto) {
    asztal.NevTabla(2, "Béla", false);
    asztal.NevTabla(4, "Dóra", true);
    // Asking for the last trick before there is one leaves the flag false.
    asztal.UtolsoUtesMutat(true);
    EXPECT_FALSE(m.UtolsoMutat) << "no trick yet";
    asztal.LapLeoszt(4, 1, "2h");
    asztal.LapLeoszt(2, 3, "Kh");
    asztal.LapDob(4, 1, "2h");
    Vegig();
    asztal.LapDob(2, 3, "Kh");
    // The card flies to the place in front of its player.
    EXPECT_EQ(m.MozgoHely, LapUtvonal(elrendezes::KezHely(2, 3), elrendezes::JatekosElottiTalonHely(2))[0]);
    Vegig();
    EXPECT_EQ(m.TalonKepHely(1), elrendezes::JatekosElottiTalonHely(4));
    EXPECT_EQ(m.TalonKepHely(2), elrendezes::JatekosElottiTalonHely(2));
    // Switched off, the same trick lies on the places in play order.
    asztal.LapokJatekosElott(false);
    EXPECT_EQ(m.TalonKepHely(2), elrendezes::TalonHely(2));
    asztal.LapokJatekosElott(true);

    asztal.TalonUrit(2);
    // In this setting the fold runs between the players' places, still from the last card played
    // to the first: from seat 2 to seat 4.
    EXPECT_EQ(m.MozgoHely,
              LapUtvonal(elrendezes::JatekosElottiTalonHely(2), elrendezes::JatekosElottiTalonHely(4))[0]);
    Vegig();
    asztal.UtolsoUtesMutat(true);
    EXPECT_TRUE(m.UtolsoMutat);
    // The finished trick is kept after the table is swept, with cards and seats under the same
    // index and unused places hidden.
    EXPECT_EQ(m.UtolsoNyertes, 2);
    EXPECT_EQ(m.UtolsoUtes[0].Kod, "2h");
    EXPECT_EQ(m.UtolsoUtes[1].Kod, "Kh");
    EXPECT_EQ(m.UtolsoUtesSzekek[0], 4);
    EXPECT_EQ(m.UtolsoUtesSzekek[1], 2);
    EXPECT_FALSE(m.UtolsoUtes[2].Lathato);
    asztal.UtolsoUtesMutat(false);
    EXPECT_FALSE(m.UtolsoMutat);
}

// Starts at the dealer's seat and goes round: with dealer 2 the seats come as 2, 3, 4, 5, 1. Seats
// 3 and 5 have no pile and cost no movement, so the flights leave from 2, 4, 1 and then from the
// trump card.
TEST_F(AsztalTest, AsztalUritesAzOsztotolSzekSorrendbenMajdAzAdu) {
    // Immediate mode sets up piles, counters and trump without any timer firing; it is switched
    // off again before the part under test.
    asztal.Azonnali(true);
    asztal.AduLeoszt("Td");
    for (int szek : {1, 2, 4}) {
        asztal.TalonUrit(szek);
        asztal.UtesSzam(szek, szek);
    }
    ASSERT_TRUE(m.Adu.Lathato);
    asztal.Azonnali(false);

    asztal.AsztalUrit(2);
    std::vector<TPont> indulasok{m.MozgoHely};
    // Each counter is cleared when its own pile sets off, so seat 4 still shows 4 while seat 2's
    // pile is flying.
    EXPECT_EQ(m.Szek(2).UtesSzam, 0);
    EXPECT_EQ(m.Szek(4).UtesSzam, 4);
    while (!asztal.Nyugalomban()) {
        // The assertion also ends the loop if the timer stops early; otherwise it would never
        // finish.
        ASSERT_EQ(idozito.Lefuttat(MozgasLepesek), MozgasLepesek);
        // After the last flight nothing is moving, so that round adds no starting point.
        if (m.Mozgo.Lathato) indulasok.push_back(m.MozgoHely);
    }
    auto elso = [](TPont honnan) { return LapUtvonal(honnan, elrendezes::Pakli)[0]; };
    EXPECT_THAT(indulasok, ElementsAre(elso(elrendezes::UtesKupac(2)), elso(elrendezes::UtesKupac(4)),
                                       elso(elrendezes::UtesKupac(1)), elso(elrendezes::Adu)));
    for (int szek = 1; szek <= 5; ++szek) {
        EXPECT_FALSE(m.Szek(szek).UtesKupac);
        EXPECT_EQ(m.Szek(szek).UtesSzam, 0);
    }
    EXPECT_FALSE(m.Adu.Lathato);
}

// Slots 1-7 are dealt and slot 4 is played, which leaves a hole in the lower row and empty places
// in the upper one. Where cards overlap the topmost one wins: 20 pixels into slot 1 is already
// slot 2, which starts at 16, so the tag is 302.
TEST_F(AsztalTest, DuplaKattintasCsakLathatoKezKepen) {
    asztal.Azonnali(true);
    for (int hely = 1; hely <= 7; ++hely) asztal.LapLeoszt(3, hely, "2c");
    asztal.LapDob(3, 4, "2c");
    const TPont h1 = elrendezes::KezHely(3, 1);
    const TPont h6 = elrendezes::KezHely(3, 6);
    const TPont t1 = elrendezes::TalonHely(1);
    struct Eset {
        const char* mi;
        int x, y, tag;
    };
    const Eset esetek[] = {
        {"slot 1 left edge", h1.X, h1.Y + 20, 301},
        {"slot 1 under slot 2", h1.X + 20, h1.Y + 20, 302},
        {"slot 6 above the lower row", h6.X + 2, h6.Y + 2, 306},
        {"slot 6 covered by slot 1", h6.X + 2, h1.Y + 2, 301},
        {"slot 3 where the played slot 4 was", h1.X + 16 * 3 + 2, h1.Y + 30, 303},
        {"right of the cards", h1.X + 16 * 4 + 35, h1.Y + 20, 0},
        {"slot 7 beside the empty slot 8", h6.X + 16 * 2 + 10, h6.Y + 2, 307},
        {"empty slot 10 place", h6.X + 16 * 4 + 30, h6.Y + 2, 0},
        {"trick card", t1.X + 5, t1.Y + 5, 0},
        {"other seat's empty hand", elrendezes::KezHely(1, 1).X + 2, elrendezes::KezHely(1, 1).Y + 2, 0},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.mi);
        EXPECT_EQ(m.KezKepAPontban(e.x, e.y), e.tag);
    }
}

// Ending the game clears the score cells and plates, yet the results still show the final
// standing, so it has to be kept before the clearing. Rows go by falling points and empty seats
// are left out. Anna and Cili share 20 points, so the second gets no place number, and Béla is 2.,
// not 3.
TEST_F(AsztalTest, EredmenyAJatekVegeUtanIsAVegsoAllasbol) {
    const char* nevek[] = {"Anna", "", "Béla", "Cili", ""};
    const char* pontok[] = {"20", "", "15", "20", ""};
    for (int szek = 1; szek <= 5; ++szek) {
        asztal.PontCella(szek, TPontOszlop::Nev, nevek[szek - 1]);
        asztal.PontCella(szek, TPontOszlop::OsszPont, pontok[szek - 1]);
        asztal.NevTabla(szek, nevek[szek - 1], szek == 3);
    }
    asztal.Allapot(1, "Leosztás: 5");
    asztal.LeptetGomb(true, true);
    asztal.PakliMutat(true);
    asztal.JatekVege();
    for (int szek = 1; szek <= 5; ++szek) {
        EXPECT_EQ(m.Pont(szek, TPontOszlop::Nev), "");
        EXPECT_EQ(m.Szek(szek).Nev, "");
        EXPECT_FALSE(m.Szek(szek).Sajat);
    }
    EXPECT_FALSE(m.LeptetLathato);
    EXPECT_FALSE(m.Pakli);
    EXPECT_EQ(m.Allapot[1], "");

    asztal.EredmenyMutat();
    EXPECT_THAT(ablak.Eredmeny, ElementsAre(TEredmenySor{"1.", "Anna", "20"}, TEredmenySor{"", "Cili", "20"},
                                            TEredmenySor{"2.", "Béla", "15"}));
}

// A reset in the middle of a flight drops the moving card and the whole queue, and the waiting
// handler is not run. The bar's maximum of 20 is a setting, not game state, and survives.
TEST_F(AsztalTest, AlaphelyzetElejtiAVarakozoHivasokatEsMindentLetorol) {
    asztal.IdoCsikMaximum(20);
    asztal.Azonnali(true);
    asztal.NevTabla(2, "Dani", true);
    asztal.PontCella(2, TPontOszlop::Vallalt, "1");
    asztal.OsztoJel(2);
    asztal.PakliMutat(true);
    asztal.LapLeoszt(2, 1, "5c");
    asztal.AduLeoszt("Ts");
    asztal.LapDob(2, 1, "5c");
    asztal.IdoCsik(2, 7, true);
    asztal.Azonnali(false);
    // Started with immediate mode off, so the reset meets a running movement with a handler
    // waiting behind it.
    asztal.LapLeoszt(2, 2, "6c");
    bool futott = false;
    asztal.Utana([&] { futott = true; });

    asztal.Alaphelyzet();
    EXPECT_TRUE(asztal.Nyugalomban());
    EXPECT_FALSE(idozito.Fut());
    EXPECT_FALSE(futott);
    EXPECT_FALSE(m.Mozgo.Lathato);
    EXPECT_EQ(m.Szek(2).Nev, "");
    EXPECT_FALSE(m.Szek(2).Lap(2).Lathato);
    EXPECT_FALSE(m.Szek(2).IdoLathato);
    EXPECT_EQ(m.Pont(2, TPontOszlop::Vallalt), "");
    EXPECT_EQ(m.Oszto, 0);
    EXPECT_FALSE(m.Pakli);
    EXPECT_FALSE(m.Adu.Lathato);
    EXPECT_EQ(m.TalonDarab(), 0);
    EXPECT_EQ(m.IdoMaximum, 20);
    // The whole order is compared: the bid dialog closes first, then the chat empties, then the
    // three panels are set.
    EXPECT_THAT(ablak.Naplo, ElementsAre("utes bezar", "chat urit", "allapot 0 Nincs futó játék",
                                         "allapot 1 ", "allapot 2 "));
}

// The dialog waits for the dealt card like any other call. Its reaction time is the maximum given
// to the time bar, here 30.
TEST_F(AsztalTest, UtesAblakASorbanAReakcioIdovel) {
    asztal.IdoCsikMaximum(30);
    asztal.LapLeoszt(1, 1, "??");
    asztal.UtesAblakMegjelenit(3, 1, true);
    EXPECT_TRUE(ablak.Naplo.empty());
    Vegig();
    EXPECT_THAT(ablak.Naplo, ElementsAre("utes 3 1 30 szamol", "allapot 0 Te jössz!", "figyelem"));
    EXPECT_TRUE(m.SajatKor);
    ablak.Naplo.clear();
    asztal.UtesAblakBezar();
    // Closing ends the turn and panel 0 falls back to the connection text, which is still the
    // starting one because none was set.
    EXPECT_THAT(ablak.Naplo, ElementsAre("utes bezar", "allapot 0 Nincs futó játék"));
    EXPECT_FALSE(m.SajatKor);
}

// Seat 3 is the own seat and is sorted; seat 1 holds the same cards and is not. Sorting moves
// pictures, not slots, so a click on a moved picture must still give the slot it was dealt to.
TEST_F(AsztalTest, SajatKezSzinekEsErtekekSzerintAHelyekMaradnak) {
    asztal.NevTabla(3, "Én", true);
    const char* kodok[] = {"Ah", "2c", "Ks", "5h", "Jd"};
    for (int hely = 1; hely <= 5; ++hely) {
        asztal.LapLeoszt(3, hely, kodok[hely - 1]);
        asztal.LapLeoszt(1, hely, kodok[hely - 1]);
    }
    Vegig();
    // Clubs, diamonds, spades, hearts, each by rank: 2c Jd Ks 5h Ah.
    const std::array<int, 10> vart{5, 1, 3, 4, 2, 6, 7, 8, 9, 10};
    EXPECT_EQ(m.KepHelyek(3), vart);
    for (int hely = 1; hely <= 5; ++hely) {
        const TPont p = elrendezes::KezHely(3, m.KepHely(3, hely));
        EXPECT_EQ(m.KezKepAPontban(p.X + 4, p.Y + 20), 300 + hely) << hely;
        EXPECT_EQ(m.KepHely(1, hely), hely) << "an opponent's hand stays as dealt";
    }
    // A played card leaves its place; the others keep theirs in order.
    asztal.LapDob(3, 3, "Ks");
    EXPECT_EQ(m.MozgoHely, LapUtvonal(elrendezes::KezHely(3, 3), elrendezes::JatekosElottiTalonHely(3))[0]);
    Vegig();
    // Ks leaves place 3 empty instead of pulling 5h and Ah to the left, so the cards do not shift
    // under the pointer.
    EXPECT_EQ(m.KepHely(3, 4), 4);
    EXPECT_EQ(m.KepHely(3, 1), 5);
    asztal.KezRendezes(false);
    EXPECT_EQ(m.KepHely(3, 1), 1);
}

// The label depends on whether a card has been played in this deal: before that it is the bid
// alone, afterwards tricks / bid.
TEST_F(AsztalTest, TablanATippMajdAzUtesekPerVallalas) {
    asztal.NevTabla(2, "Anna", false);
    EXPECT_EQ(m.TablaFelirat(2), "");
    asztal.PontCella(2, TPontOszlop::Vallalt, "2");
    asztal.PontCella(2, TPontOszlop::Teljesitett, "0");
    EXPECT_EQ(m.TablaFelirat(2), "2");
    asztal.LapLeoszt(2, 1, "??");
    asztal.LapDob(2, 1, "As");
    Vegig();
    EXPECT_EQ(m.TablaFelirat(2), "0 / 2");
    asztal.PontCella(2, TPontOszlop::Teljesitett, "1");
    EXPECT_EQ(m.TablaFelirat(2), "1 / 2");
    // The next deal empties the bids and starts with bidding again.
    asztal.PontCella(2, TPontOszlop::Vallalt, "");
    EXPECT_EQ(m.TablaFelirat(2), "");
    asztal.PontCella(2, TPontOszlop::Vallalt, "0");
    EXPECT_EQ(m.TablaFelirat(2), "0");
}

// Slot 1 may be played, slot 2 may not because suit must be followed, and the others are empty. An
// empty slot has a reason too but is not dimmed, as there is no card to dim.
TEST_F(AsztalTest, SajatLapraTiltottLapOkaAzAllapotsorban) {
    asztal.NevTabla(3, "Én", true);
    asztal.Allapot(0, "Csatlakozva");
    asztal.LapLeoszt(3, 1, "As");
    asztal.LapLeoszt(3, 2, "Kh");
    Vegig();
    std::array<TLapTiltas, 10> tiltasok{};
    tiltasok.fill(TLapTiltas::UresHely);
    tiltasok[0] = TLapTiltas::Nincs;
    tiltasok[1] = TLapTiltas::SzintKell;
    ablak.Naplo.clear();
    asztal.SajatLapra(tiltasok);
    EXPECT_THAT(ablak.Naplo, ElementsAre("allapot 0 Te jössz!", "figyelem"));
    EXPECT_FALSE(m.Tiltott(1));
    EXPECT_TRUE(m.Tiltott(2));
    EXPECT_FALSE(m.Tiltott(3));

    ablak.Naplo.clear();
    // A playable own card and another seat's card give no message; only the forbidden own card
    // explains itself in panel 0.
    asztal.LapKattintas(301);
    asztal.LapKattintas(201);
    EXPECT_TRUE(ablak.Naplo.empty());
    asztal.LapKattintas(302);
    EXPECT_THAT(ablak.Naplo, ElementsAre("allapot 0 Színre színt kell adni."));

    // The own card on its way to the trick ends the turn; the connection state is back.
    ablak.Naplo.clear();
    asztal.LapDob(3, 1, "As");
    Vegig();
    // One entry is expected: the end of the turn removes both the prompt and the reason shown over
    // it. The dimming goes with them.
    EXPECT_THAT(ablak.Naplo, ElementsAre("allapot 0 Csatlakozva"));
    EXPECT_FALSE(m.SajatKor);
    EXPECT_FALSE(m.Tiltott(2));
}

}  // namespace
}  // namespace tippkaro
