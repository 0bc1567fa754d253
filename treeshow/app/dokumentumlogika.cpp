/*
 * Runs each document command as a chain: the save question, the dialog, then the step driver,
 * which receives the new keys. A command that is cancelled or fails to read its file leaves the
 * document and its name as they were. Saving writes the driver's AdatLista, so keys still waiting
 * in the queue are not in the file.
 */
#include "treeshow/app/dokumentumlogika.h"

#include "treeshow/app/savfajl.h"

namespace treeshow {

DokumentumLogika::DokumentumLogika(TPFFaVezerlo& vezerlo, platform::UzenetAblakok& uzenetek,
                                   DokumentumParbeszedek& parbeszedek)
    : vezerlo_(vezerlo), uzenetek_(uzenetek), parbeszedek_(parbeszedek) {}

void DokumentumLogika::Kezdes() {
    fajlNevBeallit(kNevtelen);
}

std::string DokumentumLogika::Cim() const {
    return "Piros-fekete fákat bemutató program - [" + fajlNev_ + "]";
}

void DokumentumLogika::UjClick() {
    if (mentesKerdes()) UjLetrehoz();
}

void DokumentumLogika::MegnyitasClick() {
    if (mentesKerdes()) Betoltes();
}

bool DokumentumLogika::Bezarhato() {
    return mentesKerdes();
}

bool DokumentumLogika::mentesKerdes() {
    if (!vezerlo_.Modosult()) return true;
    const auto valasz = uzenetek_.kerdez("Megerősítés", "A (" + fajlNev_ + ") módosult!\nKívánja menteni?",
                                         platform::KerdesGombok::IgenNemMegse);
    switch (valasz) {
        case platform::Valasz::Igen:
            // Yes lets the command go on only if the file was really written; a cancelled or
            // failed save counts as a refusal.
            return MentesClick() == Mentes::Mentve;
        case platform::Valasz::Nem:
            return true;
        case platform::Valasz::Megse:
            break;
    }
    return false;
}

void DokumentumLogika::UjLetrehoz() {
    // Runs before the dialog opens, so it takes effect even when the user then cancels.
    vezerlo_.Leallit();
    const auto kulcsok = parbeszedek_.ujFa();
    if (!kulcsok) return;
    fajlNevBeallit(kNevtelen);
    vezerlo_.UjDokumentum(*kulcsok);
}

void DokumentumLogika::Betoltes() {
    vezerlo_.Leallit();
    const auto utvonal = parbeszedek_.megnyitando();
    if (!utvonal) return;
    const SavBetoltes betoltes = savBetolt(*utvonal);
    switch (betoltes.eredmeny) {
        case SavBetoltes::Eredmeny::NemOlvashato:
            uzenetek_.mutat(platform::UzenetTipus::Hiba, "Hiba", betoltes.hiba);
            return;
        case SavBetoltes::Eredmeny::HibasSor:
            uzenetek_.mutat(platform::UzenetTipus::Hiba, "Hiba", "Hiba a fájl megnyitása közben!");
            fajlNevBeallit(kNevtelen);
            // The pending queue goes too: its deletions must never run against the new empty tree.
            vezerlo_.UjDokumentum({});
            return;
        case SavBetoltes::Eredmeny::Rendben:
            break;
    }
    fajlNevBeallit(*utvonal);
    vezerlo_.UjDokumentum(betoltes.kulcsok);
}

DokumentumLogika::Mentes DokumentumLogika::MentesClick() {
    // The unnamed title doubles as the sign that there is no file to write to yet.
    if (fajlNev_ == kNevtelen) return MentesMaskentClick();
    return ment(fajlNev_);
}

DokumentumLogika::Mentes DokumentumLogika::MentesMaskentClick() {
    const auto utvonal = parbeszedek_.mentendo();
    if (!utvonal) return Mentes::Megszakitva;
    const Mentes eredmeny = ment(*utvonal);
    // The new name is taken over only after a successful write, so a failed save as keeps the old
    // file as the target of the next save.
    if (eredmeny == Mentes::Mentve) fajlNevBeallit(*utvonal);
    return eredmeny;
}

DokumentumLogika::Mentes DokumentumLogika::ment(const std::string& utvonal) {
    if (const auto hiba = savMent(utvonal, vezerlo_.AdatLista())) {
        uzenetek_.mutat(platform::UzenetTipus::Hiba, "Hiba", *hiba);
        return Mentes::Hiba;
    }
    // Cleared only after the write succeeded; otherwise mentesKerdes would let unsaved changes be
    // dropped.
    vezerlo_.ModositasJelTorol();
    return Mentes::Mentve;
}

void DokumentumLogika::fajlNevBeallit(std::string nev) {
    fajlNev_ = std::move(nev);
    // Cim() reads fajlNev_, so the title is set after the assignment.
    parbeszedek_.cimBeallit(Cim());
}

}  // namespace treeshow
