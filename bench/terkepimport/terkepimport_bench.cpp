// The OpenStreetMap import against `osmium tags-filter` (osmium-tool) extracting the same roads from
// the same generated file, both run as programs in this one run; and the import's peak resident
// size on files of different sizes holding the same town: the reader's queues of decoded blocks
// make a few megabytes of noise, a table of the input's nodes would grow by 16 bytes a node.
// Needs `osmium` on the PATH.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <osmium/builder/osm_object_builder.hpp>
#include <osmium/io/any_output.hpp>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int Racs = 90;     // the town: 90 x 90 street nodes, every row and column a street
constexpr int Ismetles = 3;  // runs of each program; the fastest counts
constexpr double Kozep[2] = {17.79, 46.36};
constexpr double Lepes = 0.0012;  // degrees between street nodes (about 90 m)

struct TMeres {
    double mp = 0;   // wall-clock seconds
    long rssKb = 0;  // peak resident size
    int kilepes = 0;
};

// Runs a program and measures it; its output goes to /dev/null.
TMeres Futtatas(const std::vector<std::string>& argumentumok) {
    std::fflush(stdout);
    const auto eleje = std::chrono::steady_clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        std::freopen("/dev/null", "w", stdout);
        std::vector<char*> argv;
        for (const auto& a : argumentumok) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execvp(argv[0], argv.data());
        std::_Exit(127);
    }
    int allapot = 0;
    rusage hasznalat{};
    ::wait4(pid, &allapot, 0, &hasznalat);
    TMeres m;
    m.mp = std::chrono::duration<double>(std::chrono::steady_clock::now() - eleje).count();
    m.rssKb = hasznalat.ru_maxrss;
    m.kilepes = WIFEXITED(allapot) ? WEXITSTATUS(allapot) : -1;
    return m;
}

TMeres Legjobb(const std::vector<std::string>& argumentumok) {
    TMeres legjobb;
    for (int i = 0; i < Ismetles; ++i) {
        const TMeres m = Futtatas(argumentumok);
        if (m.kilepes != 0) return m;
        if (i == 0 || m.mp < legjobb.mp) legjobb.mp = m.mp;
        legjobb.rssKb = std::max(legjobb.rssKb, m.rssKb);
    }
    return legjobb;
}

// The town's streets plus `kitoltes` nodes of buildings (four corners, closed) and footways around
// it, which the import skips; written as PBF with dense nodes, as extracts are.
long Generalas(const std::filesystem::path& fajl, long kitoltes) {
    osmium::io::Header fejlec;
    fejlec.set("generator", "terkepimport_bench");
    osmium::io::Writer iro{fajl.string(), fejlec, osmium::io::overwrite::allow};
    osmium::memory::Buffer puffer{1 << 20, osmium::memory::Buffer::auto_grow::yes};
    const auto urit = [&](bool mindenkepp) {
        if (!mindenkepp && puffer.committed() < (8 << 20)) return;
        iro(std::move(puffer));
        puffer = osmium::memory::Buffer{1 << 20, osmium::memory::Buffer::auto_grow::yes};
    };
    const auto csomopont = [&](long id, double lon, double lat) {
        {
            osmium::builder::NodeBuilder b{puffer};
            b.set_id(id).set_version(1).set_location(osmium::Location{lon, lat});
        }
        puffer.commit();
        urit(false);
    };
    const auto ut = [&](long id, const std::vector<long>& refek, const char* kulcs, const char* ertek,
                        const std::string& nev) {
        {
            osmium::builder::WayBuilder b{puffer};
            b.set_id(id).set_version(1);
            {
                osmium::builder::TagListBuilder cimkek{b};
                cimkek.add_tag(kulcs, ertek);
                if (!nev.empty()) cimkek.add_tag("name", nev);
            }
            osmium::builder::WayNodeListBuilder csp{b};
            for (long r : refek) csp.add_node_ref(r);
        }
        puffer.commit();
        urit(false);
    };
    const double lon0 = Kozep[0] - Lepes * Racs / 2, lat0 = Kozep[1] - Lepes * Racs / 2;
    long id = 1;
    for (int s = 0; s < Racs; ++s) {
        for (int o = 0; o < Racs; ++o) csomopont(id++, lon0 + o * Lepes, lat0 + s * Lepes);
    }
    // Buildings of four nodes and two-node footways scattered over the town and the country
    // around it, so that the file compresses as real extracts do.
    const long elsoKitolto = id;
    std::minstd_rand veletlen(29);
    std::uniform_real_distribution<double> terulet(-0.25, 0.25);
    double lon = 0, lat = 0;
    for (long i = 0; i < kitoltes; ++i) {
        const long sarok = i % 4;
        if (sarok == 0) {
            lon = Kozep[0] + terulet(veletlen);
            lat = Kozep[1] + terulet(veletlen);
        }
        csomopont(id++, lon + (sarok == 1 || sarok == 2) * 0.0001, lat + (sarok >= 2) * 0.0001);
    }
    long wid = 1;
    for (int s = 0; s < Racs; ++s) {
        std::vector<long> sor, oszlop;
        for (int o = 0; o < Racs; ++o) {
            sor.push_back(1 + s * Racs + o);
            oszlop.push_back(1 + o * Racs + s);
        }
        ut(wid++, sor, "highway", s % 10 == 0 ? "secondary" : "residential", "Utca " + std::to_string(s));
        ut(wid++, oszlop, "highway", s % 10 == 0 ? "tertiary" : "residential", "Köz " + std::to_string(s));
    }
    for (long a = elsoKitolto; a + 3 < id; a += 4) {
        if ((a / 4) % 8 == 0) {
            ut(wid++, {a, a + 1}, "highway", "footway", "");
            ut(wid++, {a + 2, a + 3}, "highway", "footway", "");
        } else {
            ut(wid++, {a, a + 1, a + 2, a + 3, a}, "building", "yes", "");
        }
    }
    urit(true);
    iro.close();
    return id - 1;
}

