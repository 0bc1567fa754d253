/*
 * Checks the settings table and its 128-byte records, from single bytes up to files on disk. The
 * record tests fix where each colour, size and font value lies, and the file tests rely on that
 * layout when they look at offsets in a saved file. Each file test works in a temporary folder: it
 * saves or plants a file, loads it into a table and compares. Load and save hand back an optional
 * message, so a false result means that nothing is reported, which also covers loading a missing
 * file.
 */
#include "viruraro_core/trajzbeallitasok.h"
#include "testsupport/ideiglenesmappa.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

using namespace viruraro;

namespace {

std::string Tartalom(const std::filesystem::path& p) {
    std::ifstream be(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(be), std::istreambuf_iterator<char>()};
}

// Goes through uint8_t because plain char may be signed: a stored 0xFF would otherwise compare as
// -1.
std::uint8_t B(const std::string& s, std::size_t i) {
    return static_cast<std::uint8_t>(s[i]);
}

class BeallitasFajlTeszt : public testing::Test {
protected:
    teszt::IdeiglenesMappa ideiglenes;
    std::filesystem::path mappa = ideiglenes.ut();
};

TEST(RajzRekord, DefaultRecordByteLayout) {
    const auto r = AlapRekord();
    TRajzRekord::TBajtok vart{};
    vart[0] = vart[1] = vart[124] = 2;
    const std::uint8_t meretek[6] = {1, 5, 5, 1, 3, 3};
    // Six 8-byte entries start at byte 4, with the colour in the first four bytes and the size in
    // the fifth: entry 2 has its colour at 20 and its size at 24.
    for (int jel = 0; jel < 6; ++jel) {
        vart[4 + 8 * jel] = vart[5 + 8 * jel] = vart[6 + 8 * jel] = 0x80;  // grey, little-endian
        vart[8 + 8 * jel] = meretek[jel];
    }
    vart[56] = 1;  // character set
    const std::string nev = "MS Sans Serif";
    vart[57] = static_cast<std::uint8_t>(nev.size());
    std::copy(nev.begin(), nev.end(), vart.begin() + 58);
    vart[112] = 8;  // height, colour 0 at 108..111
    EXPECT_EQ(r.bajtok, vart);
}

TEST(RajzRekord, FontFieldsRoundTripAndKeepTrailingBytes) {
    auto r = AlapRekord();
    r.bajtok[100] = 0xAB;  // beyond the new name's end: not significant, kept
    // The name has nine letters but takes 13 bytes in UTF-8, so the length of 9 checked below
    // shows the conversion to a one-byte code page.
    const TBetu betu{238, "Árvíztűrő", 0x00112233, -13, 0b1011};
    BetubolRekord(betu, r);
    EXPECT_EQ(RekordbolBetu(r), betu);
    EXPECT_EQ(r.bajtok[57], 9);  // one byte per Hungarian letter
    EXPECT_EQ(r.bajtok[58], 0xC1);
    EXPECT_EQ(r.bajtok[100], 0xAB);
    // The height is a signed 32-bit little-endian number: -13 is 0xFFFFFFF3, hence F3 at 112 and
    // FF at 115.
    EXPECT_EQ(r.bajtok[112], 0xF3);  // -13
    EXPECT_EQ(r.bajtok[115], 0xFF);
    EXPECT_EQ(r.BetuSzin(), 0x00112233u);

    // The name field holds 50 bytes, 58 to 107. A longer name is cut there, or it would run into
    // the colour at 108.
    BetubolRekord({1, std::string(60, 'x'), 0, 8, 0}, r);
    EXPECT_EQ(RekordbolBetu(r).nev, std::string(50, 'x'));
    r.bajtok[57] = 200;  // a broken length byte reads no further than the field
    EXPECT_EQ(RekordbolBetu(r).nev.size(), 50u);
}

TEST_F(BeallitasFajlTeszt, FirstStartCreatesDefaultFile) {
    for (const auto& [sorok, nev] : {std::pair{12, "CfgDefault"}, std::pair{2, "CfgDefault.set"}}) {
        TRajzBeallitasok t(sorok);
        ASSERT_FALSE(t.IndulasiBetoltes(mappa, nev));
        EXPECT_EQ(t.BeallitasFajl, nev);
        const auto s = Tartalom(mappa / nev);
        ASSERT_EQ(s.size(), 128u * sorok);
        for (int i = 0; i < sorok; ++i) {
            EXPECT_EQ(B(s, 128 * i), 2);
            EXPECT_EQ(B(s, 128 * i + 1), 2);
            EXPECT_EQ(B(s, 128 * i + 124), 2);
        }
        // row 1: current point colour red (entry 1 at 12), label colour red (108)
        EXPECT_EQ(s.substr(12, 4), std::string("\xFF\0\0\0", 4));
        EXPECT_EQ(s.substr(108, 4), std::string("\xFF\0\0\0", 4));
        // row 2: current segment colour blue (entry 4 at 128 + 36), label colour blue
        EXPECT_EQ(s.substr(128 + 36, 4), std::string("\0\0\xFF\0", 4));
        EXPECT_EQ(s.substr(128 + 108, 4), std::string("\0\0\xFF\0", 4));
        EXPECT_EQ(t.Sor(1).JelSzin(Aktualis), 0xFFu);
    }
}

TEST_F(BeallitasFajlTeszt, ExistingFileIsLoadedNotOverwritten) {
    std::string sajat(1536, '\0');
    // Multiplying by the odd 7 gives 256 consecutive bytes 256 different values, so a byte taken
    // from the neighbouring record does not pass.
    for (std::size_t i = 0; i < sajat.size(); ++i) sajat[i] = static_cast<char>(i * 7);
    std::ofstream(mappa / "CfgDefault", std::ios::binary) << sajat;
    TRajzBeallitasok t(12);
    ASSERT_FALSE(t.IndulasiBetoltes(mappa, "CfgDefault"));
    // Rows count from 1, so row 3 starts at 256; byte 261 holds 261 * 7 = 1827, which is 35 modulo
    // 256.
    EXPECT_EQ(t.Sor(3).bajtok[5], static_cast<std::uint8_t>((256 + 5) * 7));
    ASSERT_FALSE(t.BeallitasMentes(mappa / "masolat.cfg"));
    EXPECT_EQ(Tartalom(mappa / "masolat.cfg"), sajat);  // byte for byte, reserved bytes too
}

TEST_F(BeallitasFajlTeszt, MissingFileGivesPlainRecordsSilently) {
    TRajzBeallitasok t(12);
    t.AlapBeallitas();
    EXPECT_FALSE(t.BeallitasBetoltes(mappa / "nincs"));
    for (int sor = 1; sor <= 12; ++sor) EXPECT_EQ(t.Sor(sor), AlapRekord()) << sor;
    // A folder of that name cannot be opened as a file either.
    std::filesystem::create_directory(mappa / "mappa.cfg");
    t.AlapBeallitas();
    EXPECT_FALSE(t.BeallitasBetoltes(mappa / "mappa.cfg"));
    for (int sor = 1; sor <= 12; ++sor) EXPECT_EQ(t.Sor(sor), AlapRekord()) << sor;
}

TEST_F(BeallitasFajlTeszt, ShortFileFillsWholeRecordsAndReports) {
    TRajzBeallitasok ketsoros(2);
    ketsoros.Sor(1).SetJelMeret(0, 9);
    ketsoros.Sor(2).SetJelMeret(3, 7);
    ASSERT_FALSE(ketsoros.BeallitasMentes(mappa / "ket.set"));
    // The file is now 356 bytes: two whole records and 100 bytes of a third. Those reach row 3's
    // first size byte at 264, so applying them would turn the 4 expected below into 'z'.
    std::ofstream(mappa / "ket.set", std::ios::binary | std::ios::app) << std::string(100, 'z');

    TRajzBeallitasok t(12);
    t.Sor(3).SetJelMeret(0, 4);
    const auto hiba = t.BeallitasBetoltes(mappa / "ket.set");
    ASSERT_TRUE(hiba);
    EXPECT_NE(hiba->find("túl rövid"), std::string::npos);
    EXPECT_EQ(t.Sor(1).JelMeret(0), 9);
    EXPECT_EQ(t.Sor(2).JelMeret(3), 7);
    EXPECT_EQ(t.Sor(3).JelMeret(0), 4);  // the half record is not applied

    // A 1536-byte file loads into a two-row table by its first two records.
    ASSERT_FALSE(t.BeallitasMentes(mappa / "tizenketto"));
    TRajzBeallitasok f(2);
    EXPECT_FALSE(f.BeallitasBetoltes(mappa / "tizenketto"));
    EXPECT_EQ(f.Sor(1), t.Sor(1));
}

TEST_F(BeallitasFajlTeszt, FailedWriteReportsAndKeepsTable) {
    TRajzBeallitasok t(12);
    t.AlapBeallitas();
    const auto elotte = t;
    const auto hiba = t.BeallitasMentes(mappa / "nincs_ilyen_mappa" / "x.cfg");
    ASSERT_TRUE(hiba);
    EXPECT_NE(hiba->find("A fájl nem menthető: " + (mappa / "nincs_ilyen_mappa" / "x.cfg").string()),
              std::string::npos);
    EXPECT_EQ(t, elotte);
}

TEST_F(BeallitasFajlTeszt, FailedReplaceLeavesNoPartialFileBehind) {
    TRajzBeallitasok t(12);
    std::filesystem::create_directory(mappa / "mappa.cfg");
    ASSERT_TRUE(t.BeallitasMentes(mappa / "mappa.cfg"));
    EXPECT_TRUE(std::filesystem::is_directory(mappa / "mappa.cfg"));
    // Nothing but the folder itself: no written-beside copy is left over.
    EXPECT_EQ(
        std::distance(std::filesystem::directory_iterator(mappa), std::filesystem::directory_iterator()), 1);

    std::ofstream(mappa / "regi.cfg", std::ios::binary) << "regi";
    ASSERT_FALSE(t.BeallitasMentes(mappa / "regi.cfg"));
    EXPECT_EQ(std::filesystem::file_size(mappa / "regi.cfg"), 1536u);
    EXPECT_EQ(
        std::distance(std::filesystem::directory_iterator(mappa), std::filesystem::directory_iterator()), 2);
}

TEST_F(BeallitasFajlTeszt, APipeGivesPlainRecordsAtOnce) {
    // Opening a pipe for reading normally blocks until someone opens it for writing, and nobody
    // does here, so a load that simply opened it would hang the test.
    ASSERT_EQ(::mkfifo((mappa / "CfgDefault").c_str(), 0600), 0);
    TRajzBeallitasok t(12);
    t.AlapBeallitas();
    EXPECT_FALSE(t.BeallitasBetoltes(mappa / "CfgDefault"));
    for (int sor = 1; sor <= 12; ++sor) EXPECT_EQ(t.Sor(sor), AlapRekord()) << sor;
}

// A huge sparse file costs only the table's own size.
TEST_F(BeallitasFajlTeszt, AHugeFileIsReadOnlyAsFarAsTheTable) {
    TRajzBeallitasok t(2);
    t.Sor(2).SetJelMeret(1, 6);
    ASSERT_FALSE(t.BeallitasMentes(mappa / "CfgDefault"));
    // The part added to reach 1 TiB reads as zeros. The shift is done in uintmax_t because 1 << 40
    // does not fit an int.
    std::filesystem::resize_file(mappa / "CfgDefault", std::uintmax_t{1} << 40);
    TRajzBeallitasok olvasott(2);
    EXPECT_FALSE(olvasott.BeallitasBetoltes(mappa / "CfgDefault"));
    EXPECT_EQ(olvasott, t);
}

TEST_F(BeallitasFajlTeszt, ASaveKeepsTheLinkAndTheMode) {
    std::filesystem::create_directory(mappa / "valodi");
    std::ofstream(mappa / "valodi" / "CfgDefault", std::ios::binary) << "regi";
    std::filesystem::permissions(mappa / "valodi" / "CfgDefault",
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // The link target is relative, so it is resolved from the folder of the link and not from the
    // working directory. A save that moved a new file onto the link's own name would replace the
    // link and leave the old file as it was.
    std::filesystem::create_symlink("valodi/CfgDefault", mappa / "CfgDefault");
    TRajzBeallitasok t(12);
    t.AlapBeallitas();
    ASSERT_FALSE(t.BeallitasMentes(mappa / "CfgDefault"));
    EXPECT_TRUE(std::filesystem::is_symlink(mappa / "CfgDefault"));
    EXPECT_EQ(std::filesystem::file_size(mappa / "valodi" / "CfgDefault"), 1536u);
    EXPECT_EQ(std::filesystem::status(mappa / "valodi" / "CfgDefault").permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // A read-only file is refused and stays.
    std::filesystem::permissions(mappa / "valodi" / "CfgDefault", std::filesystem::perms::owner_read);
    // Moving a file over another needs write access to the folder, not to the file, so the system
    // alone would not stop such a save; the refusal has to come from looking at the mode.
    const auto hiba = t.BeallitasMentes(mappa / "CfgDefault");
    ASSERT_TRUE(hiba);
    EXPECT_NE(hiba->find("csak olvasható"), std::string::npos);
}

TEST_F(BeallitasFajlTeszt, RandomFilesNeverCrash) {
    std::mt19937 gen(7);
    for (int kor = 0; kor < 50; ++kor) {
        std::string s(gen() % 3000, '\0');
        for (auto& c : s) c = static_cast<char>(gen());
        std::ofstream(mappa / "v", std::ios::binary | std::ios::trunc) << s;
        TRajzBeallitasok t(12);
        const auto hiba = t.BeallitasBetoltes(mappa / "v");
        // Unlike a missing file, an existing one below 12 * 128 = 1536 bytes is an error, down to
        // an empty one. The lengths drawn, 0 to 2999, fall on both sides of that limit.
        EXPECT_EQ(!hiba, s.size() >= 1536);
        // Random length bytes reach the font decoder here. The results are dropped, since the
        // point is that decoding copes with whatever the record holds.
        for (int sor = 1; sor <= 12; ++sor) RekordbolBetu(t.Sor(sor));
    }
}

}  // namespace
