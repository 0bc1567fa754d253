#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <utility>

#include "fokuszolo/telozmeny.h"
#include "viruraro_core/navigacio.h"
#include "viruraro_core/tprogramkezelo.h"
#include "viruraro_core/trajzlogika.h"

namespace fokuszolo {

// Fokuszolo's own view commands on the shared window: zoom to a dragged rectangle, the view
// history with "Vissza" and "Előre", the move dialog, and the menu enabling that follows the
// window's size. The keyboard and bookmarks change the view through the same history: arrows move
// the view like the move dialog (kept in the current entry), "+", "−" and a bookmark add an entry.
class TFokuszoloKezelo final : public viruraro::TProgramKezelo, public viruraro::TNavigalo {
public:
    static constexpr const char* NagyitasMod = "4_1";

    explicit TFokuszoloKezelo(viruraro::TRajzLogika& logika);
    ~TFokuszoloKezelo() override;
    TFokuszoloKezelo(const TFokuszoloKezelo&) = delete;
    TFokuszoloKezelo& operator=(const TFokuszoloKezelo&) = delete;

    // Enables or disables one main-menu item.
    std::function<void(const std::string& nev, bool engedelyezett)> menuEngedelyez;
    // The main window's size at its full size, known once the drawing area is measured; compared
    // with the sizes that AblakAtmeretezve gets.
    std::function<std::pair<int, int>()> teljesMeret;
    // Opens the move dialog modally.
    std::function<void()> mozgatasDialogus;

    void KepMouseDown(bool balGomb, int x, int y) override;
    void KepMouseMove(bool balLenyomva, int x, int y) override;
    void KepMouseUp(int x, int y) override;
    void Kerek(int, int, int) override {}
    void Parancs(viruraro::TParancs parancs) override;
    void IndulasVege() override;
    void AblakAtmeretezve(int szelesseg, int magassag) override;  // FormResize
    bool HuzasFolyik() const override { return false; }           // the rubber band keeps the plain cursor

    // Zooms to the rectangle between the image columns x1 < x2 and rows y1 < y2 of the current
    // view and records the new view in the history.
    void TeglalapViruraro(int x1, int x2, int y1, int y2);

    // Arrows: allowed where "Mozgatás" is; zoom and bookmarks where "Nagyítás" is.
    void Eltolas(viruraro::TIrany irany) override;
    void Nagyitas(int irany) override;
    void UjNezet(const viruraro::TNezet& nezet) override;
    bool EltolasEngedelyezett() const override { return teljesMeret_ && elozmeny_.Poz() > 1; }
    bool NezetValtasEngedelyezett() const override { return teljesMeret_; }
    void ElozmenyLepes(bool elore);
    void MenuAllapot();

    TElozmeny& Elozmeny() { return elozmeny_; }
    viruraro::TRajzLogika& Logika() { return logika_; }
    bool TeljesMeret() const { return teljesMeret_; }
    bool TeglalapHuzas() const { return huzas_; }
    viruraro::TKepPont TeglalapKezdo() const { return kezdo_; }
    viruraro::TKepPont TeglalapSarok() const { return sarok_; }


private:
    // The outline is on the image exactly when the corner has left the starting point.
    bool KeretLatszik() const { return !(sarok_ == kezdo_); }
    void Keret();
    // Takes a drawn rubber band off the image and ends the drag.
    void HuzasVege();

    viruraro::TRajzLogika& logika_;
    TElozmeny elozmeny_;
    bool teljesMeret_ = false;
    int teljesSzelesseg_ = 0, teljesMagassag_ = 0;
    bool huzas_ = false;
    viruraro::TKepPont kezdo_, sarok_;
};

}  // namespace fokuszolo
