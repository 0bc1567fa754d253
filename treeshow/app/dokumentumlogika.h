#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/uzenetek.h"
#include "treeshow/engine/tpffavezerlo.h"

namespace treeshow {

// The dialogs the document commands need, so that a test answers them without windows.
class DokumentumParbeszedek {
public:
    virtual ~DokumentumParbeszedek() = default;
    // The new-tree dialog: its key list on OK.
    virtual std::optional<std::vector<std::string>> ujFa() = 0;
    // The open dialog ("*.sav"): the chosen path.
    virtual std::optional<std::string> megnyitando() = 0;
    // The save dialog ("*.sav", "sav" added when the name has no extension): the chosen path.
    virtual std::optional<std::string> mentendo() = 0;
    virtual void cimBeallit(const std::string& cim) = 0;
};

// The document commands of the main window: new, open, save, save as and the save question
// before a document is dropped. The tree and the key lists stay in the step driver.
class DokumentumLogika {
public:
    static constexpr const char* kNevtelen = "Névtelen";

    enum class Mentes { Mentve, Megszakitva, Hiba };

    DokumentumLogika(TPFFaVezerlo& vezerlo, platform::UzenetAblakok& uzenetek,
                     DokumentumParbeszedek& parbeszedek);

    // Window creation: unnamed document and its title.
    void Kezdes();

    void UjClick();
    void MegnyitasClick();
    Mentes MentesClick();
    Mentes MentesMaskentClick();
    // Before the window closes: false keeps it open.
    bool Bezarhato();

    const std::string& FajlNev() const { return fajlNev_; }
    std::string Cim() const;

private:
    // The "Kívánja menteni?" question; false when the command must not go on.
    bool mentesKerdes();
    void UjLetrehoz();
    void Betoltes();
    void fajlNevBeallit(std::string nev);
    Mentes ment(const std::string& utvonal);

    TPFFaVezerlo& vezerlo_;
    platform::UzenetAblakok& uzenetek_;
    DokumentumParbeszedek& parbeszedek_;
    std::string fajlNev_ = kNevtelen;
};

}  // namespace treeshow
