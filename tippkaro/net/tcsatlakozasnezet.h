#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tippkaro {

// The connect dialog as its logic sees it.
class TCsatlakozasNezet {
public:
    virtual ~TCsatlakozasNezet() = default;
    // Shows the dialog, not modal, centred over the main window. The password edit keeps its text.
    virtual void Megjelenit() = 0;
    virtual void Elrejt() = 0;
    // Fills the address list and selects its first entry when there is one; the address text is
    // emptied otherwise.
    virtual void CimekBetolt(const std::vector<std::string>& cimek) = 0;
    // The address list, the password edit and the "Csatlakozás" button.
    virtual void VezerlokEngedelyez(bool engedelyezett) = 0;
    virtual void AllapotMutat(std::string_view szoveg) = 0;
};

}  // namespace tippkaro
