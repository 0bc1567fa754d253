/*
 * Streams an OpenStreetMap file several times and keeps only the wanted roads and the positions of
 * their nodes. With a rectangle, the first pass collects the identifiers of the nodes inside it,
 * and the road pass uses them to cut each road down to the stretches near it. The node identifiers
 * of the kept roads then form a sorted list, and a last pass fills in the positions beside it.
 * Each step searches the sorted list left by an earlier one, so the passes cannot change places.
 * Errors from decoding are turned into user messages at the outermost call.
 */
#include "terkepimport/osmolvaso.h"

#include <algorithm>
#include <osmium/io/any_input.hpp>
#include <osmium/osm/node.hpp>
#include <osmium/osm/way.hpp>
#include <string_view>
#include <system_error>

#include "platform/cp1250.h"
#include "terkepimport/utosztalyok.h"

namespace terkepimport {

namespace {

constexpr std::size_t NevHossz = 13;

// An explicit oneway value wins over the junction tag, so a roundabout tagged oneway=no stays
// two-way. A value not listed here decides nothing: the junction tag is asked next, and without
// one the road is two-way.
TIrany Irany(const osmium::TagList& cimkek) {
    if (const char* o = cimkek["oneway"]) {
        const std::string_view s = o;
        if (s == "yes" || s == "true" || s == "1") return TIrany::Elore;
        if (s == "-1" || s == "reverse") return TIrany::Hatra;
        if (s == "no" || s == "false" || s == "0") return TIrany::Ketiranyu;
    }
    if (const char* j = cimkek["junction"]) {
        const std::string_view s = j;
        if (s == "roundabout" || s == "circular") return TIrany::Elore;
    }
    return TIrany::Ketiranyu;
}

bool KellAzUt(const osmium::Way& ut, const std::set<std::string>& osztalyok) {
    const char* highway = ut.tags()["highway"];
    // The null test has to come first, as a way may have no highway tag. Fewer than two nodes
    // could not give an edge.
    return highway && UtValasztva(osztalyok, highway) && !ut.tags().has_tag("area", "yes") &&
           ut.nodes().size() >= 2;
}

std::string Nev(const osmium::Way& ut) {
    const char* nev = ut.tags()["name"];
    return nev ? UtNevFormaban(nev) : std::string{};
}

// Leaves the list ascending and without duplicates, as the binary searches on it require. The
// check first spares the sort when the identifiers already arrive in order.
void Rendez(std::vector<std::int64_t>& azonok) {
    if (!std::is_sorted(azonok.begin(), azonok.end())) std::sort(azonok.begin(), azonok.end());
    azonok.erase(std::unique(azonok.begin(), azonok.end()), azonok.end());
}

// One pass over the file with the given kinds of objects, progress counted as the pass's share.
class TMenetek {
public:
    // The number of passes is the divisor of the progress, so it has to match the calls of Menet
    // for the progress to end at 1.
    TMenetek(const osmium::io::File& fajl, int menetek, TFolyamat& folyamat)
        : fajl_(fajl), menetek_(menetek), folyamat_(folyamat) {}

