/*
 * Tests saving and locked updating against real files in a temporary folder: content, mode, links,
 * planted names, failures and threads working at once. Failure cases share one parameterised test,
 * where each case prepares its obstacle, saves and returns the message as a string. Obstacles that
 * would affect the whole test program, such as dropped rights, size limits and mounts, are set up
 * in a child process, which passes its message back.
 */
#include "platform/fajlmentes.h"

#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/fajlolvasas.h"
#include "testsupport/ideiglenesmappa.h"
#include "testsupport/kulonfolyamat.h"

namespace fs = std::filesystem;
using platform::fajlFrissites;
using platform::fajlMentes;
using testing::HasSubstr;

namespace {

// Binary, so "\r\n" is compared byte for byte. A missing file gives an empty string.
std::string Olvas(const fs::path& ut) {
    std::ifstream be(ut, std::ios::binary);
    std::ostringstream tartalom;
    tartalom << be.rdbuf();
    return tartalom.str();
}

// The stream lives only for this statement, so the bytes are written out before the function
// returns.
void Ir(const fs::path& ut, const std::string& tartalom) {
    std::ofstream(ut, std::ios::binary) << tartalom;
}

// The permission bits with the set-id and sticky ones; a failed stat gives 0, which matches no
// expected mode here.
mode_t Mod(const fs::path& ut) {
    struct stat adatok {};
    ::stat(ut.c_str(), &adatok);
    return adatok.st_mode & 07777;
}

// Files of the folder other than the ones named: a failed save leaves no temporary behind.
std::vector<std::string> Tobbi(const fs::path& mappa, const std::vector<std::string>& ismert) {
    std::vector<std::string> nevek;
    for (const auto& elem : fs::directory_iterator(mappa)) {
        const std::string nev = elem.path().filename().string();
        if (std::find(ismert.begin(), ismert.end(), nev) == ismert.end()) nevek.push_back(nev);
    }
    return nevek;
}

// One string for both outcomes, so a child process can return it. "OK" contains no expected
// reason, so an unexpected success fails the case.
std::string Uzenet(const std::optional<std::string>& hiba) {
    return hiba ? *hiba : "OK";
}

// A private tmpfs of `meret` bytes at `hely`, seen only by this (child) process.
bool KisLemez(const fs::path& hely, const char* meret) {
    // Mounting needs privilege; a user without it gets it inside a new user namespace.
    if (::geteuid() != 0 && ::unshare(CLONE_NEWUSER) != 0) return false;
    if (::unshare(CLONE_NEWNS) != 0) return false;
    // Without private propagation the mount below could show up outside this namespace.
    if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
    return ::mount("tmpfs", hely.c_str(), "tmpfs", 0, (std::string("size=") + meret).c_str()) == 0;
}

// Hands out the given names in order. Asking for more than there are throws, so a save that tries
// too often fails the test.
class NevSor : public platform::IdeiglenesNevek {
public:
    explicit NevSor(std::vector<std::string> nevek) : nevek_(std::move(nevek)) {}
    std::string nev(const std::string&, int probalkozas) override {
        return nevek_.at(static_cast<std::size_t>(probalkozas));
    }

private:
    std::vector<std::string> nevek_;
};

}  // namespace

TEST(FajlMentes, NewFileGetsTheContentAndTheUsualMode) {
    teszt::IdeiglenesMappa mappa;
    // The umask belongs to the whole process, so it is fixed for the save and then put back. With
    // 022 a new file's 0666 becomes 0644.
    const mode_t maszk = ::umask(022);
    EXPECT_EQ(fajlMentes(mappa / "uj.txt", "első\r\nmásodik"), std::nullopt);
    ::umask(maszk);
    EXPECT_EQ(Olvas(mappa / "uj.txt"), "első\r\nmásodik");
    EXPECT_EQ(Mod(mappa / "uj.txt"), 0644u);
    EXPECT_THAT(Tobbi(mappa.ut(), {"uj.txt"}), testing::IsEmpty());
}

