/*
 * Runs each read, write or delete as one QtKeychain job and maps its error code to a
 * TTitokEredmeny. The public methods create the job, set its key and hand it to Futtat, which
 * starts it and blocks in a local event loop until the job finishes or the timer fires.
 */
#include "tippkaro/settings/tkulcstartotitoktar.h"

#include <qt6keychain/keychain.h>
#include <QEventLoop>
#include <QTimer>

namespace tippkaro {

namespace {

constexpr int kIdotullepes = -1;

QString QSzoveg(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

}  // namespace

TKulcstartoTitokTar::TKulcstartoTitokTar(QString szolgaltatas, int varakozasMs)
    : szolgaltatas_(std::move(szolgaltatas)), varakozasMs_(varakozasMs) {}

int TKulcstartoTitokTar::Futtat(QKeychain::Job* munka, QString* szoveg) {
    munka->setAutoDelete(true);
    munka->setInsecureFallback(false);
    QEventLoop hurok;
    // Keeps this value when the timer ends the loop first. It equals no QtKeychain code, so the
    // callers report NemElerheto.
    int eredmeny = kIdotullepes;
    // The loop is also the context of the connection: once it is destroyed on return, a late
    // finish no longer calls this lambda, whose references to locals would then dangle.
    QObject::connect(munka, &QKeychain::Job::finished, &hurok, [&](QKeychain::Job* kesz) {
        eredmeny = kesz->error();
        if (auto* olvaso = qobject_cast<QKeychain::ReadPasswordJob*>(kesz); olvaso && szoveg) {
            *szoveg = olvaso->textData();
        }
        hurok.quit();
    });
    QTimer::singleShot(varakozasMs_, &hurok, &QEventLoop::quit);
    munka->start();
    hurok.exec();
    // A job that did not finish in time deletes itself whenever it does; its answer is not wanted.
    return eredmeny;
}

TTitokOlvasas TKulcstartoTitokTar::Olvas(std::string_view nev) {
    auto* munka = new QKeychain::ReadPasswordJob(szolgaltatas_);
    munka->setKey(QSzoveg(nev));
    QString szoveg;
    switch (Futtat(munka, &szoveg)) {
        case QKeychain::NoError:
            return {TTitokEredmeny::Rendben, szoveg.toStdString()};
        case QKeychain::EntryNotFound:
            return {TTitokEredmeny::NincsBejegyzes, {}};
        // Takes the timeout as well as the remaining errors, for example a refused access.
        default:
            return {TTitokEredmeny::NemElerheto, {}};
    }
}

TTitokEredmeny TKulcstartoTitokTar::Ir(std::string_view nev, std::string_view szoveg) {
    auto* munka = new QKeychain::WritePasswordJob(szolgaltatas_);
    munka->setKey(QSzoveg(nev));
    munka->setTextData(QSzoveg(szoveg));
    return Futtat(munka, nullptr) == QKeychain::NoError ? TTitokEredmeny::Rendben
                                                        : TTitokEredmeny::NemElerheto;
}

TTitokEredmeny TKulcstartoTitokTar::Torol(std::string_view nev) {
    auto* munka = new QKeychain::DeletePasswordJob(szolgaltatas_);
    munka->setKey(QSzoveg(nev));
    const int eredmeny = Futtat(munka, nullptr);
    return eredmeny == QKeychain::NoError || eredmeny == QKeychain::EntryNotFound
               ? TTitokEredmeny::Rendben
               : TTitokEredmeny::NemElerheto;
}

}  // namespace tippkaro
