/*
 * Tests the secret store backed by the desktop keyring, once with a real keyring and once with
 * none reachable. The first test needs a prepared environment and is skipped otherwise. The second
 * starts its own executable again with a changed environment; the child closes the settings dialog
 * with a password, and the parent then searches the child's home for that password in clear text.
 */
#include "tippkaro/settings/tkulcstartotitoktar.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDirIterator>
#include <QProcess>

#include "testsupport/felvevouzenetek.h"
#include "testsupport/ideiglenesmappa.h"
#include "tippkaro/settings/tbeallitasoklogika.h"
#include "tippkaro/settings/tests/segitok.h"

namespace tippkaro {
namespace {

// Tests run in parallel processes against one keyring: each uses a service name of its own.
QString SajatSzolgaltatas() {
    return QStringLiteral("Tippkaro-teszt-%1").arg(::getpid());
}

TEST(Kulcstarto, ValodiKulcstartobanTarolOlvasTorol) {
    if (qEnvironmentVariableIsEmpty("KP_KEYRING_READY")) GTEST_SKIP() << "needs scripts/with-keyring.sh";
    TKulcstartoTitokTar tar(SajatSzolgaltatas());
    // The service name holds the process id, so no entry is expected yet; this also shows that a
    // missing entry is told apart from an unreachable store.
    EXPECT_EQ(tar.Olvas("SzerverJelszo").eredmeny, TTitokEredmeny::NincsBejegyzes);
    ASSERT_EQ(tar.Ir("SzerverJelszo", "Árvíz titok"), TTitokEredmeny::Rendben);

    // As the next program start reads it.
    TKulcstartoTitokTar ujra(SajatSzolgaltatas());
    TJelszoTarolo jelszo(ujra);
    teszt::IdeiglenesMappa mappa;
    // The ini file does not exist, so the password can only have come from the keyring, through a
    // store object that did not write it.
    EXPECT_EQ(jelszo.Betolt(TIniFajl(mappa / "Tippkaro.ini")), "Árvíz titok");

    ASSERT_EQ(tar.Torol("SzerverJelszo"), TTitokEredmeny::Rendben);
    EXPECT_EQ(tar.Olvas("SzerverJelszo").eredmeny, TTitokEredmeny::NincsBejegyzes);
    EXPECT_EQ(tar.Torol("SzerverJelszo"), TTitokEredmeny::Rendben) << "removing a missing entry";
}

// Without a session bus nobody answers: the child process below does the checks.
TEST(KulcstartoNelkul, JelszoNemTarolhatoEsSehovaSemKerulTisztan) {
    // The same test body runs in both processes, and this variable selects the child's part. The
    // return at its end keeps the child from starting a further child.
    if (!qEnvironmentVariableIsEmpty("KP_KULCSTARTO_NELKUL")) {
        teszt::IdeiglenesMappa mappa;
        TKulcstartoTitokTar tar(QStringLiteral("Tippkaro-teszt"));
        TJelszoTarolo jelszo(tar);
        TIniFajl ini(mappa / "Tippkaro.ini");
        TBeallitasok beallitasok;
        beallitasok.SzerverJelszo = jelszo.Betolt(ini);
        EXPECT_EQ(beallitasok.SzerverJelszo, "");

        teszt::FelvevoUzenetek uzenetek;
        TBeallitasokLogika logika(uzenetek, beallitasok, ini, jelszo);
        logika.FormShow();
        logika.Jelszo = "nagyon titkos";
        // The dialog still closes when the password cannot be stored; the user is told once, and
        // the text stays out of the ini file.
        EXPECT_TRUE(logika.FormClose());
        ASSERT_EQ(uzenetek.uzenetek.size(), 1u);
        EXPECT_EQ(uzenetek.uzenetek[0].szoveg, TJelszoTarolo::kNemTarolhato);
        EXPECT_EQ(teszt::FajlOlvas(mappa / "Tippkaro.ini").find("titkos"), std::string::npos);
        return;
    }
    teszt::IdeiglenesMappa otthon;
    QProcessEnvironment kornyezet = QProcessEnvironment::systemEnvironment();
    kornyezet.insert("KP_KULCSTARTO_NELKUL", "1");
    // The address names a socket in a fresh folder where none was created, so connecting to the
    // session bus fails.
    kornyezet.insert("DBUS_SESSION_BUS_ADDRESS",
                     "unix:path=" + QString::fromStdString((otthon / "nincs-busz").string()));
    kornyezet.remove("DISPLAY");
    // Home, config and data folders all lie below otthon, so files the child writes to these
    // places are found by the search at the end.
    kornyezet.insert("HOME", QString::fromStdString(otthon.ut().string()));
    kornyezet.insert("XDG_CONFIG_HOME", QString::fromStdString((otthon / "config").string()));
    kornyezet.insert("XDG_DATA_HOME", QString::fromStdString((otthon / "data").string()));
    QProcess gyerek;
    gyerek.setProcessEnvironment(kornyezet);
    gyerek.setProcessChannelMode(QProcess::MergedChannels);
    gyerek.start(QCoreApplication::applicationFilePath(),
                 {"--gtest_filter=KulcstartoNelkul.JelszoNemTarolhatoEsSehovaSemKerulTisztan"});
    // The limit is in milliseconds, so the child has two minutes.
    ASSERT_TRUE(gyerek.waitForFinished(120000));
    const QByteArray kimenet = gyerek.readAll();
    EXPECT_EQ(gyerek.exitCode(), 0) << kimenet.toStdString();
    // An exit code of 0 is not enough: a filter that matches no test also ends with 0. The summary
    // line shows that one test really ran and was not skipped.
    EXPECT_TRUE(kimenet.contains("[  PASSED  ] 1 test")) << kimenet.toStdString();

    // No plain-text fallback anywhere in the child's home.
    QDirIterator fajlok(QString::fromStdString(otthon.ut().string()), QDir::Files | QDir::Hidden,
                        QDirIterator::Subdirectories);
    // Hidden files and subfolders are included, since settings are often kept in dot folders.
    while (fajlok.hasNext()) {
        const std::string ut = fajlok.next().toStdString();
        EXPECT_EQ(teszt::FajlOlvas(ut).find("titkos"), std::string::npos) << ut;
    }
}

}  // namespace
}  // namespace tippkaro