double Mb(long kb) {
    return static_cast<double>(kb) / 1024.0;
}

}  // namespace

int main() {
    const std::string import = KP_TERKEPIMPORT;
    if (Futtatas({"osmium", "--version"}).kilepes != 0) {
        std::printf("osmium (osmium-tool) not found: nothing measured\n");
        return 1;
    }
    std::string minta = (std::filesystem::temp_directory_path() / "terkepimport_bench_XXXXXX").string();
    if (!::mkdtemp(minta.data())) return 1;
    const std::filesystem::path mappa = minta;
    // The measured file, and one five times its size around the same town.
    const auto nagy = mappa / "nagy.osm.pbf", otszoros = mappa / "otszoros.osm.pbf";
    const long nagyCsp = Generalas(nagy, 2'000'000);
    const long otCsp = Generalas(otszoros, 10'000'000);
    std::printf("generated: %ld nodes (%.1f MB), %ld nodes (%.1f MB), the same %d-node town in both\n",
                nagyCsp, std::filesystem::file_size(nagy) / 1e6, otCsp,
                std::filesystem::file_size(otszoros) / 1e6, Racs * Racs);

    // The import's default road classes, with their ramps.
    std::string osztalyok;
    for (const char* o : {"motorway", "trunk", "primary", "secondary", "tertiary"}) {
        osztalyok += std::string(osztalyok.empty() ? "" : ",") + o + "," + o + "_link";
    }
    osztalyok += ",unclassified,residential,living_street";
    const TMeres szuro = Legjobb({"osmium", "tags-filter", nagy.string(), "w/highway=" + osztalyok, "-o",
                                  (mappa / "utak.osm.pbf").string(), "-O", "--no-progress"});
    const TMeres teljes = Legjobb({import, nagy.string(), "--mappa", (mappa / "teljes").string()});
    const TMeres otImport = Legjobb({import, otszoros.string(), "--mappa", (mappa / "ot").string()});
    const TMeres teglalap = Legjobb({import, nagy.string(), "--mappa", (mappa / "teglalap").string(),
                                     "--teglalap", "17.76,46.33,17.79,46.36"});
    for (const TMeres* m : {&szuro, &teljes, &otImport, &teglalap}) {
        if (m->kilepes != 0) {
            std::printf("a program failed (exit %d): nothing measured\n", m->kilepes);
            return 1;
        }
    }
    std::filesystem::remove_all(mappa);

    const double arany = teljes.mp / szuro.mp;
    std::printf(
        "import of the %ld-node file: %.3f s; osmium tags-filter of the same roads: %.3f s; ratio %.2f "
        "(goal <= 1.5): %s\n",
        nagyCsp, teljes.mp, szuro.mp, arany, arany <= 1.5 ? "OK" : "MISSED");
    std::printf(
        "peak RSS of the import: %.1f MB (%ld-node file), %.1f MB (%ld-node file, same town), %.1f MB "
        "(a quarter of the town by rectangle); osmium tags-filter %.1f MB\n",
        Mb(teljes.rssKb), nagyCsp, Mb(otImport.rssKb), otCsp, Mb(teglalap.rssKb), Mb(szuro.rssKb));
    const double novekedes = Mb(otImport.rssKb - teljes.rssKb);
    const double tabla = static_cast<double>(otCsp - nagyCsp) * 16 / (1024.0 * 1024.0);
    std::printf(
        "peak RSS bounded by the area kept: %ld more input nodes add %.1f MB (goal <= a quarter of the "
        "%.0f MB a table of them would take): %s\n",
        otCsp - nagyCsp, novekedes, tabla, novekedes <= tabla / 4 ? "OK" : "MISSED");
    return 0;
}
