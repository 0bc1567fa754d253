/*
 * Runs the import on a worker thread while a nested event loop serves the window, then returns how
 * the run ended. Progress, cancelling and completion pass between the two threads as atomics that
 * a timer polls, so the worker touches no widget. The function leaves only after joining the
 * thread, which is why the worker may use its locals by reference.
 */
#include "viruraro_core/qt/timportfuttato.h"

#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>
#include <atomic>
#include <cmath>
#include <thread>

#include "viruraro_core/qt/utf8szoveg.h"

namespace viruraro {

namespace {

constexpr int Lepesek = 1000;
constexpr int Frissites = 50;  // ms between looks at the worker

// Shared between the worker, which reports, and the window, which shows and cancels.
class TSzalFolyamat final : public terkepimport::TFolyamat {
public:
    void Halad(double resz) override { resz_ = resz; }
    bool Megszakitva() const override { return megszakitva_; }
    void Megszakitas() { megszakitva_ = true; }
    double Resz() const { return resz_; }

private:
    std::atomic<double> resz_{0};
    std::atomic<bool> megszakitva_{false};
};

}  // namespace

TImportFuttato::TKimenet TImportFuttato::Futtatas(const terkepimport::TImportBeallitas& beallitas) {
    QProgressDialog folyamatjelzo(Q("A(z) \"" + beallitas.forras.filename().string() + "\" olvasása..."),
                                  QStringLiteral("Mégse"), 0, Lepesek, szulo_);
    folyamatjelzo.setWindowTitle(QString::fromUtf8(ImportCim));
    folyamatjelzo.setWindowModality(Qt::WindowModal);
    // Without these two, reaching the maximum would reset and hide the bar while the worker may
    // still be busy.
    folyamatjelzo.setAutoClose(false);
    folyamatjelzo.setAutoReset(false);
    folyamatjelzo.setMinimumDuration(0);
    folyamatjelzo.setMinimumWidth(420);
    folyamatjelzo.setValue(0);

    TSzalFolyamat folyamat;
    // Cancelling only raises a flag; the wait goes on until the worker has really ended.
    QObject::connect(&folyamatjelzo, &QProgressDialog::canceled, &folyamatjelzo, [&] {
        folyamat.Megszakitas();
        folyamatjelzo.setLabelText(QStringLiteral("Megszakítás..."));
    });
    folyamatjelzo.show();
    if (megjelent) megjelent(folyamatjelzo);

    TKimenet kimenet;
    std::atomic<bool> kesz{false};
    QEventLoop hurok;
    std::thread szal([&] {
        // An exception leaving the thread function would call std::terminate, so failures are
        // carried out in kimenet.
        try {
            kimenet.eredmeny = terkepimport::TerkepImport(beallitas, folyamat);
        } catch (const terkepimport::TImportHiba& hiba) {
            kimenet.hiba = hiba.what();
        } catch (const terkepimport::TMegszakitva&) {
            kimenet.megszakitva = true;
        } catch (const std::exception& hiba) {
            kimenet.hiba = std::string("Az importálás váratlan hiba miatt leállt: ") + hiba.what();
        }
        // Set last, once kimenet is complete.
        kesz = true;
    });
    QTimer figyelo;
    QObject::connect(&figyelo, &QTimer::timeout, &hurok, [&] {
        // A fraction of 0.256 shows as 256 of 1000.
        folyamatjelzo.setValue(static_cast<int>(std::lround(folyamat.Resz() * Lepesek)));
        if (kesz) hurok.quit();
    });
    figyelo.start(Frissites);
    // A worker that has already finished is not missed: the timer fires only while the loop runs,
    // and then finds kesz set.
    hurok.exec();
    szal.join();
    return kimenet;
}

}  // namespace viruraro
