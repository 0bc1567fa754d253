/*
 * Loads the file once into raw lines and answers reads from that copy, while a write edits the
 * lines read afresh from the file and then replaces the copy. Reads, writes and deletes find their
 * place through Keres, which tells the lines apart with SzakaszNev and KulcsSor. The integer and
 * bool calls go through the string ones, and Modosit is the one place that saves.
 */
#include "tippkaro/settings/tinifajl.h"

#include <QString>

#include "platform/cp1250.h"
#include "platform/fajlmentes.h"
#include "platform/fajlolvasas.h"
#include "tippkaro/settings/egeszszam.h"

namespace tippkaro {

namespace {

constexpr std::size_t kNincs = std::string::npos;

std::string_view Vag(std::string_view s) {
    const auto eleje = s.find_first_not_of(" \t");
    // Text of blanks only would pass npos to substr, which throws. The result is a view into the
    // caller's text and must not outlive it.
    if (eleje == std::string_view::npos) return {};
    return s.substr(eleje, s.find_last_not_of(" \t") - eleje + 1);
}

// Both names become Unicode first, as folding case byte by byte would miss accented letters: "ÁR"
// has to match "ár".
bool Egyezik(std::string_view fajlbol, std::string_view nev) {
    const std::string utf8 = platform::cp1250ToUtf8Lossy(fajlbol);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()))
               .compare(QString::fromUtf8(nev.data(), static_cast<qsizetype>(nev.size())),
                        Qt::CaseInsensitive) == 0;
}

// The name of a "[Section]" line, or nullopt for any other line.
std::optional<std::string_view> SzakaszNev(std::string_view sor) {
    sor = Vag(sor);
    if (sor.empty() || sor.front() != '[') return std::nullopt;
    sor.remove_prefix(1);
    // Without a "]" the rest of the line is the name, so "[Halo" and "[ Halo ] x" both give
    // "Halo".
    return Vag(sor.substr(0, sor.find(']')));
}

struct TKulcsSor {
    std::string_view kulcs;
    std::string_view ertek;
};

std::optional<TKulcsSor> KulcsSor(std::string_view sor) {
    const auto egyenlo = sor.find('=');
    if (egyenlo == std::string_view::npos || Vag(sor).starts_with(';')) return std::nullopt;
    // The first "=" splits the line: "a = b=c" gives key "a" and value "b=c".
    return TKulcsSor{Vag(sor.substr(0, egyenlo)), Vag(sor.substr(egyenlo + 1))};
}

}  // namespace

std::vector<std::string> TIniFajl::Sorok(std::string_view tartalom) {
    std::vector<std::string> sorok;
    while (!tartalom.empty()) {
        // A lone CR ends a line too, so no value read holds a line break the writer could not write.
        const auto vege = tartalom.find_first_of("\r\n");
        sorok.emplace_back(tartalom.substr(0, vege));
        if (vege == std::string_view::npos) break;
        // CR LF counts as one end, or an empty line would follow each line. A final line end adds
        // no line, so repeated saves do not lengthen the file.
        tartalom.remove_prefix(vege + (tartalom.substr(vege, 2) == "\r\n" ? 2 : 1));
    }
    return sorok;
}

TIniFajl::TIniFajl(std::filesystem::path ut) : ut_(std::move(ut)) {
    const platform::OlvasottFajl fajl = platform::fajlOlvasas(ut_, LegfeljebbBajt);
    if (fajl.allapot == platform::OlvasottFajl::Allapot::Hiba) hiba_ = fajl.hiba;
    sorok_ = Sorok(fajl.tartalom);
}

TIniFajl::THely TIniFajl::Keres(const std::vector<std::string>& sorok, std::string_view szakasz,
                                std::string_view kulcs) {
    THely hely{kNincs, kNincs, kNincs};
    for (std::size_t i = 0; i < sorok.size(); ++i) {
        if (auto nev = SzakaszNev(sorok[i])) {
            // Only the first section of a name counts, as with the Windows profile functions.
            if (hely.szakaszSor != kNincs) break;
            if (Egyezik(*nev, szakasz)) hely.szakaszSor = hely.beszurasSor = i;
            continue;
        }
        if (hely.szakaszSor == kNincs) continue;
        // Blank lines do not count, so a new key joins the others above the gap. With "[A]",
        // "x=1", "", "[B]" this stops at 1 and the step after the loop makes it 2, just below
        // "x=1".
        if (!Vag(sorok[i]).empty()) hely.beszurasSor = i;
        // The first of duplicate keys wins; the loop still runs on to find the section's last
        // non-blank line.
        if (auto kv = KulcsSor(sorok[i]); kv && hely.kulcsSor == kNincs && Egyezik(kv->kulcs, kulcs)) {
            hely.kulcsSor = i;
        }
    }
    // Adding 1 to npos would wrap it to 0, a valid position.
    if (hely.beszurasSor != kNincs) ++hely.beszurasSor;
    return hely;
}

