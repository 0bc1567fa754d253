/*
 * Checks the key reader on texts in memory, then loading and saving on real files in a temporary
 * folder. The reader cases come from one table and compare both the final state and the keys. The
 * file tests save, disturb the target or the process (permissions, links, resource limits, folders
 * in the way) and then look at three things: the returned error text, the bytes left in the target
 * and the number of entries in the folder.
 */
#include "treeshow/app/savfajl.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "testsupport/ideiglenesmappa.h"
#include "treeshow/app/savolvaso.h"

namespace treeshow {
namespace {

using Kulcsok = std::vector<std::string>;

// For an invalid case kulcsok must be empty, because the reader drops the keys it has already
// collected when it meets a bad line.
struct OlvasasEset {
    const char* nev;
    std::string tartalom;
    bool ervenyes;
    Kulcsok kulcsok;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name where it would
// otherwise dump the bytes of the struct.
void PrintTo(const OlvasasEset& eset, std::ostream* ki) {
    *ki << eset.nev;
}

// sorok(3) gives "0\r\n1\r\n2\r\n". Up to db = 100 each line is a valid key, since the largest is
// then 99.
std::string sorok(int db) {
    std::string s;
    for (int i = 0; i < db; ++i) s += std::to_string(i) + "\r\n";
    return s;
}

// The keys that the reader should return for sorok(db), as long as db is not above the limit of
// 30.
Kulcsok szamok(int db) {
    Kulcsok k;
    for (int i = 0; i < db; ++i) k.push_back(std::to_string(i));
    return k;
}

class SavOlvasasTeszt : public testing::TestWithParam<OlvasasEset> {};

TEST_P(SavOlvasasTeszt, ErtelmeziATartalmat) {
    const auto& eset = GetParam();
    const SavOlvaso olvaso = SavOlvaso::olvas(eset.tartalom);
    EXPECT_EQ(olvaso.allapot(), eset.ervenyes ? SavOlvaso::Allapot::Kesz : SavOlvaso::Allapot::Hibas);
    EXPECT_EQ(olvaso.kulcsok(), eset.kulcsok);
}

// In "HarmincEgySor" the lines run from 0 to 30: the reader is done after "29", the thirtieth key,
// and "30" is never looked at. For the same reason "xyz" after thirty lines does no harm. Ctrl+Z
// closes a line already begun, so "2\x1A" still yields "2", while at the very start it yields a
// valid empty list. The literals are split after \x1A because a hexadecimal escape would swallow
// following characters such as "abc" or "10".
INSTANTIATE_TEST_SUITE_P(
    Esetek, SavOlvasasTeszt,
    testing::Values(OlvasasEset{"CrLf", "10\r\n20\r\n30\r\n5\r\n", true, {"10", "20", "30", "5"}},
                    OlvasasEset{"CsakLf", "10\n20\n07\n", true, {"10", "20", "07"}},
                    OlvasasEset{"VegenNincsSortores", "10\r\n20", true, {"10", "20"}},
                    OlvasasEset{"Ures", "", true, {}},
                    OlvasasEset{"HarmincEgySor", sorok(31), true, szamok(30)},
                    OlvasasEset{"HarmincadikUtanHibasSor", sorok(30) + "xyz\r\n", true, szamok(30)},
                    OlvasasEset{"Szaz", "10\r\n100\r\n20\r\n", false, {}},
                    OlvasasEset{"BetusKulcs", "10\r\n7a\r\n", false, {}},
                    OlvasasEset{"UresSorKozben", "10\r\n\r\n20\r\n", false, {}},
                    OlvasasEset{"UresSorAVegen", "10\r\n20\r\n\r\n", false, {}},
                    OlvasasEset{"SzokozosSor", "10\r\n 5\r\n", false, {}},
                    OlvasasEset{"MaganyosCrElmarad", "1\r2\r\n3\r\n", true, {"12", "3"}},
                    OlvasasEset{"MaganyosCrAKulcsVegen", "4\r\n5\r", true, {"4", "5"}},
                    OlvasasEset{"CtrlZLezarja",
                                std::string("10\r\n20\r\n\x1A"
                                            "abc\r\n"),
                                true,
                                {"10", "20"}},
                    OlvasasEset{"CtrlZSorKozben",
                                std::string("10\r\n2\x1A"
                                            "x"),
                                true,
                                {"10", "2"}},
                    OlvasasEset{"CtrlZAzElejen",
                                std::string("\x1A"
                                            "10\r\n"),
                                true,
                                {}}),
    [](const testing::TestParamInfo<OlvasasEset>& eset) { return std::string(eset.param.nev); });

// The reader must carry its half-read line from one call to the next: "2", CR and "0" arrive in
// three calls and still make the key "20".
TEST(SavOlvaso, ApronkentOlvasvaUgyanaz) {
    const std::string tartalom = "10\r\n2\r0\r\n7\n";
    SavOlvaso olvaso;
    for (char c : tartalom) olvaso.adag(std::string_view(&c, 1));
    olvaso.vege();
    EXPECT_EQ(olvaso.kulcsok(), (Kulcsok{"10", "20", "7"}));
}

TEST(SavOlvaso, TartalomCrLfSorvegekkel) {
    EXPECT_EQ(savTartalom({"10", "07", "5"}), "10\r\n07\r\n5\r\n");
    EXPECT_EQ(savTartalom({}), "");
}

// Gives each test a folder of its own, so that counting its entries shows what a save left behind.
class SavFajlTeszt : public testing::Test {
protected:
    // The folder may have been made read-only by a test.
    void TearDown() override { std::filesystem::permissions(mappa_, std::filesystem::perms::owner_all); }
    std::string ut(const std::string& nev) const { return (mappa_ / nev).string(); }
    // Returns the raw bytes, line ends included. A file that cannot be opened gives an empty text.
    static std::string tartalma(const std::string& ut) {
        std::ifstream be(ut, std::ios::binary);
        std::stringstream ss;
        ss << be.rdbuf();
        return ss.str();
    }
    // Counts the direct entries only; the content of a subfolder is not included.
    std::size_t fajlokSzama() const {
        return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(mappa_), {}));
    }

