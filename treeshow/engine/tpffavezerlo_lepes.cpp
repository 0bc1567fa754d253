// One step of the queued insertion or deletion: which line runs next, which listing is shown.
#include <algorithm>
#include <charconv>

#include "treeshow/engine/listazasok.h"
#include "treeshow/engine/tpffavezerlo.h"

namespace treeshow {

// Queued texts are one or two digits (the dialogs and the loader refuse anything else).
std::uint8_t TPFFaVezerlo::KulcsErtek(const std::string& szoveg) {
    // A text with no leading digit leaves 0, and the clamp makes the result fit a byte: "07" gives
    // 7, "300" gives 255.
    int ertek = 0;
    std::from_chars(szoveg.data(), szoveg.data() + szoveg.size(), ertek);
    return static_cast<std::uint8_t>(std::clamp(ertek, 0, 255));
}

// The three counters nest. While fo is 18 the repair listing runs by javit, and while javit is 28
// to 31 a rotation listing runs by forgat. The tree's step methods move the counter they are
// given, so the row highlighted afterwards is the one that runs next.
void TPFFaVezerlo::BeszurasLeptetes() {
    std::uint8_t& fo = FoSorSzamlalo;
    std::uint8_t& javit = JavitSorSzamlalo;
    std::uint8_t& forgat = ForgatSorSzamlalo;
    if (fo == 0) {
        // The labels go before the tree starts to change; Leptet draws them again when the queue
        // is empty.
        FeketeMagassagFrissit(Fa->HatterSzin);
        Adatok.push_back(MuveletSor.front());
        Fa->UjKulcs = KulcsErtek(MuveletSor.front());
        K.kod.listaMutat(PFFabaBeszurKod);
        Fa->BeszurLepes(fo);
        SorKijelol(fo);
    } else if (fo == 17) {
        K.kod.listaMutat(PFFabaBeszurJavitKod);
        Fa->BeszurLepes(fo);
        // From here javit chooses the line, starting at the top of the repair listing.
        javit = 1;
        SorKijelol(1);
    } else if (fo == 18) {
        switch (javit) {
            case 11:
            case 26:
                K.kod.listaMutat(BalraForgatKod);
                Fa->BeszurJavitLepes(javit);
                forgat = 1;
                SorKijelol(1);
                break;
            case 14:
            case 23:
                K.kod.listaMutat(JobbraForgatKod);
                Fa->BeszurJavitLepes(javit);
                forgat = 1;
                SorKijelol(1);
                break;
            // The repair is finished. Setting fo to 0 makes the next call take a new key, and the
            // queue shrinks only now, which tells LeptetClick that the operation has ended.
            case 27:
                K.kod.listaMutat(PFFabaBeszurKod);
                Fa->BeszurJavitLepes(javit);
                fo = 0;
                SorKijelol(0);
                MuveletSor.erase(MuveletSor.begin());
                StatuszIr();
                break;
            case 28:
            case 31:
                if (forgat == 12) {
                    K.kod.listaMutat(PFFabaBeszurJavitKod);
                    Fa->BalraForgatLepes(forgat);
                    javit = javit == 28 ? 12 : 1;
                    SorKijelol(javit);
                } else {
                    Fa->BalraForgatLepes(forgat);
                    SorKijelol(forgat);
                }
                break;
            case 29:
            case 30:
                // The right rotation returns the same way: 29 resumes at 1, 30 at 24.
                if (forgat == 12) {
                    K.kod.listaMutat(PFFabaBeszurJavitKod);
                    Fa->JobbraForgatLepes(forgat);
                    javit = javit == 29 ? 1 : 24;
                    SorKijelol(javit);
                } else {
                    Fa->JobbraForgatLepes(forgat);
                    SorKijelol(forgat);
                }
                break;
            default:
                Fa->BeszurJavitLepes(javit);
                SorKijelol(javit);
                break;
        }
    } else {
        Fa->BeszurLepes(fo);
        SorKijelol(fo);
    }
}

// Nests the counters as the insertion does, but fo passes through 17 at the end, after the repair
// as well.
void TPFFaVezerlo::TorlesLeptetes() {
    std::uint8_t& fo = FoSorSzamlalo;
    std::uint8_t& javit = JavitSorSzamlalo;
    std::uint8_t& forgat = ForgatSorSzamlalo;
    if (fo == 0) {
        FeketeMagassagFrissit(Fa->HatterSzin);
        const std::string fej = MuveletSor.front();
        // Only the first match is removed: deleting 5 from 5, 8, 5 leaves 8, 5.
        if (const auto it = std::find(Adatok.begin(), Adatok.end(), fej); it != Adatok.end())
            Adatok.erase(it);
        TElem* z = Fa->Keres(Fa->Gyoker, KulcsErtek(fej));
        // fo is still 0 here, so the next call starts with the following key.
        if (z == Fa->NilT) {
            // A key that is not in the tree has nothing to delete: the operation ends at once.
            MuveletSor.erase(MuveletSor.begin());
            SorKijelol(0);
            StatuszIr();
            return;
        }
        // The deletion steps work on the node in Z, so it is set before the first of them.
        Fa->Z = z;
        K.kod.listaMutat(PFFabolTorolKod);
        Fa->TorolLepes(fo);
        SorKijelol(fo);
    } else if (fo == 16) {
        K.kod.listaMutat(PFFabolTorolJavitKod);
        Fa->TorolLepes(fo);
        javit = 1;
        SorKijelol(1);
    } else if (fo == 17) {
        // Apart from a missing key, this is the one place where a key leaves the queue.
        MuveletSor.erase(MuveletSor.begin());
        Fa->TorolLepes(fo);
        SorKijelol(fo);
        StatuszIr();
    } else if (fo == 18) {
        switch (javit) {
            case 7:
            case 20:
            case 34:
                Fa->TorolJavitLepes(javit);
                K.kod.listaMutat(BalraForgatKod);
                forgat = 1;
                SorKijelol(1);
                break;
            case 15:
            case 26:
            case 39:
                K.kod.listaMutat(JobbraForgatKod);
                Fa->TorolJavitLepes(javit);
                forgat = 1;
                SorKijelol(1);
                break;
            case 8:
            case 21:
            case 35:
            case 16:
            case 27:
            case 40: {
                const bool balra = javit == 8 || javit == 21 || javit == 35;
                if (forgat == 12) {
                    K.kod.listaMutat(PFFabolTorolJavitKod);
                    balra ? Fa->BalraForgatLepes(forgat) : Fa->JobbraForgatLepes(forgat);
                    SorKijelol(javit);
                } else if (forgat == 13) {
                    Fa->TorolJavitLepes(javit);
                    SorKijelol(javit);
                } else {
                    balra ? Fa->BalraForgatLepes(forgat) : Fa->JobbraForgatLepes(forgat);
                    SorKijelol(forgat);
                }
                break;
            }
            case 41:
                K.kod.listaMutat(PFFabolTorolKod);
                Fa->TorolJavitLepes(javit);
                fo = 17;
                SorKijelol(17);
                break;
            default:
                Fa->TorolJavitLepes(javit);
                SorKijelol(javit);
                break;
        }
    } else {
        Fa->TorolLepes(fo);
        SorKijelol(fo);
    }
}

}  // namespace treeshow