    template <typename Feldolgozo>
    void Menet(osmium::osm_entity_bits::type fajtak, Feldolgozo&& feldolgozo) {
        osmium::io::Reader olvaso{fajl_, fajtak, osmium::io::read_meta::no};
        // At least 1, since the size is a divisor below.
        const double meret = static_cast<double>(std::max<std::size_t>(1, olvaso.file_size()));
        while (osmium::memory::Buffer puffer = olvaso.read()) {
            if (folyamat_.Megszakitva()) throw TMegszakitva{};
            feldolgozo(puffer);
            // Halfway through the second of three passes this gives (1 + 0.5) / 3 = 0.5. The min
            // keeps a pass within its own share.
            folyamat_.Halad((kesz_ + std::min(1.0, static_cast<double>(olvaso.offset()) / meret)) / menetek_);
        }
        // Closed explicitly because the reader's destructor would swallow a late error instead of
        // passing it on.
        olvaso.close();
        ++kesz_;
        folyamat_.Halad(static_cast<double>(kesz_) / menetek_);
    }

private:
    osmium::io::File fajl_;
    int menetek_;
    int kesz_ = 0;
    TFolyamat& folyamat_;
};

// Keeps the nodes inside the rectangle and their neighbours along the road, each run of them
// as a road of its own; a road with no node inside is left out.
void ReszekTeglalapban(const osmium::Way& ut, const std::vector<std::int64_t>& bent,
                       std::vector<TOsmUt>& utak) {
    const auto& refek = ut.nodes();
    std::vector<bool> benne(refek.size());
    bool van = false;
    for (std::size_t i = 0; i < refek.size(); ++i) {
        benne[i] = std::binary_search(bent.begin(), bent.end(), refek[i].ref());
        van = van || benne[i];
    }
    if (!van) return;
    // With only the third of five nodes inside, the second to fourth are kept, so the road still
    // crosses the border and can be cut there. Two outside nodes between inside ones are both kept
    // and the road stays whole; with three, the middle one drops out and the road splits.
    const auto kell = [&](std::size_t i) {
        return benne[i] || (i > 0 && benne[i - 1]) || (i + 1 < refek.size() && benne[i + 1]);
    };
    const TIrany irany = Irany(ut.tags());
    const std::string nev = Nev(ut);
    TOsmUt resz;
    // Runs one step past the last node, so that a run reaching the road's end is stored too.
    for (std::size_t i = 0; i <= refek.size(); ++i) {
        if (i < refek.size() && kell(i)) {
            resz.csomopontok.push_back(refek[i].ref());
            continue;
        }
        // The name and direction are copied, not moved, because one road may give several parts.
        // An inside node brings at least one neighbour, so the size test only passes over empty
        // runs.
        if (resz.csomopontok.size() >= 2) utak.push_back({std::move(resz.csomopontok), nev, irany});
        resz.csomopontok.clear();
    }
}

TOsmUtak Beolvasas(const osmium::io::File& fajl, const std::set<std::string>& osztalyok,
                   const std::optional<TTeglalap>& teglalap, TFolyamat& folyamat) {
    TMenetek menetek(fajl, teglalap ? 3 : 2, folyamat);
    TOsmUtak eredmeny;
    std::vector<std::int64_t> bent;
    if (teglalap) {
        menetek.Menet(osmium::osm_entity_bits::node, [&](const osmium::memory::Buffer& puffer) {
            for (const auto& csp : puffer.select<osmium::Node>()) {
                const auto& h = csp.location();
                // Validity is tested first because lon() and lat() throw on an invalid location.
                if (h.valid() && teglalap->Benne(h.lon(), h.lat())) bent.push_back(csp.id());
            }
        });
        Rendez(bent);
    }
    menetek.Menet(osmium::osm_entity_bits::way, [&](const osmium::memory::Buffer& puffer) {
        for (const auto& ut : puffer.select<osmium::Way>()) {
            if (!KellAzUt(ut, osztalyok)) continue;
            if (teglalap) {
                ReszekTeglalapban(ut, bent, eredmeny.utak);
                continue;
            }
            TOsmUt uj{{}, Nev(ut), Irany(ut.tags())};
            uj.csomopontok.reserve(ut.nodes().size());
            for (const auto& ref : ut.nodes()) uj.csomopontok.push_back(ref.ref());
            eredmeny.utak.push_back(std::move(uj));
        }
    });
    bent = {};
    // A junction occurs in several roads, so its identifier is gathered more than once; Rendez
    // leaves one of each. The positions are sized only after that, because the two lists are
    // matched by index.
    for (const auto& ut : eredmeny.utak) {
        eredmeny.azonok.insert(eredmeny.azonok.end(), ut.csomopontok.begin(), ut.csomopontok.end());
    }
    Rendez(eredmeny.azonok);
    eredmeny.azonok.shrink_to_fit();
    eredmeny.helyek.assign(eredmeny.azonok.size(), TTaroltHely{});
    if (eredmeny.azonok.empty()) return eredmeny;
    menetek.Menet(osmium::osm_entity_bits::node, [&](const osmium::memory::Buffer& puffer) {
        // Files hold their nodes in identifier order, so the search goes on from the last hit.
        auto tol = eredmeny.azonok.begin();
        for (const auto& csp : puffer.select<osmium::Node>()) {
            // Goes back to the start when a node is not beyond the last hit. With 10, 20, 30
            // wanted and 20 just found, node 25 searches on from 30, but node 15 or a second 20
            // restarts the search.
            if (tol != eredmeny.azonok.begin() && *(tol - 1) >= csp.id()) tol = eredmeny.azonok.begin();
            tol = std::lower_bound(tol, eredmeny.azonok.end(), csp.id());
            if (tol == eredmeny.azonok.end() || *tol != csp.id()) continue;
            const auto& h = csp.location();
            // A valid longitude is at most 1800000000 in these units, below the marker for a
            // missing position. An invalid location leaves the marker in place.
            if (h.valid()) eredmeny.helyek[tol - eredmeny.azonok.begin()] = {h.x(), h.y()};
            ++tol;
        }
    });
    return eredmeny;
}

std::string Idezve(const std::filesystem::path& fajl) {
    return "A(z) \"" + fajl.string() + "\" fájl";
}

}  // namespace

std::string UtNevFormaban(std::string_view utf8) {
    // Converted before the cut, so that one byte is one character and the cut cannot split one.
    std::string nev = platform::utf8ToCp1250Lossy(utf8);
    for (char& c : nev) {
        // Without the cast, accented letters would be negative where char is signed, and would
        // turn into spaces.
        if (static_cast<unsigned char>(c) < 0x20) c = ' ';
    }
    // Cut like the shipped network: "Somssich Pál utca" is "Somssich Pál", no space left at the end.
    const auto eleje = std::min(nev.find_first_not_of(' '), nev.size());
    // A name of spaces alone starts at its own size here, so substr gives an empty string instead
    // of throwing.
    nev = nev.substr(eleje, NevHossz);
    while (!nev.empty() && nev.back() == ' ') nev.pop_back();
    return nev;
}

TOsmUtak OsmBeolvasas(const std::filesystem::path& fajl, const std::set<std::string>& osztalyok,
                      const std::optional<TTeglalap>& teglalap, TFolyamat& folyamat) {
    std::error_code e;
    // With the error code passed in, a failing check does not throw but counts as not found.
    if (!std::filesystem::is_regular_file(fajl, e)) throw TImportHiba(Idezve(fajl) + " nem található.");
    const osmium::io::File osmFajl(fajl.string());
    if (osmFajl.format() == osmium::io::file_format::unknown) {
        throw TImportHiba(Idezve(fajl) +
                          " nem OpenStreetMap-fájl: a neve .osm, .osm.pbf vagy .osm.bz2 végződésű legyen.");
    }
    // The XML and PBF errors are kinds of io_error, so their handlers must stand before it, and
    // the one for std::exception last, or the more precise messages would never be reached.
    try {
        return Beolvasas(osmFajl, osztalyok, teglalap, folyamat);
    } catch (const osmium::xml_error& hiba) {
        throw TImportHiba(Idezve(fajl) + " nem OpenStreetMap-adat, vagy hibás (" + std::to_string(hiba.line) +
                          ". sor).");
    } catch (const osmium::pbf_error&) {
        throw TImportHiba(Idezve(fajl) + " csonka vagy sérült: nem teljes OpenStreetMap PBF-adat.");
    } catch (const std::system_error&) {
        throw TImportHiba(Idezve(fajl) + " nem olvasható.");
    } catch (const osmium::io_error&) {
        throw TImportHiba(Idezve(fajl) + " nem OpenStreetMap-adat, vagy csonka, sérült.");
    } catch (const std::bad_alloc&) {
        throw TImportHiba("Nincs elég memória a(z) \"" + fajl.string() +
                          "\" fájl útjaihoz: adjon meg kisebb téglalapot.");
    } catch (const std::exception&) {
        // The decoders' own errors (protozero's among them) on damaged data.
        throw TImportHiba(Idezve(fajl) + " nem OpenStreetMap-adat, vagy sérült.");
    }
}

}  // namespace terkepimport
