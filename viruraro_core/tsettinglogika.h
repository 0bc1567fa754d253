#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/uzenetek.h"
#include "viruraro_core/mintak.h"
#include "viruraro_core/trajzlogika.h"
#include "viruraro_core/tsettingdialogusok.h"

namespace viruraro {

enum class TVezerloFajta { Kep, Panel, Jelolo, Lista, Egyeb };

// One control of the settings dialog as the logic keeps it; the window shows this state.
struct TVezerlo {
    std::string nev;
    TVezerloFajta fajta = TVezerloFajta::Egyeb;
    int sor = 0, oszlop = 0;
    bool engedelyezett = true;
    bool bejelolt = false;        // check box
    TLista lista;                 // drop-down list
    std::string felirat;          // panel
    TBetu betu;                   // panel: its font and colour
    bool lenyomott = false;       // panel: lowered while its font dialog is open
    std::optional<TMinta> minta;  // image: nothing drawn yet
};

// The drawing settings dialog without its widgets. It edits the main window's settings table in
// place; the controls are known by their names ("Image1_2", "Panel2", "ComboBox1_1", ...), which
// give their kind, row and column. Opening it takes a copy of the table for "Mégsem".
class TSettingLogika {
public:
    TSettingLogika(TRajzLogika& rajz, const std::vector<std::string>& vezerloNevek,
                   TSettingDialogusok& dialogusok, platform::UzenetAblakok& uzenetek);

    const std::vector<TVezerlo>& Vezerlok() const { return vezerlok_; }
    const TVezerlo* Vezerlo(std::string_view nev) const;
    const std::string& Felirat() const { return felirat_; }
    const TRajzBeallitasok& Mentett() const { return mentett_; }
    // The open and save dialogs' filter and start folder.
    std::string Szuro() const;
    std::filesystem::path KezdoMappa() const;

    void TablabolUrlap();
    void ImageClick(const std::string& nev);
    void PanelKezelo(const std::string& nev);
    void CheckBoxKezelo(const std::string& nev, bool bejelolt);
    void ComboBoxKezelo(const std::string& nev, int index);

    void ButtonBetoltClick();
    void ButtonKimentClick();
    void ButtonAlapBeClick();
    void ButtonAlapKiClick();
    // Saves and redraws; false (after the message) when the file could not be written, and the
    // dialog stays open.
    bool ButtonOkClick();
    void ButtonMegsemClick();

private:
    TVezerlo* Keres(TVezerloFajta fajta, int sor, int oszlop);
    TRajzBeallitasok& Tabla() { return rajz_.Beallitasok(); }
    std::filesystem::path Utvonal(const std::string& fajl) const;
    std::string AlapFajl() const;
    void CimFrissites();
    void MintaFrissites(TVezerlo& kep);
    bool Betoltes(const std::string& fajl);
    bool Mentes(const std::string& fajl);
    void Hiba(const std::string& szoveg);

    TRajzLogika& rajz_;
    const TProgramKonfig& konfig_;
    TSettingDialogusok& dialogusok_;
    platform::UzenetAblakok& uzenetek_;
    std::vector<TVezerlo> vezerlok_;
    TRajzBeallitasok mentett_;
    std::string felirat_ = "Rajzbeállítások";
};

// "Ment másként": a name whose last three characters are not the extension (in any letter case)
// gets "." and the extension.
std::string KiterjesztesHozzaadas(const std::string& nev, const std::string& kiterjesztes);

}  // namespace viruraro