bool TIniFajl::ValueExists(std::string_view szakasz, std::string_view kulcs) const {
    return Keres(sorok_, szakasz, kulcs).kulcsSor != kNincs;
}

std::string TIniFajl::ReadString(std::string_view szakasz, std::string_view kulcs,
                                 std::string_view alap) const {
    const THely hely = Keres(sorok_, szakasz, kulcs);
    if (hely.kulcsSor == kNincs) return std::string(alap);
    // Keres gives only lines that KulcsSor could split, so there is a result to dereference. A key
    // with nothing after "=" gives an empty string, not alap.
    return platform::cp1250ToUtf8Lossy(KulcsSor(sorok_[hely.kulcsSor])->ertek);
}

int TIniFajl::ReadInteger(std::string_view szakasz, std::string_view kulcs, int alap) const {
    return EgeszSzam(ReadString(szakasz, kulcs, "")).value_or(alap);
}

bool TIniFajl::ReadBool(std::string_view szakasz, std::string_view kulcs, bool alap) const {
    return ReadInteger(szakasz, kulcs, alap ? 1 : 0) != 0;
}

bool TIniFajl::WriteString(std::string_view szakasz, std::string_view kulcs, std::string_view ertek) {
    std::string tiszta(ertek);
    // A line break in a value would start a line of its own and could forge other keys.
    for (char& c : tiszta) {
        if (c == '\r' || c == '\n') c = ' ';
    }
    const std::string ertekBajtok = platform::utf8ToCp1250Lossy(tiszta);
    const std::string sor = platform::utf8ToCp1250Lossy(kulcs) + "=" + ertekBajtok;
    return Modosit([&](std::vector<std::string>& sorok) {
        // The search runs on the lines handed in, not on sorok_, whose indexes may no longer fit
        // the file.
        const THely hely = Keres(sorok, szakasz, kulcs);
        if (hely.kulcsSor != kNincs) {
            // The key keeps the spelling the file gave it.
            std::string& regi = sorok[hely.kulcsSor];
            // Everything up to the "=" stays: "Nev = Pal" given "Eva" becomes "Nev =Eva".
            regi = regi.substr(0, regi.find('=') + 1) + ertekBajtok;
        } else if (hely.szakaszSor != kNincs) {
            sorok.insert(sorok.begin() + static_cast<std::ptrdiff_t>(hely.beszurasSor), sor);
        } else {
            sorok.push_back("[" + platform::utf8ToCp1250Lossy(szakasz) + "]");
            sorok.push_back(sor);
        }
    });
}

bool TIniFajl::WriteInteger(std::string_view szakasz, std::string_view kulcs, int ertek) {
    return WriteString(szakasz, kulcs, std::to_string(ertek));
}

bool TIniFajl::WriteBool(std::string_view szakasz, std::string_view kulcs, bool ertek) {
    return WriteString(szakasz, kulcs, ertek ? "1" : "0");
}

bool TIniFajl::DeleteKey(std::string_view szakasz, std::string_view kulcs) {
    if (!ValueExists(szakasz, kulcs)) return true;
    return Modosit([&](std::vector<std::string>& sorok) {
        const THely hely = Keres(sorok, szakasz, kulcs);
        // The key was found in the object's copy, but may be gone from the file by now.
        if (hely.kulcsSor != kNincs) sorok.erase(sorok.begin() + static_cast<std::ptrdiff_t>(hely.kulcsSor));
    });
}

bool TIniFajl::Modosit(const std::function<void(std::vector<std::string>&)>& valtoztat) {
    std::vector<std::string> uj;
    // The change goes into the file as it is now, so that keys another instance wrote meanwhile stay.
    const auto hiba = platform::fajlFrissites(ut_, LegfeljebbBajt, [&](std::string_view most) {
        uj = Sorok(most);
        valtoztat(uj);
        std::string tartalom;
        for (const std::string& sor : uj) tartalom.append(sor).append("\r\n");
        return tartalom;
    });
    if (hiba) {
        hiba_ = "A beállításokat nem sikerült menteni.\n" + *hiba;
        return false;
    }
    sorok_ = std::move(uj);
    // This also drops a read error left by the constructor.
    hiba_.clear();
    return true;
}

}  // namespace tippkaro