TEST(FajlMentes, ReplacesTheContentAndKeepsTheMode) {
    // 0664 is the telling case: under a usual umask of 022 it survives only if the mode is set
    // explicitly after the file is created.
    for (const mode_t mod : {0600u, 0640u, 0664u}) {
        teszt::IdeiglenesMappa mappa;
        // Longer than the new text, so any leftover tail would be seen.
        Ir(mappa / "f", std::string(5000, 'x'));
        ::chmod((mappa / "f").c_str(), mod);
        EXPECT_EQ(fajlMentes(mappa / "f", "rövid"), std::nullopt);
        EXPECT_EQ(Olvas(mappa / "f"), "rövid");
        EXPECT_EQ(Mod(mappa / "f"), mod);
    }
}

// Each case leaves the old file as it was, names the file and the reason, and leaves no
// temporary file behind.
struct HibaEset {
    const char* nev;
    std::function<std::string(const fs::path& mappa)> ment;  // prepares and saves "mappa/f"
    const char* ok;
};

// GoogleTest prints a parameter through this, giving the case's name in place of its raw bytes.
void PrintTo(const HibaEset& eset, std::ostream* ki) {
    *ki << eset.nev;
}

class FajlMentesHiba : public testing::TestWithParam<HibaEset> {};

// Saves over a file of 1000 bytes in a subfolder of its own, so a case can change the folder's
// mode or mount over it. A text starting with "SKIP" means the system could not provide the
// obstacle.
TEST_P(FajlMentesHiba, OldFileStaysWhole) {
    teszt::IdeiglenesMappa mappa;
    const fs::path al = mappa / "al";
    fs::create_directory(al);
    const std::string regi(1000, 'r');
    Ir(al / "f", regi);
    const std::string uzenet = GetParam().ment(al);
    if (uzenet.starts_with("SKIP")) GTEST_SKIP() << uzenet;
    EXPECT_THAT(uzenet, HasSubstr("A fájl nem menthető: " + (al / "f").string()));
    EXPECT_THAT(uzenet, HasSubstr(GetParam().ok));
    ::chmod(al.c_str(), 0755);
    EXPECT_EQ(Olvas(al / "f"), regi);
    // "toltelek" is the filler a case may make itself; anything else would be a forgotten
    // temporary file.
    EXPECT_THAT(Tobbi(al, {"f", "toltelek"}), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Esetek, FajlMentesHiba,
    testing::Values(HibaEset{"ReadOnlyFile",
                             [](const fs::path& mappa) {
                                 ::chmod((mappa / "f").c_str(), 0444);
                                 // Refused by the mode bit itself, so this holds for root too and
                                 // needs no child process.
                                 const auto hiba = Uzenet(fajlMentes(mappa / "f", "új"));
                                 ::chmod((mappa / "f").c_str(), 0644);
                                 return hiba;
                             },
                             "csak olvasható"},
                    HibaEset{"ReadOnlyFolder",
                             [](const fs::path& mappa) {
                                 ::chmod(mappa.parent_path().c_str(), 0755);
                                 ::chmod(mappa.c_str(), 0555);
                                 // Root ignores the folder's mode, so the child becomes another
                                 // user. The parent folder was opened to 0755 above so that this
                                 // user can still reach the file.
                                 return teszt::KulonFolyamatban([&] {
                                     if (!teszt::JogokElhagyasa()) return std::string("SKIP: no other user");
                                     return Uzenet(fajlMentes(mappa / "f", "új"));
                                 });
                             },
                             "Nincs jogosultság"},
                    HibaEset{"WriteFailsPartWay",
                             [](const fs::path& mappa) {
                                 // The system refuses the writes past the limit, as a full disk does.
                                 return teszt::KulonFolyamatban([&] {
                                     // By default this signal would kill the child; ignored, the
                                     // write fails with EFBIG instead.
                                     std::signal(SIGXFSZ, SIG_IGN);
                                     // The limit falls inside the 100000 bytes: a first write can
                                     // be cut short at 3000, and the next one fails. The save must
                                     // notice an error that comes after some bytes were taken.
                                     const rlimit korlat{3000, 3000};
                                     ::setrlimit(RLIMIT_FSIZE, &korlat);
                                     return Uzenet(fajlMentes(mappa / "f", std::string(100000, 'u')));
                                 });
                             },
                             "A fájl túl nagy."},
                    HibaEset{"FullSmallDisk",
                             [](const fs::path& mappa) {
                                 return teszt::KulonFolyamatban([&] {
                                     if (!KisLemez(mappa, "64k")) return std::string("SKIP: no tmpfs");
                                     // The fresh mount hides the folder's earlier content, so the
                                     // old file is made again on the small disk.
                                     Ir(mappa / "f", std::string(1000, 'r'));
                                     return Uzenet(fajlMentes(mappa / "f", std::string(100000, 'u')));
                                 });
                             },
                             "Nincs elég hely a lemezen."},
                    HibaEset{"FilledDiskSmallSave",
                             [](const fs::path& mappa) {
                                 return teszt::KulonFolyamatban([&] {
                                     if (!KisLemez(mappa, "64k")) return std::string("SKIP: no tmpfs");
                                     Ir(mappa / "f", std::string(1000, 'r'));
                                     {
                                         // The inner block closes the filler before the save, so
                                         // its buffered bytes are out and the disk is as full as
                                         // it gets.
                                         std::ofstream toltelek(mappa / "toltelek", std::ios::binary);
                                         const std::string blokk(4096, 't');
                                         while (toltelek.write(blokk.data(), blokk.size())) {
                                         }
                                     }
                                     // Even 30 bytes find no room now, so a short save must report
                                     // the full disk as well.
                                     return Uzenet(fajlMentes(mappa / "f", std::string(30, 'u')));
                                 });
                             },
                             "Nincs elég hely a lemezen."}),
    [](const auto& eset) { return std::string(eset.param.nev); });

TEST(FajlMentes, SymlinkedTargetIsWrittenThroughAndStaysALink) {
    teszt::IdeiglenesMappa mappa;
    fs::create_directory(mappa / "valodi");
    Ir(mappa / "valodi" / "f", "régi");
    ::chmod((mappa / "valodi" / "f").c_str(), 0600);
    // One relative and one absolute link, chained. "valodi/f" counts from the link's own folder,
    // not from the working directory.
    fs::create_symlink("valodi/f", mappa / "link");
    fs::create_symlink(mappa / "link", mappa / "link2");

    EXPECT_EQ(fajlMentes(mappa / "link2", "új"), std::nullopt);
    EXPECT_TRUE(fs::is_symlink(mappa / "link"));
    EXPECT_TRUE(fs::is_symlink(mappa / "link2"));
    EXPECT_EQ(Olvas(mappa / "valodi" / "f"), "új");
    EXPECT_EQ(Mod(mappa / "valodi" / "f"), 0600u);
    // The temporary file belongs beside the real file, so this is the folder to look in for
    // leftovers.
    EXPECT_THAT(Tobbi(mappa / "valodi", {"f"}), testing::IsEmpty());
}

TEST(FajlMentes, PlantedFilesAtTheTemporaryNamesAreNeverWritten) {
    teszt::IdeiglenesMappa mappa;
    Ir(mappa / "aldozat", "érintetlen");
    Ir(mappa / "f", "régi");
    fs::create_symlink(mappa / "aldozat", mappa / ".f.elso");
    fs::create_symlink(mappa / "nincs", mappa / ".f.masodik");
    Ir(mappa / ".f.harmadik", "ott volt");
    // The first three names are taken by a link to a real file, a dangling link and a plain file.
    // Each must be refused as existing, so the fourth try is the one that saves.
    NevSor nevek({".f.elso", ".f.masodik", ".f.harmadik", ".f.negyedik"});

    EXPECT_EQ(fajlMentes(mappa / "f", "új", &nevek), std::nullopt);
    EXPECT_EQ(Olvas(mappa / "f"), "új");
    EXPECT_EQ(Olvas(mappa / "aldozat"), "érintetlen");
    // Opening through the dangling link would have created this file.
    EXPECT_FALSE(fs::exists(mappa / "nincs"));
    EXPECT_EQ(Olvas(mappa / ".f.harmadik"), "ott volt");
    EXPECT_TRUE(fs::is_symlink(mappa / ".f.elso"));
}

TEST(FajlMentes, ConcurrentSaversNeverFailAndAReaderNeverSeesAPart) {
    teszt::IdeiglenesMappa mappa;
    const fs::path ut = mappa / "CfgDefault";
    const std::string a(3000, 'a');
    const std::string b(200, 'b');
    Ir(ut, a);
    std::atomic<int> hibak = 0;
    std::atomic<int> reszek = 0;
    std::atomic<bool> vege = false;
    // No lock is taken here: the two savers depend on separate temporary names and on the rename
    // replacing the file in one step.
    auto mento = [&](const std::string& tartalom) {
        for (int i = 0; i < 300; ++i) {
            if (fajlMentes(ut, tartalom)) ++hibak;
        }
    };
    std::thread olvaso([&] {
        while (!vege) {
            const auto olvasott = platform::fajlOlvasas(ut, 10000);
            // The two texts differ in letter and length, so a mixed, cut or missing file counts as
            // a part.
            if (!olvasott.rendben() || (olvasott.tartalom != a && olvasott.tartalom != b)) ++reszek;
        }
    });
    std::thread elso(mento, a);
    std::thread masodik(mento, b);
    elso.join();
    masodik.join();
    // Set only after both savers are done, so the reader runs through all 600 saves.
    vege = true;
    olvaso.join();
    EXPECT_EQ(hibak, 0);
    EXPECT_EQ(reszek, 0);
    EXPECT_THAT(Tobbi(mappa.ut(), {"CfgDefault"}), testing::IsEmpty());
}

TEST(FajlFrissites, ConcurrentUpdatesAreAllKept) {
    teszt::IdeiglenesMappa mappa;
    const fs::path ut = mappa / "konyvjelzok.txt";
    // Each update adds one line to what it was given. If two updates started from the same
    // content, one line would be lost and a count below would fall under 100. The first update
    // finds no file and starts from empty text.
    auto hozzaad = [&](char jel) {
        for (int i = 0; i < 100; ++i) {
            EXPECT_EQ(fajlFrissites(ut, 100000,
                                    [&](std::string_view most) { return std::string(most) + jel + "\n"; }),
                      std::nullopt);
        }
    };
    std::thread elso(hozzaad, 'x');
    std::thread masodik(hozzaad, 'y');
    elso.join();
    masodik.join();
    const std::string tartalom = Olvas(ut);
    EXPECT_EQ(std::count(tartalom.begin(), tartalom.end(), 'x'), 100);
    EXPECT_EQ(std::count(tartalom.begin(), tartalom.end(), 'y'), 100);
}

TEST(FajlFrissites, AFileThatCannotBeReadIsNotOverwritten) {
    teszt::IdeiglenesMappa mappa;
    // 200 bytes against a bound of 100, so the read is refused for size.
    Ir(mappa / "nagy", std::string(200, 'n'));
    bool hivva = false;
    const auto hiba = fajlFrissites(mappa / "nagy", 100, [&](std::string_view) {
        hivva = true;
        return std::string();
    });
    ASSERT_TRUE(hiba);
    EXPECT_THAT(*hiba, HasSubstr("nagyobb"));
    // The callback must not run at all: given empty text in place of the unread file, it would
    // produce a save that wipes it.
    EXPECT_FALSE(hivva);
    EXPECT_EQ(Olvas(mappa / "nagy"), std::string(200, 'n'));
}
