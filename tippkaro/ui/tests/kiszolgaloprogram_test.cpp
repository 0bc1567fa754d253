/*
 * Starts the built program as a child process in its windowless hosting mode and judges it from
 * outside, by its output lines, exit code and network answers. The wrapper class cuts standard
 * output into lines as it arrives, strips the time stamps and lets a test wait for a line or for
 * the end of the process. Reading depends on Qt signals, so lines arrive only while an event loop
 * turns, which the qWaitFor calls see to. One test plays a login, a game start and a shutdown; the
 * others cover help and wrong arguments.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QProcess>
#include <QTest>
#include <fstream>
#include <regex>

#include "testsupport/ideiglenesmappa.h"
#include "tippkaro/net/qt/tests/tesztkliens.h"

namespace tippkaro {
namespace {

using teszt::TesztKliens;

// The built program itself hosting without windows, its output read line by line.
class KiszolgaloProgram {
public:
    explicit KiszolgaloProgram(const QStringList& argumentumok) {
        QProcessEnvironment kornyezet = QProcessEnvironment::systemEnvironment();
        // The offscreen platform plugin lets the program start on a machine without a display.
        kornyezet.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        folyamat_.setProcessEnvironment(kornyezet);
        // Error output goes straight to the test's own, so it never mixes with the lines examined
        // here.
        folyamat_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QObject::connect(&folyamat_, &QProcess::readyReadStandardOutput, [this] {
            maradek_ += folyamat_.readAllStandardOutput().toStdString();
            // A chunk of output can end in the middle of a line. From "ab\ncd" the loop takes "ab"
            // and keeps "cd" until its line end arrives; a last piece without one is never turned
            // into a line.
            for (auto veg = maradek_.find('\n'); veg != std::string::npos; veg = maradek_.find('\n')) {
                Sorbol(maradek_.substr(0, veg));
                maradek_.erase(0, veg + 1);
            }
        });
        // The hosting switch is put before the given arguments, so the help and error tests run
        // with it as well.
        folyamat_.start(QStringLiteral(TIPPKARO_PROGRAM),
                        QStringList{QStringLiteral("--kiszolgalo")} + argumentumok);
    }
    // Ends a program that a failed assertion left running, while the buffers its output handler
    // writes to still exist.
    ~KiszolgaloProgram() {
        if (folyamat_.state() != QProcess::NotRunning) {
            folyamat_.kill();
            folyamat_.waitForFinished();
        }
    }

    // The first output line starting with elotag; empty when none comes in time.
    std::string Sor(std::string_view elotag) {
        std::string talalt;
        // The outcome of the wait needs no look: after a timeout talalt is still empty, which is
        // what the caller tests for.
        [[maybe_unused]] const bool megjott = QTest::qWaitFor(
            [&] {
                for (const std::string& sor : sorok_) {
                    // Searching backwards from position 0 can match only at the very start, which
                    // makes this a prefix test.
                    if (sor.rfind(elotag, 0) == 0) talalt = sor;
                }
                return !talalt.empty();
            },
            TesztKliens::Varakozas);
        return talalt;
    }

    bool Veget() {
        return QTest::qWaitFor([this] { return folyamat_.state() == QProcess::NotRunning; },
                               TesztKliens::Varakozas);
    }

    QProcess& Folyamat() { return folyamat_; }
    // The lines without their time stamps.
    const std::vector<std::string>& Sorok() const { return sorok_; }
    // Lines that did not start with an ISO 8601 time stamp.
    const std::vector<std::string>& IdoNelkul() const { return idoNelkul_; }

private:
    // Cuts the stamp and the space after it: 21 characters with Z, 26 with an offset such as
    // +01:00. A line without a stamp goes into both lists, so Sor() still finds it while
    // IdoNelkul() shows it up.
    void Sorbol(const std::string& sor) {
        static const std::regex idobelyeg(R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d(Z|[+-]\d\d:\d\d) )");
        std::smatch talalat;
        if (!std::regex_search(sor, talalat, idobelyeg)) {
            idoNelkul_.push_back(sor);
            sorok_.push_back(sor);
            return;
        }
        sorok_.push_back(sor.substr(talalat.length(0)));
    }

    std::vector<std::string> idoNelkul_;
    QProcess folyamat_;
    std::string maradek_;
    std::vector<std::string> sorok_;
};

TEST(KiszolgaloProgramTest, BelepesJatekInditasEsLeallitasJelzesre) {
    ::teszt::IdeiglenesMappa mappa;
    const auto ini = mappa / "tippkaro.ini";
    // Binary mode keeps the \r\n as written on every platform. The stream is a temporary, so the
    // file is closed and complete before the program starts.
    std::ofstream(ini, std::ios::binary)
        << "[Jatekosok]\r\nJatekos1=4\r\nJatekos2=1\r\nJatekos3=3\r\nJatekos4=4\r\nJatekos5=4\r\n";
    KiszolgaloProgram program({QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--ini"),
                               QString::fromStdString(ini.string())});

    const std::string elotag = "Kiszolgálás a(z) ";
    const std::string elso = program.Sor(elotag);
    ASSERT_FALSE(elso.empty()) << testing::PrintToString(program.Sorok());
    EXPECT_EQ(program.Sorok().front(), elso);
    // The size counts bytes, as the pointer step needs: the prefix has 17 characters but 19 bytes
    // in UTF-8. atoi then stops at the space before "porton".
    const int port = std::atoi(elso.c_str() + elotag.size());
    ASSERT_GT(port, 0);

    TesztKliens anna(port);
    ASSERT_EQ(anna.Kovetkezo(), "KIVAGY");
    anna.Kuld(UzenetEpit("BELEP", {SzovegMezo("Anna"), "", "3"}));
    ASSERT_EQ(anna.Kovetkezo(), "KAPCS_OK");
    EXPECT_EQ(program.Sor("Anna csatlakozott"), "Anna csatlakozott");

    anna.Kuld(UzenetEpit("KESZVAGYOK"));
    EXPECT_EQ(anna.Var("JATEKINDUL"), "JATEKINDUL");
    // Only the beginning is compared, leaving seat 3's name open.
    EXPECT_THAT(program.Sor("Játék indult:"), testing::StartsWith("Játék indult: 2. Anna 3. "));

    // On Unix this sends SIGTERM. Left unhandled it would end the process as a crash, so
    // NormalExit with code 0 shows that the program shut itself down.
    program.Folyamat().terminate();
    ASSERT_TRUE(program.Veget());
    EXPECT_EQ(program.Folyamat().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.Folyamat().exitCode(), 0);
    EXPECT_EQ(program.Sor("Leállítás"), "Leállítás");
    EXPECT_TRUE(anna.BontasraVar());
    // By now the whole run has been collected, so this covers the start, game and shutdown lines
    // together.
    EXPECT_THAT(program.IdoNelkul(), testing::IsEmpty());
}

TEST(KiszolgaloProgramTest, SugoMindenKapcsolotLeirIsmeretlenreHiba) {
    for (const char* kapcsolo : {"--help", "-h"}) {
        KiszolgaloProgram program({QString::fromLatin1(kapcsolo)});
        ASSERT_TRUE(program.Veget()) << kapcsolo;
        EXPECT_EQ(program.Folyamat().exitCode(), 0) << kapcsolo;
        // The printed form of the whole list, so a phrase may stand in whichever help line it
        // likes.
        const std::string sugo = testing::PrintToString(program.Sorok());
        for (const char* resz :
             {"--kiszolgalo", "--port N", "--ini FÁJL", "-h, --help", "SIGTERM", "Kilépési kód"}) {
            EXPECT_NE(sugo.find(resz), std::string::npos) << resz;
        }
    }
    ::teszt::IdeiglenesMappa mappa;
    // A mistyped option must stop the program with code 2 and be named in the message, not be
    // passed over with hosting started on another port.
    KiszolgaloProgram program({QStringLiteral("--prot"), QStringLiteral("5300"), QStringLiteral("--ini"),
                               QString::fromStdString((mappa / "tippkaro.ini").string())});
    ASSERT_TRUE(program.Veget());
    EXPECT_EQ(program.Folyamat().exitCode(), 2);
    EXPECT_EQ(program.Sor("Ismeretlen"),
              "Ismeretlen kapcsoló: \"--prot\". A kapcsolók leírása: Tippkaro --help");
    // An option at the end of the line with its value missing also gives 2, but with a message of
    // its own.
    KiszolgaloProgram ertekNelkul({QStringLiteral("--port")});
    ASSERT_TRUE(ertekNelkul.Veget());
    EXPECT_EQ(ertekNelkul.Folyamat().exitCode(), 2);
    EXPECT_EQ(ertekNelkul.Sor("Hiányzik"),
              "Hiányzik a(z) --port kapcsoló értéke. A kapcsolók leírása: Tippkaro --help");
}

TEST(KiszolgaloProgramTest, HibasPortraUzenetEsKilepes) {
    ::teszt::IdeiglenesMappa mappa;
    const QString ini = QString::fromStdString((mappa / "tippkaro.ini").string());
    // Far too large, negative, not a number, and 65536, the first value above the range.
    for (const char* port : {"70000", "-1", "abc", "65536"}) {
        KiszolgaloProgram program(
            {QStringLiteral("--port"), QString::fromLatin1(port), QStringLiteral("--ini"), ini});
        ASSERT_TRUE(program.Veget()) << port;
        EXPECT_EQ(program.Folyamat().exitCode(), 2) << port;
        EXPECT_THAT(program.Sor("Hibás port"),
                    testing::EndsWith("A port 0 (bármely szabad port) vagy 1 és 65535 közötti egész szám."))
            << port;
    }
}

}  // namespace
}  // namespace tippkaro
