/*
 * Pins down the wire format byte by byte: a keyword, fields each led by 0x1e, and 0x03 at the end.
 * UzenetEpit builds messages, UzenetBont parses them back into a TUzenet, and the typed getters of
 * TUzenet read numbers, flags, seats and text from its fields. SzabalyokUzenet and
 * SzabalyokBontasa do the same for the game rules, with range checks. TUzenetVago comes before
 * parsing: it collects socket reads, hands out whole messages with their terminator and gives up
 * when an unfinished one grows too long.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "tippkaro/net/jelszokivonat.h"
#include "tippkaro/net/kulcsszavak.h"
#include "tippkaro/net/szabalyokuzenet.h"
#include "tippkaro/net/tuzenet.h"
#include "tippkaro/net/tuzenetvago.h"

namespace tippkaro {
namespace {

using namespace std::string_literals;

// Drains the splitter: Kovetkezo hands out one message per call and an empty optional when no
// complete one is left. An unfinished tail stays inside for the next Hozzaad.
std::vector<std::string> Kiszed(TUzenetVago& vago) {
    std::vector<std::string> uzenetek;
    while (auto uzenet = vago.Kovetkezo()) uzenetek.push_back(*uzenet);
    return uzenetek;
}

TEST(UzenetEpitTest, BajtPontosPeldak) {
    const std::string vallalt = UzenetEpit(Kulcsszo::VALLALT, {"2", "3"});
    // The literals are cut after each control byte because a hex escape takes in all hex digits
    // that follow: "\x1e2" would be one character, not a separator and a 2.
    EXPECT_EQ(vallalt, "VALLALT\x1e"s + "2\x1e" + "3\x03");
    // Seven letters, two separators, two digits and the terminator.
    EXPECT_EQ(vallalt.size(), 12u);
    // An empty digest still takes its place as two separators in a row, so the protocol number
    // stays in field 3.
    EXPECT_EQ(UzenetEpit(Kulcsszo::BELEP, {"Peti", JelszoKivonat(""), ProtokollVerzio}),
              "BELEP\x1e"s + "Peti\x1e\x1e" + "3\x03");
    EXPECT_EQ(UzenetEpit(Kulcsszo::JATEKINDUL), "JATEKINDUL\x03");
    EXPECT_EQ(UzenetEpit(Kulcsszo::SZABALYOK, {SzamMezo(0), JelzoMezo(true), JelzoMezo(false), SzamMezo(2),
                                               SzamMezo(5), SzamMezo(-2), JelzoMezo(false)}),
              "SZABALYOK\x1e"s + "0\x1e" + "1\x1e" + "0\x1e" + "2\x1e" + "5\x1e" + "-2\x1e" + "0\x03");
}

TEST(UzenetEpitTest, VezerloBajtAMezobenNemToriAKeretet) {
    // Control bytes are dropped from the field, not escaped. Left in, the 0x03 would end the
    // message after "a" and the 0x1e would start a second field.
    const std::string chat = UzenetEpit(Kulcsszo::CHAT, {"a\x03"
                                                         "b\x1e"
                                                         "c"});
    EXPECT_EQ(chat, "CHAT\x1e"s + "abc\x03");
}

TEST(UzenetBontTest, KulcsszoMezokEsHianyzoMezo) {
    const auto uzenet = UzenetBont("LAPDOB\x1e"s + "3\x1e" + "7\x1e" + "Qh\x03");
    ASSERT_TRUE(uzenet);
    EXPECT_EQ(uzenet->Kulcsszo, "LAPDOB");
    EXPECT_EQ(uzenet->Mezok, (std::vector<std::string>{"3", "7", "Qh"}));
    // Fields count from 1, so 0 and 4 are both outside this three-field message. Both read as
    // empty text instead of failing, which lets callers ask for a field without checking the count
    // first.
    EXPECT_EQ(uzenet->Mezo(4), "");
    EXPECT_EQ(uzenet->Mezo(0), "");
    // The terminator is optional for the parser, and the empty middle field is kept.
    const auto ures = UzenetBont("BELEP\x1e"s + "Peti\x1e\x1e" + "3");
    ASSERT_TRUE(ures);
    EXPECT_EQ(ures->Mezok, (std::vector<std::string>{"Peti", "", "3"}));
    const auto mezoNelkul = UzenetBont("KIVAGY\x03");
    ASSERT_TRUE(mezoNelkul);
    EXPECT_TRUE(mezoNelkul->Mezok.empty());
}

TEST(UzenetBontTest, ErvenytelenKulcsszoEsTulSokMezo) {
    // Refused keywords: empty, too short, lower case, with a space inside, too long at 17 letters,
    // and missing in front of a field.
    for (const std::string& rossz : {""s, "AB"s, "vallalt"s, "VALL ALT"s, "TULHOSSZUKULCSSZO"s,
                                     "\x1e"
                                     "1"s}) {
        SCOPED_TRACE(rossz);
        EXPECT_FALSE(UzenetBont(rossz + "\x03"));
    }
    EXPECT_TRUE(UzenetBont("KAPCS_OK\x03"));
    // Ten fields are the most a message may carry; the eleventh makes the whole message invalid,
    // not just the extra field.
    std::string tiz = "CHAT";
    for (int i = 0; i < 10; ++i)
        tiz +=
            "\x1e"
            "x";
    EXPECT_TRUE(UzenetBont(tiz + "\x03"));
    EXPECT_FALSE(UzenetBont(tiz + "\x1e"
                                  "x\x03"));
}

TEST(TUzenetTest, SzamJelzoEsSzekMezok) {
    struct Eset {
        std::string mezo;
        std::optional<int> szam;
    };
    // The whole field must be a number: an optional minus and digits, with no plus sign, space or
    // trailing text. "1234567890" would fit in an int but is refused, so the length of the field
    // is limited as well.
    const Eset esetek[] = {{"3", 3},
                           {"0", 0},
                           {"-2", -2},
                           {"10", 10},
                           {"", std::nullopt},
                           {"3a", std::nullopt},
                           {"+3", std::nullopt},
                           {" 3", std::nullopt},
                           {"-", std::nullopt},
                           {"1.5", std::nullopt},
                           {"1234567890", std::nullopt}};
    for (const auto& eset : esetek) {
        SCOPED_TRACE(eset.mezo);
        const TUzenet uzenet{"VALLALOK", {eset.mezo}};
        EXPECT_EQ(uzenet.Szam(1), eset.szam);
    }
    // A flag is true for exactly "1"; anything else, even "True" or "01", reads as false. A seat
    // has to be 1-5, so field 7 with "6" and field 1 with "0" give no seat.
    const TUzenet jelzok{"SZABALYOK", {"0", "1", "True", "", "01", "5", "6"}};
    EXPECT_FALSE(jelzok.Jelzo(1));
    EXPECT_TRUE(jelzok.Jelzo(2));
    EXPECT_FALSE(jelzok.Jelzo(3));
    EXPECT_FALSE(jelzok.Jelzo(4));
    EXPECT_FALSE(jelzok.Jelzo(5));
    EXPECT_EQ(jelzok.Szek(6), 5);
    EXPECT_EQ(jelzok.Szek(7), std::nullopt);
    EXPECT_EQ(jelzok.Szek(1), std::nullopt);
    EXPECT_EQ(jelzok.Szek(3), std::nullopt);
}

TEST(TUzenetTest, MagyarBetukWindows1250enAt) {
    const std::string szoveg = "Árvíztűrő tükörfúrógép: ŐŰ";
    const std::string bajtok = UzenetEpit(Kulcsszo::CHAT, {SzovegMezo(szoveg)});
    // The text starts at byte 5, after "CHAT" and the separator. These ten letters take ten bytes
    // in Windows-1250 but fourteen in UTF-8, so the slice would differ if the conversion were
    // skipped.
    EXPECT_EQ(bajtok.substr(5, 10), "\xc1rv\xedzt\xfbr\xf5 ");
    const auto uzenet = UzenetBont(bajtok);
    ASSERT_TRUE(uzenet);
    EXPECT_EQ(uzenet->Szoveg(1), szoveg);
}

TEST(JelszoKivonatTest, Md5KisbetusHexEsUresJelszo) {
    // No password is not hashed at all: the field stays empty, which lets the host tell "none
    // given" from "wrong".
    EXPECT_EQ(JelszoKivonat(""), "");
    EXPECT_EQ(JelszoKivonat("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(JelszoKivonat("jelszó"), "8690fb265e135a0025657c072681d33f");  // of the Windows-1250 bytes
    EXPECT_EQ(ProtokollVerzio, "3");
}

TEST(SzabalyokUzenetTest, OdaVisszaEsHibasMezok) {
    // AdutRakniKotelezo and the points per trick keep their defaults, which show up below as "1"
    // in field 3 and "2" in field 4.
    JatekSzabalyok sz;
    sz.JatekHossz = 2;
    sz.NyiltLapok = false;
    sz.UtesPontMindenkinek = true;
    sz.BuntetoPont = -10;
    sz.PluszPont = 0;
    const std::string bajtok = SzabalyokUzenet(sz);
    EXPECT_EQ(bajtok,
              "SZABALYOK\x1e"s + "2\x1e" + "0\x1e" + "1\x1e" + "2\x1e" + "0\x1e" + "-10\x1e" + "1\x03");
    EXPECT_EQ(SzabalyokBontasa(*UzenetBont(bajtok)), sz);

    // Flags and numbers fail differently: "True" and "yes" simply turn a flag off, while a bad
    // number refuses the whole message, as in the cases after this one.
    const auto igaznakIrt = SzabalyokBontasa(TUzenet{"SZABALYOK", {"1", "True", "1", "2", "5", "-2", "yes"}});
    ASSERT_TRUE(igaznakIrt);
    EXPECT_FALSE(igaznakIrt->NyiltLapok);
    EXPECT_TRUE(igaznakIrt->AdutRakniKotelezo);
    EXPECT_FALSE(igaznakIrt->UtesPontMindenkinek);
    EXPECT_EQ(igaznakIrt->JatekHossz, 1);

    // In turn: a points field that is no number, a game length of 3 where 0, 1 and 2 are accepted,
    // and a message two fields short.
    EXPECT_FALSE(SzabalyokBontasa(TUzenet{"SZABALYOK", {"1", "1", "1", "2", "x", "-2", "0"}}));
    EXPECT_FALSE(SzabalyokBontasa(TUzenet{"SZABALYOK", {"3", "1", "1", "2", "5", "-2", "0"}}));
    EXPECT_FALSE(SzabalyokBontasa(TUzenet{"SZABALYOK", {"0", "1", "1", "2", "5"}}));
    // Points beyond the dialog's ranges would overflow the scores: per trick, bonus, penalty.
    for (const auto& [utes, plusz, bunteto] : {std::tuple{"11", "5", "-2"},
                                               {"-1", "5", "-2"},
                                               {"555555555", "5", "-2"},
                                               {"2", "11", "-2"},
                                               {"2", "-1", "-2"},
                                               {"2", "5", "-11"},
                                               {"2", "5", "1"}}) {
        EXPECT_FALSE(SzabalyokBontasa(TUzenet{"SZABALYOK", {"0", "1", "1", utes, plusz, bunteto, "0"}}))
            << utes << " " << plusz << " " << bunteto;
    }
    // The limits themselves are allowed: 10 per trick, 10 as bonus and -10 as penalty.
    EXPECT_TRUE(SzabalyokBontasa(TUzenet{"SZABALYOK", {"0", "1", "1", "10", "10", "-10", "1"}}));
}

TEST(TUzenetVagoTest, TobbUzenetEgyOlvasasbanEsDarabolvaErkezo) {
    TUzenetVago vago;
    const std::string a = UzenetEpit(Kulcsszo::VALLALT, {"2", "3"});
    const std::string b = UzenetEpit(Kulcsszo::LAPOT);
    const std::string c = UzenetEpit(Kulcsszo::CHAT, {"szia"});
    // One read brings two whole messages and the first four bytes of a third, "CHAT". Those four
    // are what Meret reports once the whole ones are taken out.
    EXPECT_TRUE(vago.Hozzaad(a + b + c.substr(0, 4)));
    EXPECT_EQ(Kiszed(vago), (std::vector<std::string>{a, b}));
    EXPECT_EQ(vago.Meret(), 4u);
    EXPECT_TRUE(vago.Hozzaad(c.substr(4, 3)));
    EXPECT_TRUE(Kiszed(vago).empty());
    EXPECT_TRUE(vago.Hozzaad(c.substr(7)));
    EXPECT_EQ(Kiszed(vago), (std::vector<std::string>{c}));
    EXPECT_EQ(vago.Meret(), 0u);
    // Byte by byte: every message exactly once, when its terminator comes.
    int uzenetek = 0;
    // A terminator completes a message at once, so draining after each byte gives one message at
    // the end of a and one at the end of b.
    for (char bajt : a + b) {
        vago.Hozzaad(std::string(1, bajt));
        uzenetek += static_cast<int>(Kiszed(vago).size());
    }
    EXPECT_EQ(uzenetek, 2);
}

TEST(TUzenetVagoTest, LezaratlanBajtokKorlata) {
    TUzenetVago vago;
    const std::string kesz = UzenetEpit(Kulcsszo::LAPOT);
    // The finished message doesn't count towards the limit; the unfinished bytes after it do. The
    // tail is one short of the limit here, so the next byte fills it and the one after that
    // overflows.
    EXPECT_TRUE(vago.Hozzaad(kesz + std::string(TUzenetVago::AlapKorlat - 1, 'A')));
    EXPECT_TRUE(vago.Hozzaad("A"));  // exactly at the limit
    EXPECT_FALSE(vago.Tulcsordult());
    EXPECT_FALSE(vago.Hozzaad("A"));
    EXPECT_TRUE(vago.Tulcsordult());
    // The whole message before the flood is still handed out; the flood is gone.
    EXPECT_EQ(Kiszed(vago), std::vector<std::string>{kesz});
    EXPECT_EQ(vago.Meret(), 0u);
    // Overflow is final: even a correct message is refused afterwards, because the splitter no
    // longer knows where a message starts.
    EXPECT_FALSE(vago.Hozzaad(UzenetEpit(Kulcsszo::LAPOT)));
    EXPECT_TRUE(Kiszed(vago).empty());
}

TEST(TUzenetVagoTest, KorlatAzEgeszUzenetreVonatkozikBarhogyDaraboljak) {
    // A ten-byte message over an eight-byte limit, cut by the socket in every way.
    const std::string hosszu = "ABCDEFGHIJ\x03";
    const std::string rovid = "KLM\x03";
    // With a cut at 8 the first call just fits and the second fails when the message goes on; with
    // a cut at 9 the first call fails already. The result is the same: the short message in front
    // comes out, the one behind the flood is lost.
    for (std::size_t vagas = 0; vagas <= hosszu.size(); ++vagas) {
        SCOPED_TRACE(vagas);
        TUzenetVago vago(8);
        const bool elso = vago.Hozzaad(rovid + hosszu.substr(0, vagas));
        const bool masodik = vago.Hozzaad(hosszu.substr(vagas) + rovid);
        EXPECT_FALSE(elso && masodik);
        EXPECT_TRUE(vago.Tulcsordult());
        EXPECT_EQ(Kiszed(vago), std::vector<std::string>{rovid});
    }
    // Messages at the limit pass whether they come whole or in pieces.
    TUzenetVago vago(8);
    // The limit covers the bytes before the terminator, so eight letters and 0x03 pass. The second
    // message is split 4 + 4 over two reads and the third 2 + 6.
    EXPECT_TRUE(vago.Hozzaad("ABCDEFGH\x03" "ABCD"));
    EXPECT_TRUE(vago.Hozzaad("EFGH\x03" "AB"));
    EXPECT_EQ(Kiszed(vago), (std::vector<std::string>{"ABCDEFGH\x03", "ABCDEFGH\x03"}));
    EXPECT_TRUE(vago.Hozzaad("CDEFGH\x03"));
    EXPECT_EQ(Kiszed(vago), std::vector<std::string>{"ABCDEFGH\x03"});
    EXPECT_FALSE(vago.Tulcsordult());
}

}  // namespace
}  // namespace tippkaro
