#pragma once

#include "platform/uzenetek.h"

class QWidget;

namespace tippkaro {

// The program's message boxes behind the interface the logic uses: TInfoAblak and TKerdesAblak,
// modal; owned by the active window, else by `tulajdonos`.
class TTippkaroUzenetek final : public platform::UzenetAblakok {
public:
    explicit TTippkaroUzenetek(QWidget* tulajdonos) : tulajdonos_(tulajdonos) {}

    void mutat(platform::UzenetTipus tipus, const std::string& cim, const std::string& szoveg) override;
    // Only yes or no: the program asks nothing else.
    platform::Valasz kerdez(const std::string& cim, const std::string& szoveg,
                            platform::KerdesGombok gombok) override;

private:
    QWidget* tulajdonos_;
};

}  // namespace tippkaro
