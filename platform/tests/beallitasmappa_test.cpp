/*
 * Checks which folders are accepted for settings, first by their mode bits and then by a real
 * attempt to create a file as a user without rights to the folder.
 */
#include "platform/beallitasmappa.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <fstream>

#include "testsupport/ideiglenesmappa.h"
#include "testsupport/kulonfolyamat.h"

namespace fs = std::filesystem;
using platform::beallitasMappaAlkalmas;

TEST(BeallitasMappa, OnlyAFolderOfOneOwnThatTakesFiles) {
    teszt::IdeiglenesMappa mappa;
    ::chmod(mappa.ut().c_str(), 0755);
    const struct {
        const char* nev;
        mode_t mod;  // 0: not made
        bool alkalmas;
    } esetek[] = {
        {"sajat", 0755, true},     {"csoport", 0775, true}, {"mindenki", 0777, false},
        {"ragados", 01777, false}, {"nincs", 0, false},
    };
    for (const auto& eset : esetek) {
        // The mode is set by a separate chmod, since the umask would take bits from one given at
        // creation.
        if (eset.mod != 0) {
            fs::create_directory(mappa / eset.nev);
            ::chmod((mappa / eset.nev).c_str(), eset.mod);
        }
        EXPECT_EQ(beallitasMappaAlkalmas(mappa / eset.nev), eset.alkalmas) << eset.nev;
    }
    std::ofstream(mappa / "fajl").flush();
    EXPECT_FALSE(beallitasMappaAlkalmas(mappa / "fajl"));
    EXPECT_FALSE(beallitasMappaAlkalmas(""));
    // The try leaves nothing behind.
    EXPECT_TRUE(fs::is_empty(mappa / "sajat"));

    // A folder the user cannot create files in, even though it holds a writable file.
    fs::create_directory(mappa / "csakolvashato");
    std::ofstream(mappa / "csakolvashato" / "Tippkaro.ini").flush();
    ::chmod((mappa / "csakolvashato" / "Tippkaro.ini").c_str(), 0666);
    ::chmod((mappa / "csakolvashato").c_str(), 0555);
    // Root could create files despite mode 0555, so the question is asked in a child process that
    // gives up its rights first. With no other user to become, the returned text differs from
    // "nem" and the check fails.
    const std::string eredmeny = teszt::KulonFolyamatban([&] {
        if (!teszt::JogokElhagyasa()) return std::string("nincs más felhasználó");
        return std::string(beallitasMappaAlkalmas(mappa / "csakolvashato") ? "alkalmas" : "nem");
    });
    ::chmod((mappa / "csakolvashato").c_str(), 0755);
    EXPECT_EQ(eredmeny, "nem");
}
