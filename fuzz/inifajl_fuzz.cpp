// "Tippkaro.ini" as found on the disk, loaded with the checks on load, then one key written and
// the file read again. Input: a byte choosing the key (the last choice takes the section and key
// from the input), a byte for the case of the names, the value, [the section, the key,] the file;
// the texts end at a NUL.
#include <QString>
#include <QUtf8StringView>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "fuzz/ellenorzes.h"
#include "platform/cp1250.h"
#include "testsupport/ideiglenesmappa.h"
#include "tippkaro/settings/beallitasokfajl.h"
#include "tippkaro/settings/inihely.h"
#include "tippkaro/settings/tinifajl.h"

using namespace tippkaro;

namespace {

struct TNev {
    std::string szakasz;
    std::string kulcs;
};

std::vector<TNev> ProgramKulcsai() {
    using namespace IniKulcs;
    std::vector<TNev> nevek;
    for (const char* k : {Nev, SzerverPort, SzerverJelszo, ReakcioIdo, AblakX, AblakY})
        nevek.push_back({Beallitasok, k});
    for (const char* k :
         {JatekHossz, NyiltLapok, AdutRakniKotelezo, UtesPont, PluszPont, BuntetoPont, UtesPontMindenkinek})
        nevek.push_back({Szabalyok, k});
    for (int i = 0; i < TBeallitasok::SzerverekSzama; ++i) nevek.push_back({Szerverek, SzerverKulcs(i)});
    for (int szek = 1; szek <= 5; ++szek) nevek.push_back({Jatekosok, SzekKulcs(szek)});
    return nevek;
}

std::string Kisbetus(std::string s) {
    for (char& c : s) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return s;
}

// Sections and keys compare without regard to case: the ASCII letters change at random.
std::string Betumeret(std::string s, fuzz::TLepteto& lepteto) {
    for (char& c : s) {
        if (lepteto.Kovetkezo(2) == 0) continue;
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        else if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return s;
}

std::string_view Vag(std::string_view s) {
    const auto eleje = s.find_first_not_of(" \t");
    if (eleje == std::string_view::npos) return {};
    return s.substr(eleje, s.find_last_not_of(" \t") - eleje + 1);
}

// A name the format can hold: Windows-1250 text on one line, no brackets or "=", no blanks at
// its ends, and a key that does not start as a comment.
bool IrhatoNev(std::string_view nev, bool kulcs) {
    return platform::utf8ToCp1250(nev).has_value() && nev.find_first_of("\r\n[]=") == std::string_view::npos &&
           Vag(nev).size() == nev.size() && !(kulcs && nev.starts_with(';'));
}

void Ellenoriz(const TBeallitasok& b) {
    const QUtf8StringView nev(b.Nev);
    FUZZ_ELLENORIZ(nev.isValidUtf8());
    FUZZ_ELLENORIZ(!b.Nev.empty() && KarakterSzam(b.Nev) <= kMaxNevHossz);
    FUZZ_ELLENORIZ(b.Nev.find_first_of("\x1e\x03") == std::string::npos);
    FUZZ_ELLENORIZ(b.Nev.find_first_not_of(' ') != std::string::npos);
    FUZZ_ELLENORIZ(b.Nev != "?" && QString::fromUtf8(b.Nev).toLower() != QLatin1String("(szabad)"));
    FUZZ_ELLENORIZ(b.SzerverJelszo.empty());
    FUZZ_ELLENORIZ(b.SzerverPort >= kMinPort && b.SzerverPort <= kMaxPort);
    FUZZ_ELLENORIZ(b.ReakcioIdo >= 10 && b.ReakcioIdo <= 120 && b.ReakcioIdo % 10 == 0);
    FUZZ_ELLENORIZ(b.JatekHossz >= 0 && b.JatekHossz <= 2);
    FUZZ_ELLENORIZ(b.UtesPont >= 0 && b.UtesPont <= 10);
    FUZZ_ELLENORIZ(b.PluszPont >= 0 && b.PluszPont <= 10);
    FUZZ_ELLENORIZ(b.BuntetoPont >= -10 && b.BuntetoPont <= 0);
    int helyi = 0;
    for (const int t : b.SzekTipusok) {
        FUZZ_ELLENORIZ(t >= 0 && t <= 4);
        helyi += t == 0;
    }
    FUZZ_ELLENORIZ(helyi <= 1);
    for (const std::string& cim : b.Szerverek) {
        FUZZ_ELLENORIZ(QUtf8StringView(cim).isValidUtf8());
        FUZZ_ELLENORIZ(cim.find_first_of("\r\n") == std::string::npos);
    }
}

bool Egyenlo(const TBeallitasok& a, const TBeallitasok& b) {
    return a.Nev == b.Nev && a.SzerverPort == b.SzerverPort && a.ReakcioIdo == b.ReakcioIdo &&
           a.AblakX == b.AblakX && a.AblakY == b.AblakY && a.Szabalyok() == b.Szabalyok() &&
           a.Szerverek == b.Szerverek && a.SzekTipusok == b.SzekTipusok;
}

// Every key of the program: nullopt when missing.
std::vector<std::optional<std::string>> Ertekek(const TIniFajl& ini, const std::vector<TNev>& nevek) {
    std::vector<std::optional<std::string>> ertekek;
    for (const TNev& n : nevek) {
        ertekek.push_back(ini.ValueExists(n.szakasz, n.kulcs)
                              ? std::optional(ini.ReadString(n.szakasz, n.kulcs, ""))
                              : std::nullopt);
    }
    return ertekek;
}

const teszt::IdeiglenesMappa& Mappa() {
    static const teszt::IdeiglenesMappa mappa;
    return mappa;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* adat, std::size_t meret) {
    static const std::vector<TNev> programKulcsai = ProgramKulcsai();
    fuzz::TBemenet bemenet(adat, meret);
    const std::size_t valasztas = bemenet.Bajt() % (programKulcsai.size() + 1);
    fuzz::TLepteto lepteto(bemenet.Bajt());
    const std::string ertek(bemenet.DarabNulig());
    TNev cel = programKulcsai[valasztas % programKulcsai.size()];
    if (valasztas == programKulcsai.size()) {
        TNev bemenetbol{std::string(bemenet.DarabNulig()), std::string(bemenet.DarabNulig())};
        if (IrhatoNev(bemenetbol.szakasz, false) && IrhatoNev(bemenetbol.kulcs, true)) cel = bemenetbol;
    }
    const std::string_view tartalom = bemenet.Maradek();

    const std::filesystem::path ut = Mappa() / kIniFajlNev;
    {
        std::ofstream ki(ut, std::ios::binary | std::ios::trunc);
        ki.write(tartalom.data(), static_cast<std::streamsize>(tartalom.size()));
        FUZZ_ELLENORIZ(ki.good());
    }
    TIniFajl ini(ut);
    Ellenoriz(BeallitasokBetolt(ini));
    const auto elotte = Ertekek(ini, programKulcsai);

    // What the writer writes, the reader reads back: line breaks become blanks, the blanks at the
    // ends go, a character Windows-1250 lacks becomes "?".
    FUZZ_ELLENORIZ(ini.WriteString(Betumeret(cel.szakasz, lepteto), Betumeret(cel.kulcs, lepteto), ertek));
    std::string egysoros = ertek;
    std::replace_if(egysoros.begin(), egysoros.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    const std::string vart(
        Vag(platform::utf8ToCp1250(egysoros) ? egysoros
                                             : platform::cp1250ToUtf8Lossy(platform::utf8ToCp1250Lossy(egysoros))));

    const TIniFajl ujra(ut);
    for (const TIniFajl* olvaso : {static_cast<const TIniFajl*>(&ini), &ujra}) {
        const std::string szakasz = Betumeret(cel.szakasz, lepteto);
        const std::string kulcs = Betumeret(cel.kulcs, lepteto);
        FUZZ_ELLENORIZ(olvaso->ValueExists(szakasz, kulcs));
        FUZZ_ELLENORIZ(olvaso->ReadString(szakasz, kulcs, "-") == vart);
        // Every other key keeps its value.
        const auto utana = Ertekek(*olvaso, programKulcsai);
        for (std::size_t i = 0; i < programKulcsai.size(); ++i) {
            const TNev& n = programKulcsai[i];
            if (Kisbetus(n.szakasz) == Kisbetus(cel.szakasz) && Kisbetus(n.kulcs) == Kisbetus(cel.kulcs)) continue;
            FUZZ_ELLENORIZ(utana[i] == elotte[i]);
        }
    }
    const TBeallitasok betoltve = BeallitasokBetolt(ujra);
    Ellenoriz(betoltve);
    FUZZ_ELLENORIZ(Egyenlo(betoltve, BeallitasokBetolt(ini)));
    return 0;
}