    ::teszt::IdeiglenesMappa ideiglenes_;
    // Initialised from ideiglenes_, so it must stay declared after it.
    std::filesystem::path mappa_ = ideiglenes_.ut();
};

// The key "07" shows that keys travel as text: a conversion to numbers would lose the leading
// zero.
TEST_F(SavFajlTeszt, MentesEsBetoltesOdaVissza) {
    const Kulcsok kulcsok{"10", "20", "30", "5", "07"};
    ASSERT_EQ(savMent(ut("fa.sav"), kulcsok), std::nullopt);
    EXPECT_EQ(tartalma(ut("fa.sav")), "10\r\n20\r\n30\r\n5\r\n07\r\n");
    const SavBetoltes betoltes = savBetolt(ut("fa.sav"));
    EXPECT_EQ(betoltes.eredmeny, SavBetoltes::Eredmeny::Rendben);
    EXPECT_EQ(betoltes.kulcsok, kulcsok);
    EXPECT_EQ(fajlokSzama(), 1u) << "no temporary file may stay behind";
}

TEST_F(SavFajlTeszt, FelulirasMegtartjaAJogokat) {
    ASSERT_EQ(savMent(ut("fa.sav"), {"1"}), std::nullopt);
    ::chmod(ut("fa.sav").c_str(), 0640);
    ASSERT_EQ(savMent(ut("fa.sav"), {"2", "3"}), std::nullopt);
    EXPECT_EQ(tartalma(ut("fa.sav")), "2\r\n3\r\n");
    struct stat adatok {};
    ASSERT_EQ(::stat(ut("fa.sav").c_str(), &adatok), 0);
    // The mask 07777 removes the file type bits from st_mode and leaves the permission bits to
    // compare.
    EXPECT_EQ(adatok.st_mode & 07777, 0640u);
}

// The link's target is a relative name, resolved from the folder of the link. Saving must follow
// it: replacing the link itself would leave "1" in valodi.sav.
TEST_F(SavFajlTeszt, LinkenAtACelfajltIrjaFelul) {
    ASSERT_EQ(savMent(ut("valodi.sav"), {"1"}), std::nullopt);
    std::filesystem::create_symlink("valodi.sav", mappa_ / "link.sav");
    ASSERT_EQ(savMent(ut("link.sav"), {"2"}), std::nullopt);
    EXPECT_TRUE(std::filesystem::is_symlink(mappa_ / "link.sav"));
    EXPECT_EQ(tartalma(ut("valodi.sav")), "2\r\n");
}

// The two good lines before "7a" must not come through as a partial result.
TEST_F(SavFajlTeszt, HibasSorEgeszFajltElutasitja) {
    std::ofstream(ut("rossz.sav"), std::ios::binary) << "10\r\n20\r\n7a\r\n";
    const SavBetoltes betoltes = savBetolt(ut("rossz.sav"));
    EXPECT_EQ(betoltes.eredmeny, SavBetoltes::Eredmeny::HibasSor);
    EXPECT_TRUE(betoltes.kulcsok.empty());
}

TEST_F(SavFajlTeszt, HianyzoFajlHibajaMegnevaziAFajlt) {
    const SavBetoltes betoltes = savBetolt(ut("nincs.sav"));
    EXPECT_EQ(betoltes.eredmeny, SavBetoltes::Eredmeny::NemOlvashato);
    EXPECT_NE(betoltes.hiba.find(ut("nincs.sav")), std::string::npos);
    EXPECT_NE(betoltes.hiba.find("nem létezik"), std::string::npos);
}

TEST_F(SavFajlTeszt, MappaNemOlvashatoFajlkent) {
    const SavBetoltes betoltes = savBetolt(mappa_.string());
    EXPECT_EQ(betoltes.eredmeny, SavBetoltes::Eredmeny::NemOlvashato);
    EXPECT_NE(betoltes.hiba.find("mappáé"), std::string::npos);
}

// The temporary file cannot be created (no file descriptor is left): the old file stays intact.
TEST_F(SavFajlTeszt, SikertelenMentesNemRontjaElARegiFajlt) {
    ASSERT_EQ(savMent(ut("fa.sav"), {"10", "20"}), std::nullopt);
    // Every descriptor below the lowest free one is taken, so a limit there leaves none.
    const int szabad = ::open("/dev/null", O_RDONLY);
    // open() returns the lowest free number, which is what the limit below relies on.
    ASSERT_GE(szabad, 0);
    ::close(szabad);
    rlimit regi{};
    ::getrlimit(RLIMIT_NOFILE, &regi);
    rlimit szuk = regi;
    // The limit is one above the highest number allowed: with szabad = 7 only 0 to 6 may be used,
    // and those are taken.
    szuk.rlim_cur = static_cast<rlim_t>(szabad);
    ::setrlimit(RLIMIT_NOFILE, &szuk);
    // Only the save runs under the limit. It is lifted before the checks, since reading the file
    // back and listing the folder need descriptors themselves.
    const auto hiba = savMent(ut("fa.sav"), {"1", "2", "3"});
    ::setrlimit(RLIMIT_NOFILE, &regi);
    ASSERT_TRUE(hiba.has_value());
    EXPECT_NE(hiba->find(ut("fa.sav")), std::string::npos);
    EXPECT_EQ(tartalma(ut("fa.sav")), "10\r\n20\r\n");
    EXPECT_EQ(fajlokSzama(), 1u);
}

// Writing stops half-way (the file size limit stands in for a full disk): the old file stays intact.
TEST_F(SavFajlTeszt, FelbeszakadtIrasUtanMegmaradARegiFajl) {
    ASSERT_EQ(savMent(ut("fa.sav"), {"10", "20"}), std::nullopt);
    // The default action of SIGXFSZ ends the process; when it is ignored, the write that passes
    // the limit returns an error.
    const auto regiJelzes = std::signal(SIGXFSZ, SIG_IGN);
    rlimit regi{};
    ::getrlimit(RLIMIT_FSIZE, &regi);
    rlimit szuk = regi;
    // The thirty keys make 10 * 3 + 20 * 4 = 110 bytes, so the writing cannot finish within 10.
    szuk.rlim_cur = 10;
    ::setrlimit(RLIMIT_FSIZE, &szuk);
    const auto hiba = savMent(ut("fa.sav"), szamok(30));
    ::setrlimit(RLIMIT_FSIZE, &regi);
    std::signal(SIGXFSZ, regiJelzes);
    ASSERT_TRUE(hiba.has_value());
    EXPECT_NE(hiba->find(ut("fa.sav")), std::string::npos);
    EXPECT_NE(hiba->find("túl nagy"), std::string::npos);
    EXPECT_EQ(tartalma(ut("fa.sav")), "10\r\n20\r\n");
    EXPECT_EQ(fajlokSzama(), 1u);
}

// Renaming a file over another depends on the rights of the folder, not of the replaced file, so a
// saver working that way has to look at the mode 0444 itself.
TEST_F(SavFajlTeszt, CsakOlvashatoFajltNemIrFelul) {
    ASSERT_EQ(savMent(ut("fa.sav"), {"10"}), std::nullopt);
    ::chmod(ut("fa.sav").c_str(), 0444);
    ASSERT_TRUE(savMent(ut("fa.sav"), {"1"}).has_value());
    EXPECT_EQ(tartalma(ut("fa.sav")), "10\r\n");
}

// The written temporary file cannot take the target's place (a folder stands there): it is
// removed and the folder keeps its content.
TEST_F(SavFajlTeszt, MappaHelyereNemMent) {
    // The folder counts as the single entry at the end; bent.txt inside it is not counted.
    std::filesystem::create_directory(mappa_ / "fa.sav");
    std::ofstream(ut("fa.sav/bent.txt")) << "x";
    const auto hiba = savMent(ut("fa.sav"), {"1"});
    ASSERT_TRUE(hiba.has_value());
    EXPECT_NE(hiba->find(ut("fa.sav")), std::string::npos);
    EXPECT_NE(hiba->find("mappáé"), std::string::npos);
    EXPECT_EQ(tartalma(ut("fa.sav/bent.txt")), "x");
    EXPECT_EQ(fajlokSzama(), 1u) << "no temporary file may stay behind";
}

TEST_F(SavFajlTeszt, HosszuNevuFajltIsMent) {
    // The name has 246 + 4 = 250 characters. With the usual limit of 255 bytes, a temporary name
    // made by adding more than 5 to it would be refused.
    const std::string nev = std::string(246, 'a') + ".sav";
    ASSERT_EQ(savMent(ut(nev), {"1"}), std::nullopt);
    EXPECT_EQ(tartalma(ut(nev)), "1\r\n");
    EXPECT_EQ(fajlokSzama(), 1u);
}

// Opening a FIFO for reading normally blocks until a writer comes, and /dev/zero never ends. The
// expected result is NemOlvashato, not HibasSor, although the first zero byte would already make
// an invalid line.
TEST_F(SavFajlTeszt, EszkozEsCsoNemAkasztjaMeg) {
    ASSERT_EQ(::mkfifo(ut("cso.sav").c_str(), 0600), 0);
    for (const std::string& ut : {std::string("/dev/zero"), this->ut("cso.sav")}) {
        const SavBetoltes betoltes = savBetolt(ut);
        EXPECT_EQ(betoltes.eredmeny, SavBetoltes::Eredmeny::NemOlvashato) << ut;
        EXPECT_NE(betoltes.hiba.find("Nem közönséges fájl."), std::string::npos) << ut;
    }
}

TEST_F(SavFajlTeszt, NemLetezoMappabaNemMent) {
    const auto hiba = savMent(ut("nincs/fa.sav"), {"1"});
    ASSERT_TRUE(hiba.has_value());
    EXPECT_NE(hiba->find("nem létezik"), std::string::npos);
}

}  // namespace
}  // namespace treeshow
