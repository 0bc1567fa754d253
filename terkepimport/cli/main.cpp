/*
 * Runs one import from the command line and turns its outcome into an exit code: 0 for success or
 * help, 1 for a failed import, 2 for bad arguments, 130 for Ctrl+C. Results go to the standard
 * output, progress and errors to the error output, so the results can be piped on their own.
 */
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <iostream>

#include "terkepimport/parancssor.h"

namespace {

// The signal handler does no more than set this; the import stops when it next asks Megszakitva.
std::atomic<bool> megszakitva{false};

// The percentage on a terminal; Ctrl+C cancels and leaves the folder as it was.
class TKonzolFolyamat final : public terkepimport::TFolyamat {
public:
    void Halad(double resz) override {
        if (!terminal_) return;
        // Cut down, not rounded: 0.999 shows 99. An unchanged percentage is not printed again.
        const int szazalek = static_cast<int>(resz * 100);
        if (szazalek == utolso_) return;
        utolso_ = szazalek;
        std::fprintf(stderr, "\rOlvasás: %3d%%", szazalek);
    }
    bool Megszakitva() const override { return megszakitva; }
    void Vege() const {
        // The progress line ends without a line break; this adds one, so the next message starts
        // on its own line.
        if (terminal_ && utolso_ >= 0) std::fputc('\n', stderr);
    }

private:
    bool terminal_ = ::isatty(STDERR_FILENO) != 0;
    int utolso_ = -1;
};

}  // namespace

int main(int argc, char** argv) {
    const auto parancs = terkepimport::ParancssorElemzes({argv + 1, argv + argc});
    if (parancs.sugo) {
        std::cout << terkepimport::Hasznalat();
        return 0;
    }
    if (!parancs.hiba.empty()) {
        std::cerr << parancs.hiba << "\n" << terkepimport::Hasznalat();
        return 2;
    }
    std::signal(SIGINT, [](int) { megszakitva = true; });
    TKonzolFolyamat folyamat;
    try {
        const auto eredmeny = terkepimport::TerkepImport(parancs.beallitas, folyamat);
        folyamat.Vege();
        if (!eredmeny.tajekoztatas.empty()) std::cout << eredmeny.tajekoztatas << "\n";
        std::cout << eredmeny.osszegzes << "\n";
        return 0;
    } catch (const terkepimport::TImportHiba& hiba) {
        folyamat.Vege();
        std::cerr << hiba.what() << "\n";
        return 1;
    } catch (const terkepimport::TMegszakitva&) {
        folyamat.Vege();
        std::cerr << "Az importálás megszakítva; a mappa a régiben maradt.\n";
        // The shell's convention for a program ended by a signal: 128 + 2, the number of SIGINT.
        return 130;
    }
}
